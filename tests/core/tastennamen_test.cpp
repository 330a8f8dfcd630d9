// The two key-name tables, row by row, and the codes without a name.
#include <gtest/gtest.h>

#include "capture/tastennamen.h"

namespace {

struct Zeile {
    int code;
    const char* deutsch;
    const char* englisch;  // nullptr: no name in the English table
};

const Zeile kErwartet[] = {
    {8, "BACKSPACE", "BACKSPACE"}, {9, "TAB", "TAB"}, {16, "SHIFT", "SHIFT"}, {17, "CTRL", "CTRL"},
    {18, "ALT", "ALT"}, {19, "PAUSE", "PAUSE"}, {20, "CAPSLOCK", "CAPSLOCK"}, {27, "ESC", "ESC"},
    {32, "SPACE", "SPACE"}, {33, "PGUP", "PGUP"}, {34, "PGDN", "PGDN"}, {35, "END", "END"},
    {36, "HOME", "HOME"}, {37, "LEFTARROW", "LEFTARROW"}, {38, "UPARROW", "UPARROW"},
    {39, "RIGHTARROW", "RIGHTARROW"}, {40, "DOWNARROW", "DOWNARROW"}, {45, "INS", "INS"}, {46, "DEL", "DEL"},
    {48, "0", "0"}, {49, "1", "1"}, {50, "2", "2"}, {51, "3", "3"}, {52, "4", "4"}, {53, "5", "5"},
    {54, "6", "6"}, {55, "7", "7"}, {56, "8", "8"}, {57, "9", "9"},
    {65, "a", "a"}, {66, "b", "b"}, {67, "c", "c"}, {68, "d", "d"}, {69, "e", "e"}, {70, "f", "f"},
    {71, "g", "g"}, {72, "h", "h"}, {73, "i", "i"}, {74, "j", "j"}, {75, "k", "k"}, {76, "l", "l"},
    {77, "m", "m"}, {78, "n", "n"}, {79, "o", "o"}, {80, "p", "p"}, {81, "q", "q"}, {82, "r", "r"},
    {83, "s", "s"}, {84, "t", "t"}, {85, "u", "u"}, {86, "v", "v"}, {87, "w", "w"}, {88, "x", "x"},
    {89, "y", "z"}, {90, "z", "y"},
    {96, "KP_INS", "KP_INS"}, {97, "KP_END", "KP_END"}, {98, "KP_DOWNARROW", "KP_DOWNARROW"},
    {99, "KP_PGDN", "KP_PGDN"}, {100, "KP_LEFTARROW", "KP_LEFTARROW"}, {101, "KP_5", "KP_5"},
    {102, "KP_RIGHTARROW", "KP_RIGHTARROW"}, {103, "KP_HOME", "KP_HOME"}, {104, "KP_UPARROW", "KP_UPARROW"},
    {105, "KP_PGUP", "KP_PGUP"}, {106, "*", "*"}, {107, "KP_PLUS", "KP_PLUS"}, {109, "KP_MINUS", "KP_MINUS"},
    {110, "KP_DEL", "KP_DEL"}, {111, "-", "-"},
    {112, "F1", "F1"}, {113, "F2", "F2"}, {114, "F3", "F3"}, {115, "F4", "F4"}, {116, "F5", "F5"},
    {117, "F6", "F6"}, {118, "F7", "F7"}, {119, "F8", "F8"}, {120, "F9", "F9"}, {121, "F10", "F10"},
    {122, "F11", "F11"}, {123, "F12", "F12"},
    {186, "\xFC", "["}, {187, "+", "]"}, {188, ",", ","}, {189, "-", "/"}, {190, ".", "."},
    {191, "#", "\\"}, {192, "\xF6", ";"}, {219, "\xDF", "-"}, {220, "^", "`"}, {221, "\xB4", "="},
    {222, "\xE4", "'"}, {226, "<", nullptr},
};

TEST(Tastenname, JedeZeileBeiderTabellen) {
    ASSERT_EQ(std::size(kErwartet), 94u);
    for (const Zeile& z : kErwartet) {
        EXPECT_EQ(Tastenname(kLayoutDeutsch, z.code), std::optional<std::string_view>(z.deutsch)) << z.code;
        const auto englisch = z.englisch ? std::optional<std::string_view>(z.englisch) : std::nullopt;
        EXPECT_EQ(Tastenname(kLayoutEnglisch, z.code), englisch) << z.code;
    }
}

TEST(Tastenname, NichtAsciiNamenSindEinWindows1252Byte) {
    for (int code : {186, 192, 219, 221, 222}) EXPECT_EQ(Tastenname(kLayoutDeutsch, code)->size(), 1u) << code;
}

TEST(Tastenname, CodesOhneNamen) {
    const std::pair<int, int> bereiche[] = {{0, 7},     {10, 15},   {21, 26},   {28, 31},   {41, 44},
                                            {47, 47},   {58, 64},   {91, 95},   {108, 108}, {124, 185},
                                            {193, 218}, {223, 225}, {227, 1000}};
    int ohne = 0;
    for (const auto& [von, bis] : bereiche)
        for (int code = von; code <= bis; ++code, ++ohne) {
            EXPECT_FALSE(Tastenname(kLayoutDeutsch, code)) << code;
            EXPECT_FALSE(Tastenname(kLayoutEnglisch, code)) << code;
        }
    EXPECT_FALSE(Tastenname(kLayoutDeutsch, -1));
    // Every code from 0 to 255 is either a row or listed as without a name.
    EXPECT_EQ(ohne - (1000 - 255), 256 - 94);
}

TEST(Tastenname, AndereLayoutsLesenDieDeutscheTabelle) {
    EXPECT_EQ(Tastenname(5, 186), std::optional<std::string_view>("\xFC"));
    EXPECT_EQ(Tastenname(-1, 226), std::optional<std::string_view>("<"));
}

}  // namespace

// The names the player's game gives each physical key: the original game's
// five tables and the port's rules, held against what the engines do.
#include <gtest/gtest.h>

#include <set>

#include "capture/tastennamen.h"
#include "spiel/spieltasten.h"

namespace {

using Name = std::optional<std::string>;

// One physical key through the original game's five tables (nullptr: no name).
struct Zeile {
    std::uint16_t scancode;
    const char* deutsch;
    const char* englisch;
    const char* franzoesisch;
    const char* italienisch;
    const char* spanisch;
};

constexpr Zeile alle(std::uint16_t scancode, const char* name) { return {scancode, name, name, name, name, name}; }

const Zeile kOriginal[] = {
    alle(0x01, "ESCAPE"),
    alle(0x02, "1"), alle(0x03, "2"), alle(0x04, "3"), alle(0x05, "4"), alle(0x06, "5"),
    alle(0x07, "6"), alle(0x08, "7"), alle(0x09, "8"), alle(0x0A, "9"), alle(0x0B, "0"),
    {0x0C, "?", "-", ")", "'", "'"},
    {0x0D, "'", "=", "=", "^", "!"},
    alle(0x0E, "BACKSPACE"), alle(0x0F, "TAB"),
    {0x10, "q", "q", "a", "q", "q"},
    {0x11, "w", "w", "z", "w", "w"},
    alle(0x12, "e"), alle(0x13, "r"), alle(0x14, "t"),
    {0x15, "z", "y", "y", "y", "y"},
    alle(0x16, "u"), alle(0x17, "i"), alle(0x18, "o"), alle(0x19, "p"),
    {0x1A, "=", "[", "^", "[", "["},
    {0x1B, "+", "]", "$", "]", "]"},
    alle(0x1C, "ENTER"), alle(0x1D, "CTRL"),
    {0x1E, "a", "a", "q", "a", "a"},
    alle(0x1F, "s"), alle(0x20, "d"), alle(0x21, "f"), alle(0x22, "g"), alle(0x23, "h"),
    alle(0x24, "j"), alle(0x25, "k"), alle(0x26, "l"),
    {0x27, "[", "SEMICOLON", "m", "@", "="},
    {0x28, "]", "'", "%", "#", "{"},
    alle(0x29, "`"),
    alle(0x2A, "SHIFT"),
    {0x2B, "#", "\\", "*", "=", "}"},
    {0x2C, "y", "z", "w", "z", "z"},
    alle(0x2D, "x"), alle(0x2E, "c"), alle(0x2F, "v"), alle(0x30, "b"), alle(0x31, "n"),
    {0x32, "m", "m", ",", "m", "m"},
    {0x33, ",", ",", "SEMICOLON", ",", ","},
    {0x34, ".", ".", ":", ".", "."},
    {0x35, "-", "/", "!", "-", "-"},
    alle(0x36, "SHIFT"), alle(0x37, "*"), alle(0x38, "ALT"), alle(0x39, "SPACE"), alle(0x3A, "CAPSLOCK"),
    alle(0x3B, "F1"), alle(0x3C, "F2"), alle(0x3D, "F3"), alle(0x3E, "F4"), alle(0x3F, "F5"),
    alle(0x40, "F6"), alle(0x41, "F7"), alle(0x42, "F8"), alle(0x43, "F9"), alle(0x44, "F10"),
    alle(0x45, "KP_NUMLOCK"), alle(0x46, nullptr),
    alle(0x47, "KP_HOME"), alle(0x48, "KP_UPARROW"), alle(0x49, "KP_PGUP"), alle(0x4A, "KP_MINUS"),
    alle(0x4B, "KP_LEFTARROW"), alle(0x4C, "KP_5"), alle(0x4D, "KP_RIGHTARROW"), alle(0x4E, "KP_PLUS"),
    alle(0x4F, "KP_END"), alle(0x50, "KP_DOWNARROW"), alle(0x51, "KP_PGDN"), alle(0x52, "KP_INS"),
    alle(0x53, "KP_DEL"),
    {0x56, "<", nullptr, "<", "<", "<"},
    alle(0x57, "F11"), alle(0x58, "F12"), alle(0x64, nullptr), alle(0x76, nullptr),
    alle(0xE01C, "KP_ENTER"), alle(0xE01D, "CTRL"),
    {0xE035, "-", "KP_SLASH", "!", "-", "-"},
    alle(0xE037, nullptr), alle(0xE038, "ALT"),
    alle(0xE047, "HOME"), alle(0xE048, "UPARROW"), alle(0xE049, "PGUP"), alle(0xE04B, "LEFTARROW"),
    alle(0xE04D, "RIGHTARROW"), alle(0xE04F, "END"), alle(0xE050, "DOWNARROW"), alle(0xE051, "PGDN"),
    alle(0xE052, "INS"), alle(0xE053, "DEL"),
    alle(0xE05B, nullptr), alle(0xE05C, nullptr), alle(0xE05D, nullptr), alle(0xE11D, "PAUSE"),
};

Name name(const char* text) { return text ? Name(text) : std::nullopt; }

TEST(Tastenname, JedeTasteDurchJedeTabelleDesOriginals) {
    for (const Zeile& z : kOriginal) {
        SCOPED_TRACE(testing::Message() << std::hex << "scan code " << z.scancode);
        EXPECT_EQ(Tastenname(Spielart::OriginalDeutsch, z.scancode), name(z.deutsch));
        EXPECT_EQ(Tastenname(Spielart::OriginalEnglisch, z.scancode), name(z.englisch));
        EXPECT_EQ(Tastenname(Spielart::OriginalFranzoesisch, z.scancode), name(z.franzoesisch));
        EXPECT_EQ(Tastenname(Spielart::OriginalItalienisch, z.scancode), name(z.italienisch));
        EXPECT_EQ(Tastenname(Spielart::OriginalSpanisch, z.scancode), name(z.spanisch));
    }
}

// The keys the port names by the key itself, whatever the layout puts on it.
TEST(Tastenname, PortNenntTastenAusserhalbDesSchreibblocks) {
    const std::pair<std::uint16_t, const char*> faelle[] = {
        {0x01, "ESCAPE"},   {0x02, "1"},          {0x0B, "0"},           {0x0E, "BACKSPACE"}, {0x0F, "TAB"},
        {0x1C, "ENTER"},    {0x1D, "CTRL"},       {0x2A, "SHIFT"},       {0x36, "SHIFT"},     {0x37, "KP_STAR"},
        {0x38, "ALT"},      {0x39, "SPACE"},      {0x3A, "CAPSLOCK"},    {0x3B, "F1"},        {0x58, "F12"},
        {0x64, "F13"},      {0x65, "F14"},        {0x66, "F15"},         {0x67, nullptr},     {0x45, "KP_NUMLOCK"},
        {0x46, "SCROLLOCK"}, {0x47, "KP_HOME"},    {0x4C, "KP_5"},        {0x4F, "KP_END"},    {0x53, "KP_DEL"},
        {0x4A, "KP_MINUS"}, {0x4E, "KP_PLUS"},    {0xE01C, "KP_ENTER"},  {0xE035, "KP_SLASH"}, {0xE037, "PRINT"},
        {0xE038, "ALT"},    {0xE047, "HOME"},     {0xE053, "DEL"},       {0xE05B, "WINDOWS"}, {0xE05C, "WINDOWS"}, {0xE05D, "MENU"},   {0xE11D, "PAUSE"},
    };
    for (const auto& [scancode, erwartet] : faelle) {
        EXPECT_EQ(Tastenname(Spielart::Port, scancode), name(erwartet)) << std::hex << scancode;
        // The number row stays digits even where the layout puts other characters.
        EXPECT_EQ(Tastenname(Spielart::Port, scancode, Tastensymbol::aus(U'&')), name(erwartet)) << std::hex << scancode;
    }
}

struct Portfall {
    std::uint16_t scancode;
    Tastensymbol symbol;
    const char* name;
};

const Tastensymbol kTot = Tastensymbol::tot();
Tastensymbol z(char32_t c) { return Tastensymbol::aus(c); }

// The typing block of three desktop layouts, as the port names it.
TEST(Tastenname, PortNachDemLayoutDesDesktops) {
    const struct {
        const char* layout;
        std::vector<Portfall> faelle;
    } layouts[] = {
        {"German",
         {{0x0C, z(U'\u00DF'), "WORLD_45"}, {0x0D, kTot, nullptr},         {0x10, z(U'q'), "q"},
          {0x15, z(U'z'), "z"},            {0x1A, z(U'\u00DC'), "WORLD_47"}, {0x1B, z(U'+'), "+"},
          {0x27, z(U'\u00D6'), "WORLD_51"}, {0x28, z(U'\u00C4'), "WORLD_52"}, {0x29, kTot, nullptr},
          {0x2B, z(U'#'), "#"},            {0x2C, z(U'Y'), "y"},            {0x33, z(U','), ","},
          {0x34, z(U'.'), "."},            {0x35, z(U'-'), "-"},            {0x56, z(U'<'), "<"}}},
        {"German without dead keys", {{0x0D, z(U'\u00B4'), "WORLD_46"}, {0x29, z(U'^'), "^"}}},
        {"US",
         {{0x0C, z(U'-'), "-"},  {0x0D, z(U'='), "="},         {0x15, z(U'Y'), "y"},  {0x1A, z(U'['), "["},
          {0x1B, z(U']'), "]"},  {0x27, z(U';'), "SEMICOLON"}, {0x28, z(U'\''), "'"}, {0x29, z(U'`'), "`"},
          {0x2B, z(U'\\'), "\\"}, {0x2C, z(U'Z'), "z"},         {0x35, z(U'/'), "/"}}},
        {"French",
         {{0x0C, z(U')'), ")"},  {0x0D, z(U'='), "="},         {0x10, z(U'A'), "a"},           {0x11, z(U'Z'), "z"},
          {0x1A, kTot, nullptr}, {0x1B, z(U'$'), "$"},         {0x1E, z(U'Q'), "q"},           {0x27, z(U'M'), "m"},
          {0x28, z(U'\u00F9'), "WORLD_52"}, {0x29, z(U'\u00B2'), "WORLD_53"}, {0x2B, z(U'*'), "*"},
          {0x2C, z(U'W'), "w"},  {0x32, z(U','), ","},         {0x33, z(U';'), "SEMICOLON"},  {0x34, z(U':'), ":"},
          {0x35, z(U'!'), "!"},  {0x56, z(U'<'), "<"}}},
        // The key beside the left Shift counts beyond the port's keys of its own.
        {"a layout with a letter beside the left Shift", {{0x56, z(U'\u00E9'), nullptr}}},
        {"symbols no bind can name", {{0x1A, z(U'"'), nullptr}, {0x1A, z(U'\t'), nullptr}, {0x1A, {}, nullptr}}},
    };
    for (const auto& layout : layouts)
        for (const Portfall& f : layout.faelle)
            EXPECT_EQ(Tastenname(Spielart::Port, f.scancode, f.symbol), name(f.name))
                << layout.layout << ", scan code " << std::hex << f.scancode;
}

// Every name the capture can write is one both engines bind: a printable
// character other than " and ;, a name of the engine's table, or a port key
// of its own.
// Every name the capture gives is one the game reads as a key and writes back
// the same way.
TEST(Tastenname, JederNameIstEinerDesSpiels) {
    const auto gueltig = [](const std::string& n, Spielart art) {
        const auto taste = Spieltaste(art, n);
        return taste && Spieltastenname(art, *taste) == n;
    };
    std::vector<std::uint16_t> scancodes = {0xE11D};
    for (std::uint16_t s = 0; s < 0x100; ++s) scancodes.push_back(s);
    for (std::uint16_t s = 0xE000; s < 0xE100; ++s) scancodes.push_back(s);
    const Tastensymbol symbole[] = {{}, kTot, z(U'a'), z(U'A'), z(U';'), z(U'"'), z(U'\u00FC'), z(U'\u20AC'), z(U' ')};
    for (const Spielart art : kSpielarten)
        for (const std::uint16_t s : scancodes)
            for (const Tastensymbol& symbol : symbole)
                if (const Name n = Tastenname(art, s, symbol)) {
                    EXPECT_TRUE(gueltig(*n, art)) << *n << " for " << std::hex << s;
                }
}

// The original game keeps the key left of 1 for its console; the port the keys
// that cl_consoleKeys names, so ^ (German layout without dead keys) and the
// French layout's key there can be bound.
TEST(Tastenname, KonsolentasteInJedemSpiel) {
    const std::vector<int> vorgabe = {'~', '`', 0x7e, 0x60};
    EXPECT_TRUE(Konsolentaste(Spielart::OriginalDeutsch, kScancodeKonsole, "`", {}));
    EXPECT_TRUE(Konsolentaste(Spielart::OriginalEnglisch, kScancodeKonsole, "`", {}));
    EXPECT_FALSE(Konsolentaste(Spielart::OriginalDeutsch, 0x0D, "'", {}));
    EXPECT_FALSE(Konsolentaste(Spielart::Port, kScancodeKonsole, "", vorgabe));  // the port's dead ^: no key at all
    EXPECT_FALSE(Konsolentaste(Spielart::Port, kScancodeKonsole, "^", vorgabe));
    EXPECT_FALSE(Konsolentaste(Spielart::Port, kScancodeKonsole, "WORLD_53", vorgabe));
    EXPECT_TRUE(Konsolentaste(Spielart::Port, 0x1B, "`", vorgabe));  // a layout that puts ` elsewhere
    EXPECT_TRUE(Konsolentaste(Spielart::Port, 0x2B, "~", vorgabe));
    EXPECT_TRUE(Konsolentaste(Spielart::Port, kScancodeKonsole, "^", {'^'}));  // the player's own setting
    EXPECT_FALSE(Konsolentaste(Spielart::Port, 0x1A, "=", vorgabe));
}

// The keys a keyboard picture shows: every one named by some game.
TEST(Tastenliste, JedeTasteHatInEinemSpielEinenNamen) {
    const auto& liste = Tastenliste();
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
    EXPECT_EQ(std::set<std::uint16_t>(liste.begin(), liste.end()).size(), liste.size());
    for (const std::uint16_t s : liste) {
        bool benannt = false;
        for (const Spielart art : kSpielarten) benannt = benannt || Tastenname(art, s, z(U'x')).has_value();
        EXPECT_TRUE(benannt) << std::hex << s;
    }
    for (const Zeile& z : kOriginal)
        if (z.deutsch || z.englisch) {
            EXPECT_TRUE(std::binary_search(liste.begin(), liste.end(), z.scancode)) << std::hex << z.scancode;
        }
}

}  // namespace

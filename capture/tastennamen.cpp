#include "capture/tastennamen.h"

#include <algorithm>
#include <span>

#include "spiel/spieltasten.h"

namespace {

struct Name {
    std::uint16_t scancode;
    std::string_view name;
};

// Keys outside the typing block that every table of both games names alike.
// The keypad's digit keys are not extended, so Num Lock plays no part.
constexpr Name kFest[] = {
    {0x01, "ESCAPE"},     {0x0E, "BACKSPACE"},    {0x0F, "TAB"},         {0x1C, "ENTER"},
    {0x1D, "CTRL"},       {0x2A, "SHIFT"},        {0x36, "SHIFT"},       {0x38, "ALT"},
    {0x39, "SPACE"},      {0x3A, "CAPSLOCK"},     {0x3B, "F1"},          {0x3C, "F2"},
    {0x3D, "F3"},         {0x3E, "F4"},           {0x3F, "F5"},          {0x40, "F6"},
    {0x41, "F7"},         {0x42, "F8"},           {0x43, "F9"},          {0x44, "F10"},
    {0x45, "KP_NUMLOCK"}, {0x47, "KP_HOME"},      {0x48, "KP_UPARROW"},  {0x49, "KP_PGUP"},
    {0x4A, "KP_MINUS"},   {0x4B, "KP_LEFTARROW"}, {0x4C, "KP_5"},        {0x4D, "KP_RIGHTARROW"},
    {0x4E, "KP_PLUS"},    {0x4F, "KP_END"},       {0x50, "KP_DOWNARROW"}, {0x51, "KP_PGDN"},
    {0x52, "KP_INS"},     {0x53, "KP_DEL"},       {0x57, "F11"},         {0x58, "F12"},
    {0xE01C, "KP_ENTER"}, {0xE01D, "CTRL"},       {0xE038, "ALT"},       {0xE047, "HOME"},
    {0xE048, "UPARROW"},  {0xE049, "PGUP"},       {0xE04B, "LEFTARROW"}, {0xE04D, "RIGHTARROW"},
    {0xE04F, "END"},      {0xE050, "DOWNARROW"},  {0xE051, "PGDN"},      {0xE052, "INS"},
    {0xE053, "DEL"},      {0xE11D, "PAUSE"},
};

// Keys that only the port names (F13 to F15), and the port's own names of keys
// that the original game names otherwise.
constexpr Name kNurPort[] = {
    {0x37, "KP_STAR"},   {0x46, "SCROLLOCK"}, {0x64, "F13"},     {0x65, "F14"},     {0x66, "F15"},
    {0xE035, "KP_SLASH"}, {0xE037, "PRINT"},  {0xE05B, "WINDOWS"}, {0xE05C, "WINDOWS"}, {0xE05D, "MENU"},
};

constexpr std::uint16_t kScancodeKeypadStern = 0x37;
constexpr std::uint16_t kScancodeKeypadSchraeg = 0xE035;
constexpr std::uint16_t kScancodeSchraeg = 0x35;  // the key whose name the keypad / shares in most tables

// The typing block: what the original game's English table names each key,
// and the key's USB HID usage id (the port's SDL scan code).
struct Schreibtaste {
    std::uint16_t scancode;
    char englisch;  // 0: no name in the English table
    std::uint8_t hid;
};

constexpr Schreibtaste kSchreibblock[] = {
    {0x02, '1', 30},  {0x03, '2', 31}, {0x04, '3', 32}, {0x05, '4', 33}, {0x06, '5', 34},  {0x07, '6', 35},
    {0x08, '7', 36},  {0x09, '8', 37}, {0x0A, '9', 38}, {0x0B, '0', 39}, {0x0C, '-', 45},  {0x0D, '=', 46},
    {0x10, 'q', 20},  {0x11, 'w', 26}, {0x12, 'e', 8},  {0x13, 'r', 21}, {0x14, 't', 23},  {0x15, 'y', 28},
    {0x16, 'u', 24},  {0x17, 'i', 12}, {0x18, 'o', 18}, {0x19, 'p', 19}, {0x1A, '[', 47},  {0x1B, ']', 48},
    {0x1E, 'a', 4},   {0x1F, 's', 22}, {0x20, 'd', 7},  {0x21, 'f', 9},  {0x22, 'g', 10},  {0x23, 'h', 11},
    {0x24, 'j', 13},  {0x25, 'k', 14}, {0x26, 'l', 15}, {0x27, ';', 51}, {0x28, '\'', 52}, {0x29, '`', 53},
    {0x2B, '\\', 49}, {0x2C, 'z', 29}, {0x2D, 'x', 27}, {0x2E, 'c', 6},  {0x2F, 'v', 25},  {0x30, 'b', 5},
    {0x31, 'n', 17},  {0x32, 'm', 16}, {0x33, ',', 54}, {0x34, '.', 55}, {0x35, '/', 56},  {0x56, 0, 100},
};

// Where the other tables of the original game differ from the English one.
struct Abweichung {
    std::uint16_t scancode;
    char zeichen;
};

constexpr Abweichung kDeutsch[] = {
    {0x0C, '?'}, {0x0D, '\''}, {0x15, 'z'}, {0x1A, '='}, {0x1B, '+'}, {0x27, '['},
    {0x28, ']'}, {0x2B, '#'},  {0x2C, 'y'}, {0x35, '-'}, {0x56, '<'},
};
constexpr Abweichung kFranzoesisch[] = {
    {0x0C, ')'}, {0x0D, '='}, {0x10, 'a'}, {0x11, 'z'}, {0x1A, '^'}, {0x1B, '$'}, {0x1E, 'q'}, {0x27, 'm'},
    {0x28, '%'}, {0x2B, '*'}, {0x2C, 'w'}, {0x32, ','}, {0x33, ';'}, {0x34, ':'}, {0x35, '!'}, {0x56, '<'},
};
constexpr Abweichung kItalienisch[] = {
    {0x0C, '\''}, {0x0D, '^'}, {0x27, '@'}, {0x28, '#'}, {0x2B, '='}, {0x35, '-'}, {0x56, '<'},
};
constexpr Abweichung kSpanisch[] = {
    {0x0C, '\''}, {0x0D, '!'}, {0x27, '='}, {0x28, '{'}, {0x2B, '}'}, {0x35, '-'}, {0x56, '<'},
};

std::span<const Abweichung> abweichungen(Spielart art) {
    switch (art) {
        case Spielart::OriginalDeutsch: return kDeutsch;
        case Spielart::OriginalFranzoesisch: return kFranzoesisch;
        case Spielart::OriginalItalienisch: return kItalienisch;
        case Spielart::OriginalSpanisch: return kSpanisch;
        default: return {};
    }
}

template <class Zeile, std::size_t N>
const Zeile* finde(const Zeile (&tabelle)[N], std::uint16_t scancode) {
    const auto it = std::find_if(std::begin(tabelle), std::end(tabelle),
                                 [scancode](const Zeile& z) { return z.scancode == scancode; });
    return it == std::end(tabelle) ? nullptr : it;
}

// The game writes a semicolon key by its name: the bare character would end the command.
std::string zeichenname(char c) { return c == ';' ? "SEMICOLON" : std::string(1, c); }

std::optional<std::string> originalname(Spielart art, std::uint16_t scancode) {
    if (scancode == kScancodeKeypadStern) return "*";
    if (scancode == kScancodeKeypadSchraeg) {
        if (art == Spielart::OriginalEnglisch) return "KP_SLASH";
        scancode = kScancodeSchraeg;
    }
    const Schreibtaste* taste = finde(kSchreibblock, scancode);
    if (!taste) return std::nullopt;
    char zeichen = taste->englisch;
    for (const Abweichung& a : abweichungen(art))
        if (a.scancode == scancode) zeichen = a.zeichen;
    if (zeichen == 0) return std::nullopt;
    return zeichenname(zeichen);
}

std::optional<std::string> portname(std::uint16_t scancode, Tastensymbol symbol) {
    if (const Name* n = finde(kNurPort, scancode)) return std::string(n->name);
    const Schreibtaste* taste = finde(kSchreibblock, scancode);
    if (!taste) return std::nullopt;
    // The number row is always named by its digits, whatever the layout puts there.
    if (taste->englisch >= '0' && taste->englisch <= '9') return std::string(1, taste->englisch);
    if (symbol.art != Tastensymbol::Art::Zeichen) return std::nullopt;
    char32_t c = symbol.zeichen;
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    if (c == U' ') return "SPACE";
    if (c == U'"') return std::nullopt;  // no bind line can carry it
    if (c > U' ' && c < 0x7F) return zeichenname(static_cast<char>(c));
    if (c < U' ' || c == 0x7F) return std::nullopt;
    // Any other character: a key of its own, numbered by the physical key, as far as the port counts.
    if (taste->hid > 95) return std::nullopt;
    return "WORLD_" + std::to_string(taste->hid);
}

}  // namespace

std::optional<std::string> Tastenname(Spielart art, std::uint16_t scancode, Tastensymbol symbol) {
    if (const Name* n = finde(kFest, scancode)) return std::string(n->name);
    return art == Spielart::Port ? portname(scancode, symbol) : originalname(art, scancode);
}

const std::vector<std::uint16_t>& Tastenliste() {
    static const std::vector<std::uint16_t> liste = [] {
        std::vector<std::uint16_t> l;
        for (const Name& n : kFest) l.push_back(n.scancode);
        for (const Name& n : kNurPort) l.push_back(n.scancode);
        for (const Schreibtaste& t : kSchreibblock) l.push_back(t.scancode);
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        return l;
    }();
    return liste;
}

bool Konsolentaste(Spielart art, std::uint16_t scancode, std::string_view name, const std::vector<int>& konsolentasten) {
    if (art != Spielart::Port) return scancode == kScancodeKonsole;
    const auto taste = Spieltaste(Spielart::Port, name);
    return taste && std::find(konsolentasten.begin(), konsolentasten.end(), *taste) != konsolentasten.end();
}

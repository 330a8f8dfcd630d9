/*
 * Builds one table of the engines' key names and numbers, and from it one hash table per game that
 * maps names to keys. Spieltaste reads "0xNN" directly and looks up every other name in the table
 * of its game. Spieltastenname gives bare printable characters and walks the plain table for the
 * rest, with hex as the fallback. The two name tables are built once, on the first lookup.
 */
#include "spiel/spieltasten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include "grund/buchstaben.h"

namespace {

// nurPort marks names only the port knows; bekannt and Namen leave them out for the original game.
struct Eintrag {
    std::string_view name;
    int taste;
    bool nurPort;
};

// The numbers follow the engines' key list: TAB 9, ENTER 13, ESCAPE 27,
// SPACE 32, BACKSPACE 127, then the named keys from 128 in their order.
std::vector<Eintrag> baueTabelle() {
    std::vector<Eintrag> t = {
        {"TAB", 9, false},       {"ENTER", 13, false},     {"ESCAPE", 27, false},    {"SPACE", 32, false},
        {"BACKSPACE", 127, false}, {"COMMAND", 128, true}, {"CAPSLOCK", 129, false}, {"POWER", 130, true},
        {"PAUSE", 131, false},   {"UPARROW", 132, false},  {"DOWNARROW", 133, false}, {"LEFTARROW", 134, false},
        {"RIGHTARROW", 135, false}, {"ALT", 136, false},   {"CTRL", 137, false},     {"SHIFT", 138, false},
        {"INS", 139, false},     {"DEL", 140, false},      {"PGDN", 141, false},     {"PGUP", 142, false},
        {"HOME", 143, false},    {"END", 144, false},
    };
    // Static, because Eintrag holds only a string_view: the "F1".."F15" texts must outlive every
    // table built from them.
    static const std::array<std::string, 15> f = [] {
        std::array<std::string, 15> n;
        for (int i = 0; i < 15; ++i) n[static_cast<std::size_t>(i)] = "F" + std::to_string(i + 1);
        return n;
    }();
    // F1 is 145 and F15 is 159, so the keypad starts at 160.
    for (int i = 0; i < 15; ++i) t.push_back({f[static_cast<std::size_t>(i)], 145 + i, false});
    constexpr std::string_view ziffernblock[] = {"KP_HOME",  "KP_UPARROW", "KP_PGUP",  "KP_LEFTARROW", "KP_5",
                                                 "KP_RIGHTARROW", "KP_END", "KP_DOWNARROW", "KP_PGDN", "KP_ENTER",
                                                 "KP_INS",   "KP_DEL",     "KP_SLASH", "KP_MINUS",     "KP_PLUS",
                                                 "KP_NUMLOCK", "KP_STAR",  "KP_EQUALS"};
    // KP_HOME is 160 and KP_EQUALS 177; the mouse follows at 178, from MOUSE1 to MWHEELUP at 184.
    for (std::size_t i = 0; i < std::size(ziffernblock); ++i)
        t.push_back({ziffernblock[i], 160 + static_cast<int>(i), false});
    constexpr std::string_view maus[] = {"MOUSE1", "MOUSE2", "MOUSE3", "MOUSE4", "MOUSE5", "MWHEELDOWN", "MWHEELUP"};
    for (std::size_t i = 0; i < std::size(maus); ++i) t.push_back({maus[i], 178 + static_cast<int>(i), false});
    // Joystick, auxiliary and world keys: named by the port only.
    static const std::vector<std::string> nummeriert = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= 32; ++i) n.push_back("JOY" + std::to_string(i));
        for (int i = 1; i <= 16; ++i) n.push_back("AUX" + std::to_string(i));
        for (int i = 0; i <= 95; ++i) n.push_back("WORLD_" + std::to_string(i));
        return n;
    }();
    // Numbered keys from 185: JOY1 to JOY32 are 185 to 216, AUX1 to AUX16 are 217 to 232, and
    // WORLD_0 to WORLD_95 are 233 to 328, which is why the port's own names begin at 329.
    for (std::size_t i = 0; i < nummeriert.size(); ++i) t.push_back({nummeriert[i], 185 + static_cast<int>(i), true});
    constexpr std::string_view portnamen[] = {"WINDOWS", "COMPOSE", "MODE",      "HELP",  "PRINT", "SYSREQ",
                                              "SCROLLOCK", "BREAK", "MENU", "EURO", "UNDO"};
    for (std::size_t i = 0; i < std::size(portnamen); ++i) t.push_back({portnamen[i], 329 + static_cast<int>(i), true});
    // Last, so Spieltastenname finds it for ';' (59), which its bare-character branch skips.
    t.push_back({"SEMICOLON", ';', false});
    return t;
}

// Built on the first call only; a function-local static is initialised once.
const std::vector<Eintrag>& tabelle() {
    static const std::vector<Eintrag> t = baueTabelle();
    return t;
}

// -1 for any character that is not a hex digit; both letter cases count.
int hexziffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool bekannt(Spielart art, const Eintrag& e) { return art == Spielart::Port || !e.nurPort; }

// A name of at most 16 bytes, lower-cased and padded with zeros, as two
// numbers and its length: the lookup of every bind compares those.
struct Schluessel {
    std::uint64_t vorn = 0, hinten = 0;
    std::size_t laenge = 0;
    bool operator==(const Schluessel&) const = default;
};

// The bytes from `p` on, `anzahl` of them (1 to 8), as one number padded with
// zeros: two loads that overlap in the middle, without a loop.
std::uint64_t bisAcht(const char* p, std::size_t anzahl) {
    // Little-endian is required because the packing relies on byte order; a big-endian build stops
    // here.
    static_assert(std::endian::native == std::endian::little, "byte k of a name is bits 8k to 8k+7");
    // memcpy reads an unaligned load of the width given by the second argument's type.
    const auto lade = [p](std::size_t ab, auto breite) {
        decltype(breite) w;
        std::memcpy(&w, p + ab, sizeof w);
        return std::uint64_t{w};
    };
    if (anzahl >= 4) {
        if (anzahl == 8) return lade(0, std::uint64_t{});
        const std::uint64_t vorn = lade(0, std::uint32_t{});
        // The two loads overlap, and the shared bytes hold equal values, so OR keeps them. For 6
        // bytes, bytes 0 to 3 and bytes 2 to 5 (shifted by 16 bits) give bytes 0 to 5 in bits 0 to
        // 47.
        return vorn | lade(anzahl - 4, std::uint32_t{}) << (8 * (anzahl - 4));
    }
    const std::uint64_t erstes = static_cast<unsigned char>(p[0]);
    const std::uint64_t mitte = static_cast<unsigned char>(p[anzahl / 2]);
    const std::uint64_t letztes = static_cast<unsigned char>(p[anzahl - 1]);
    // For 1 byte, all three reads are p[0] at shift 0. For 2 bytes, the middle and last reads are
    // both p[1] at shift 8. For 3 bytes, the reads are p[0], p[1] and p[2]. The count must be at
    // least 1.
    return erstes | mitte << (8 * (anzahl / 2)) | letztes << (8 * (anzahl - 1));
}

// A name of 1 to 16 bytes.
Schluessel schluessel(std::string_view name) {
    Schluessel s;
    // The length keeps apart names that pack alike once padded: "AB" and "AB\0" give the same
    // numbers.
    s.laenge = name.size();
    s.vorn = kleinAcht(bisAcht(name.data(), std::min<std::size_t>(name.size(), 8)));
    if (name.size() > 8) s.hinten = kleinAcht(bisAcht(name.data() + 8, name.size() - 8));
    return s;
}

// The names each game knows, in an open table of at least twice their number.
// A name of one character is that character's key (letters lower-cased); of
// the bytes above 127 only the port makes keys.
class Namen {
public:
    // The port gets 218 table names plus 256 one-byte names, 474 in all; the original gets 61 plus
    // 128. Both fit in 1024 slots, so probing always reaches an empty slot.
    explicit Namen(bool port) {
        for (const Eintrag& e : tabelle())
            if (port || !e.nurPort) trageEin(e.name, e.taste);
        // The original enters only bytes 0 to 127, so a byte above 127 finds an empty slot and
        // yields none.
        for (int byte = 0; byte < (port ? 256 : 128); ++byte) {
            const char zeichen = static_cast<char>(byte);
            // The unsigned char cast keeps a byte such as 200 from turning negative.
            trageEin(std::string_view(&zeichen, 1), static_cast<unsigned char>(kleinbuchstabe(zeichen)));
        }
    }
    // A name of at most 16 bytes.
    std::optional<int> taste(std::string_view name) const {
        // The slot is either the name's own or the first empty one, and an empty slot's -1 means
        // none.
        const Platz& p = plaetze_[platz(schluessel(name))];
        if (p.taste < 0) return std::nullopt;
        return p.taste;
    }

private:
    static constexpr int kBits = 10;
    struct Platz {
        Schluessel name;
        int taste = -1;
    };
    void trageEin(std::string_view name, int taste) {
        const Schluessel s = schluessel(name);
        // A name entered twice overwrites its slot, so the later key wins.
        plaetze_[platz(s)] = {s, taste};
    }
    std::size_t platz(const Schluessel& s) const {
        const std::uint64_t h = (s.vorn ^ (s.hinten * 0xC2B2AE3D27D4EB4Full) ^ s.laenge) * 0x9E3779B97F4A7C15ull;
        // Linear probing starts at the top 10 bits of the mixed hash (0 to 1023) and wraps around
        // at the end.
        for (std::size_t p = h >> (64 - kBits);; p = (p + 1) % plaetze_.size())
            if (plaetze_[p].taste < 0 || plaetze_[p].name == s) return p;
    }
    // Value-initialised slots hold -1, which marks them empty.
    std::array<Platz, std::size_t{1} << kBits> plaetze_{};
};

const Namen& namen(Spielart art) {
    // Both tables are built on the first call, whichever game it asks for.
    static const Namen original(false);
    static const Namen port(true);
    return art == Spielart::Port ? port : original;
}

}  // namespace

std::optional<int> Spieltaste(Spielart art, std::string_view name) {
    // No name of the table is longer.
    if (name.empty() || name.size() > 16) return std::nullopt;
    // The hex form is exactly four characters with a lowercase x, for example "0x1B" gives 1*16+11
    // = 27; it bypasses the name table and so works alike for both games.
    if (name.size() == 4 && name[0] == '0' && name[1] == 'x') {
        const int hoch = hexziffer(name[2]);
        const int tief = hexziffer(name[3]);
        if (hoch < 0 || tief < 0) return std::nullopt;
        return hoch * 16 + tief;
    }
    return namen(art).taste(name);
}

std::string Spieltastenname(Spielart art, int taste) {
    // 33 to 126 come back bare, except '"' and ';'. Space (32) goes on to the table and comes back
    // as "SPACE".
    if (taste > 32 && taste < 127 && taste != '"' && taste != ';') return std::string(1, static_cast<char>(taste));
    // A port-only name is skipped for the original. For example, 329 finds no name there and falls
    // to hex.
    for (const Eintrag& e : tabelle())
        if (e.taste == taste && bekannt(art, e)) return std::string(e.name);
    char hex[8];
    // Only the low byte is kept: 329 gives "0x49", and '"' (34) gives "0x22". The text needs 5 of
    // the 8 bytes.
    std::snprintf(hex, sizeof hex, "0x%02x", static_cast<unsigned>(taste) & 0xFFu);
    return hex;
}

/*
 * Finds the bind commands in a config file's bytes by splitting it as the game does. Bindeintraege
 * cuts the bytes into lines and records each line's byte range and number. bindsDerZeile splits a
 * line at semicolons outside quotes, and woerterLesen splits each command into words, dropping
 * quotes and comments. A command whose first word is bind in any case and that has a key and a
 * command becomes an entry. One words vector is reused for every command.
 */
#include "belegung/bindeintraege.h"

#include "belegung/eigenerbefehl.h"

namespace {

// The game reads its bytes as signed characters: every byte above 127 counts
// as a blank outside quotes, like the control characters.
bool leer(char c) { return static_cast<signed char>(c) <= ' '; }

// Only ASCII letters are folded, matching the ASCII names compared here.
char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool gleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

// The words of one command, up to a comment outside quotes, into `woerter`.
void woerterLesen(std::string_view befehl, std::vector<std::string_view>& woerter) {
    // Cleared here so the caller's vector can be reused without carrying words from the previous
    // command.
    woerter.clear();
    std::size_t i = 0;
    const auto kommentar = [&] { return befehl.substr(i, 2) == "//" || befehl.substr(i, 2) == "/*"; };
    while (true) {
        while (i < befehl.size() && leer(befehl[i])) ++i;
        if (i >= befehl.size()) return;
        if (befehl.substr(i, 2) == "/*") {
            // A block comment runs to its end; on this line, as far as it goes.
            const std::size_t ende = befehl.find("*/", i + 2);
            // An unclosed block comment ends the command.
            if (ende == std::string_view::npos) return;
            i = ende + 2;
            continue;
        }
        if (kommentar()) return;
        if (befehl[i] == '"') {
            // A quote without its closing quote runs to the end of the command. The word is the
            // text between the quotes, so `"x"` gives x.
            const std::size_t ende = std::min(befehl.find('"', i + 1), befehl.size());
            woerter.push_back(befehl.substr(i + 1, ende - i - 1));
            i = ende + 1;
            continue;
        }
        const std::size_t anfang = i;
        while (i < befehl.size() && !leer(befehl[i]) && befehl[i] != '"' && !kommentar()) ++i;
        woerter.push_back(befehl.substr(anfang, i - anfang));
    }
}

// The binds of one line, without its line end.
void bindsDerZeile(std::string_view zeile, std::uint64_t anfang, std::uint64_t ende, std::uint64_t nummer,
                   std::vector<std::string_view>& w, std::vector<Bindeintrag>& eintraege) {
    bool inAnfuehrung = false;
    std::size_t befehlsanfang = 0;
    // i runs up to size inclusive so that the last command, which has no `;` after it, is read
    // too.
    for (std::size_t i = 0; i <= zeile.size(); ++i) {
        if (i < zeile.size() && zeile[i] == '"') inAnfuehrung = !inAnfuehrung;
        if (i < zeile.size() && (zeile[i] != ';' || inAnfuehrung)) continue;
        woerterLesen(zeile.substr(befehlsanfang, i - befehlsanfang), w);
        befehlsanfang = i + 1;
        // Fewer than three words means there is no command to bind: `bind k` only shows the key's
        // binding.
        if (w.size() < 3 || !gleichOhneFall(w[0], "bind")) continue;
        Bindeintrag eintrag{anfang, ende, nummer, std::string(w[1]), std::string(w[2]), false};
        // The remaining words are joined by single blanks. `bind k say   "a b"` gives the command
        // "say a b".
        for (std::size_t k = 3; k < w.size(); ++k) {
            eintrag.befehl += ' ';
            eintrag.befehl += w[k];
        }
        eintrag.eigen = eigenerBefehl(eintrag.befehl);
        eintraege.push_back(std::move(eintrag));
    }
}

}  // namespace

std::string tastenschluessel(std::string_view name) {
    // "semicolon" in any case becomes ";", so both names of the key get the same key.
    if (gleichOhneFall(name, "SEMICOLON")) return ";";
    std::string schluessel(name);
    for (char& c : schluessel) c = klein(c);
    return schluessel;
}

std::vector<Bindeintrag> Bindeintraege(std::string_view bytes, const std::atomic<bool>* abbrechen) {
    std::vector<Bindeintrag> eintraege;
    std::vector<std::string_view> woerter;
    std::uint64_t nummer = 0;
    std::size_t anfang = 0;
    while (anfang < bytes.size()) {
        // The flag is checked only every 4096 lines, the first included, to keep atomic loads out
        // of the loop.
        if (abbrechen && (nummer & 0xFFF) == 0 && abbrechen->load(std::memory_order_relaxed)) break;
        // Empty lines count too, so nummer is the line's number in the file.
        ++nummer;
        const std::size_t umbruch = bytes.find_first_of("\r\n", anfang);
        const std::size_t zeilenende = umbruch == std::string_view::npos ? bytes.size() : umbruch;
        std::size_t naechste = zeilenende;
        // CR LF counts as one line end and a lone CR or LF as one. For "a\r\nb" the first line is
        // "a" and the next starts at byte 3.
        if (naechste < bytes.size()) naechste += bytes.compare(naechste, 2, "\r\n") == 0 ? 2 : 1;
        const std::string_view zeile = bytes.substr(anfang, zeilenende - anfang);
        // A line shorter than the word bind binds nothing.
        if (zeile.size() >= 4) bindsDerZeile(zeile, anfang, naechste, nummer, woerter, eintraege);
        anfang = naechste;
    }
    return eintraege;
}

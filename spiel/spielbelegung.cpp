#include "spiel/spielbelegung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "grund/buchstaben.h"
#include "grund/pfad.h"
#include "grund/vorauslesedatei.h"
#include "spiel/konsolenvariablen.h"
#include "spiel/spieldateien.h"
#include "spiel/spieltasten.h"
#include "spiel/zeichenmasken.h"

namespace {

// The engine's command line holds 1024 bytes: a longer line is cut after 1023,
// the byte after the cut is lost and the rest runs as commands of its own.
constexpr std::size_t kZeilengrenze = 1023;
// Texts that exec and vstr put into the command buffer, for each file the
// start runs, and how deep they may nest: a loop of them ends there (the game
// itself would hang or overflow its buffer).
constexpr int kEinschuebe = 10000;
constexpr std::size_t kTiefe = 64;

// What the engine's command buffer takes a text from.
class Textquelle {
public:
    virtual ~Textquelle() = default;
    // Bytes not yet taken; refilled when empty; empty at the end.
    virtual std::string_view puffer() = 0;
    virtual void verbrauche(std::size_t anzahl) = 0;
};

class Dateitext : public Textquelle {
public:
    explicit Dateitext(const Dateipfad& pfad) : datei_(pfad) {}
    Vorauslesedatei& datei() { return datei_; }
    std::string_view puffer() override { return datei_.puffer(); }
    void verbrauche(std::size_t anzahl) override { datei_.verbrauche(anzahl); }

private:
    Vorauslesedatei datei_;
};

class Speichertext : public Textquelle {
public:
    explicit Speichertext(std::string text) : text_(std::move(text)) {}
    std::string_view puffer() override { return std::string_view(text_).substr(pos_); }
    void verbrauche(std::size_t anzahl) override { pos_ += anzahl; }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// One text in the command buffer: a file, a variable's text or the start's own
// commands. It ends at its first NUL, and the engine puts a line feed after it.
struct Eintext {
    std::unique_ptr<Textquelle> quelle;
    std::string datei;     // the file's name; empty for other texts
    Befehlsort herkunft;   // for a variable's text: the vstr that ran it
    std::string fenster;   // bytes taken from the source and not yet run
    std::size_t pos = 0;   // the first of them in `fenster`
    bool quelleLeer = false;
    bool zeilenendeAngehaengt = false;
    std::uint64_t offset = 0;  // the file offset of fenster[pos]
    std::uint64_t zeile = 1;   // its line
    char vorher = 0;           // the byte before it
    // A stretch at the front that came from the text above, which ran into
    // this one inside a comment: its origin.
    std::size_t fremdBis = 0;
    Befehlsort fremd;
    Zeichenmasken masken;  // of `fenster`

    std::size_t verfuegbar() const { return fenster.size() - pos; }

    // Makes at least `n` bytes available if the text holds them; false when not.
    bool fuelle(std::size_t n) { return verfuegbar() >= n || nachfuellen(n); }
    bool nachfuellen(std::size_t n) {
        while (verfuegbar() < n) {
            if (zeilenendeAngehaengt) return false;
            masken.vergiss();
            if (pos > 0 && pos * 2 >= fenster.size()) {
                fenster.erase(0, pos);
                if (fremdBis > 0) fremdBis = fremdBis > pos ? fremdBis - pos : 0;
                pos = 0;
            }
            if (!quelleLeer) {
                const std::string_view stueck = quelle->puffer();
                if (stueck.empty()) {
                    quelleLeer = true;
                    continue;
                }
                const std::size_t nul = stueck.find('\0');
                if (nul != std::string_view::npos) {
                    fenster.append(stueck.substr(0, nul));
                    quelleLeer = true;
                    continue;
                }
                fenster.append(stueck);
                quelle->verbrauche(stueck.size());
            } else {
                fenster.push_back('\n');
                zeilenendeAngehaengt = true;
            }
        }
        return true;
    }
    bool erschoepft() { return !fuelle(1); }

    // Takes n bytes, counting lines as the engine ends them (LF, CR LF, CR).
    // Unless a comment ran across lines, only the last of them can end a line.
    void nimm(std::size_t n, bool zeilenendenDrin) {
        if (!zeilenendenDrin && pos >= fremdBis && n > 0) {
            const char letztes = fenster[pos + n - 1];
            const char davor = n > 1 ? fenster[pos + n - 2] : vorher;
            if (letztes == '\r' || (letztes == '\n' && davor != '\r')) ++zeile;
            vorher = letztes;
            offset += n;
            pos += n;
            return;
        }
        const std::size_t bis = pos + n;
        for (; pos < bis; ++pos) {
            if (pos < fremdBis) continue;
            const char c = fenster[pos];
            if (c == '\r' || (c == '\n' && vorher != '\r')) ++zeile;
            vorher = c;
            ++offset;
        }
    }
};

// The first five bytes of a line as one number, as they lie in memory.
constexpr std::uint64_t kopfwort(const char (&fuenf)[6]) {
    return std::bit_cast<std::uint64_t>(std::array<char, 8>{fuenf[0], fuenf[1], fuenf[2], fuenf[3], fuenf[4]});
}
constexpr std::uint64_t kSeta = kopfwort("seta ");
constexpr std::uint64_t kBind = kopfwort("bind ");
constexpr std::uint64_t kFuenfBytes = kopfwort("\xFF\xFF\xFF\xFF\xFF");

// `ziel` becomes `text`, which lies elsewhere; cheaper than assign, which
// allows for a text inside its target, for the short texts of every line.
void ersetze(std::string& ziel, std::string_view text) {
    ziel.clear();
    ziel.append(text);
}

// Where a command stood, taken cheaply for every command and made a
// Befehlsort only for the few that change a key.
struct Stelle {
    const Eintext* text = nullptr;
    bool fremd = false;
    std::uint64_t offset = 0;
    std::uint64_t zeile = 0;
    std::uint64_t laenge = 0;

    Befehlsort ort() const {
        Befehlsort o;
        inOrt(o);
        return o;
    }
    // The same into `o`, reusing its memory.
    void inOrt(Befehlsort& o) const {
        if (fremd) {
            o = text->fremd;
            o.ende = o.anfang + laenge;
        } else if (!text->herkunft.variable.empty()) {
            o = text->herkunft;
        } else {
            if (o.datei != text->datei) o.datei.assign(text->datei);  // mostly the same file
            o.zeile = text->datei.empty() ? 0 : zeile;
            o.anfang = offset;
            o.ende = offset + laenge;
            o.variable.clear();
        }
    }
};

struct Taste {
    bool gebunden = false;
    std::string befehl;
    std::string zeile;
    Befehlsort ort;
    std::vector<Tastenschritt> verlauf;
    std::size_t fruehereBinds = 0;
};

using Dateioeffner = std::function<std::unique_ptr<Textquelle>(const std::string& name, std::optional<Dateifehler>& fehler)>;

class Konsole {
public:
    Konsole(Spielart art, const Leseweise& weise, Dateioeffner oeffner)
        : art_(art), weise_(weise), oeffner_(std::move(oeffner)) {
        variablen_.setze("cl_consolekeys", "~ ` 0x7e 0x60");
    }

    Spielbelegung lauf() {
        std::string start = "exec ";
        start += kWolfconfig;
        start += "\nexec ";
        start += kAutoexec;
        start += '\n';
        einschieben(std::make_unique<Speichertext>(std::move(start)), {}, {});
        while (!stapel_.empty()) {
            if (weise_.abbrechen && (++runden_ & 0x3FF) == 0 && weise_.abbrechen->load(std::memory_order_relaxed)) {
                ergebnis_.abgebrochen = true;
                break;
            }
            zeileAusfuehren();
        }
        return abschliessen();
    }

private:
    void einschieben(std::unique_ptr<Textquelle> quelle, std::string datei, Befehlsort herkunft) {
        auto text = std::make_unique<Eintext>();
        text->quelle = std::move(quelle);
        text->datei = std::move(datei);
        text->herkunft = std::move(herkunft);
        stapel_.push_back(std::move(text));
    }

    // The engine's command buffer, one line at a time: the line runs to the
    // next `;` outside quotes and comments, or to the next line end outside a
    // /* comment; a /* comment ends after its */.
    void zeileAusfuehren() {
        Eintext& t = *stapel_.back();
        if (t.erschoepft()) {
            stapel_.pop_back();
            return;
        }
        if (!strich_ && !stern_ && t.pos >= t.fremdBis && schlichteZeile(t)) {
            // The game's own lines follow each other; none of them changes the
            // buffer's texts, so the next can go the same way at once.
            for (int weitere = 0; weitere < 64 && schlichteZeile(t); ++weitere) {
            }
            return;
        }
        const bool strichVorher = strich_, sternVorher = stern_;
        std::size_t i = 0;
        unsigned anfuehrungen = 0;
        bool ende = false;  // the buffer ended before a separator
        bool zeilenendenDrin = false;  // a /* comment ran across a line end
        std::size_t trenner = 1;
        while (true) {
            // A line the game cuts: what follows is scanned anew from its
            // 1025th byte. The engine's scan went on to the separator, which
            // leaves no comment open (unless a /* ran to the very end of all
            // that the start runs); this scan stops here, so that a line of
            // any length is held in bounded memory.
            if (i >= kZeilengrenze) {
                strich_ = false;
                stern_ = false;
                t.fuelle(kZeilengrenze + 1);
                break;
            }
            if (!t.fuelle(i + 2) && t.verfuegbar() <= i) {
                // The text ended inside a /* comment: the line runs on into the text below.
                if (stapel_.size() > 1) {
                    strich_ = strichVorher;
                    stern_ = sternVorher;
                    verbinde();
                    return;
                }
                ende = true;
                trenner = 0;
                break;
            }
            const char* p = t.fenster.data() + t.pos;
            const std::size_t n = t.verfuegbar();
            // Ordinary bytes in a row.
            i = bisBesonders(p, i, std::min(n == 0 ? 0 : n - 1, kZeilengrenze));
            // A byte is looked at together with the one after it.
            if (i >= kZeilengrenze || (i + 1 >= n && !t.zeilenendeAngehaengt)) continue;
            const char c = p[i];
            const bool naechstes = i + 1 < n;
            if (c == '"') ++anfuehrungen;
            if (!(anfuehrungen & 1)) {
                if (naechstes) {
                    if (!stern_ && c == '/' && p[i + 1] == '/') {
                        strich_ = true;
                    } else if (!strich_ && c == '/' && p[i + 1] == '*') {
                        stern_ = true;
                    } else if (stern_ && c == '*' && p[i + 1] == '/') {
                        stern_ = false;
                        ++i;
                        break;
                    }
                }
                if (!strich_ && !stern_ && c == ';') break;
            }
            if (c == '\n' || c == '\r') {
                if (!stern_) {
                    strich_ = false;
                    break;
                }
                zeilenendenDrin = true;
            }
            ++i;
        }
        std::size_t laenge = i;
        if (laenge > kZeilengrenze) {
            laenge = kZeilengrenze;
            ende = false;
            trenner = 1;
        }
        const std::string_view zeile(t.fenster.data() + t.pos, laenge);
        const bool fremd = t.pos < t.fremdBis;
        const Stelle stelle{&t, fremd, t.offset, t.zeile, fremd ? std::min(laenge, t.fremdBis - t.pos) : laenge};
        t.nimm(std::min(t.verfuegbar(), laenge + (ende ? 0 : trenner)), zeilenendenDrin);
        // A text that has run out makes room before the command runs, so that
        // a vstr or exec at its end does not nest; it lives until the command has run.
        const bool vomStart = t.datei.empty() && t.herkunft.variable.empty() && stapel_.size() == 1;
        std::unique_ptr<Eintext> fertig;
        if (t.verfuegbar() == 0 && t.zeilenendeAngehaengt && stapel_.size() > 1) {
            fertig = std::move(stapel_.back());
            stapel_.pop_back();
        }
        if (vomStart) einschuebe_ = 0;
        ausfuehren(zeile, stelle);
    }

    // The first byte from p[i] on, before `bis`, that the command buffer looks
    // at; `bis` when there is none. Sixteen bytes at a time: most of a file is
    // ordinary bytes.
    static std::size_t bisBesonders(const char* p, std::size_t i, std::size_t bis) {
        using Block = unsigned char __attribute__((vector_size(16)));
        for (; i + 16 <= bis; i += 16) {
            Block b;
            std::memcpy(&b, p + i, sizeof b);
            auto treffer = (b == '"') | (b == '/') | (b == '*') | (b == ';') | (b == '\n') | (b == '\r');
            std::uint64_t haelften[2];
            std::memcpy(haelften, &treffer, sizeof haelften);
            if (haelften[0]) return i + static_cast<std::size_t>(std::countr_zero(haelften[0]) / 8);
            if (haelften[1]) return i + 8 + static_cast<std::size_t>(std::countr_zero(haelften[1]) / 8);
        }
        while (i < bis && !besonders(p[i])) ++i;
        return i;
    }

    // A line as the game writes its config, `word word "text"` and its line
    // end, with nothing in it that the buffer or the tokenizer treats apart:
    // it runs as those three words without the general scan. False, with
    // nothing taken, for any other line.
    bool schlichteZeile(Eintext& t) {
        t.fuelle(kZeilengrenze + 1);
        const char* daten = t.fenster.data();
        const std::size_t groesse = t.fenster.size();
        const std::size_t a = t.pos;
        const std::size_t n = a + std::min(t.verfuegbar(), kZeilengrenze);
        const auto naechstes = [&](Zeichenmasken::Art art, std::size_t ab) {
            return t.masken.naechstes(art, daten, groesse, ab, n);
        };
        // Most of the game's lines set a variable or bind a key: their first
        // word is known from the first eight bytes.
        Kopf kopf = Kopf::Anderer;
        std::size_t wort1;
        if (n - a >= 8) {
            std::uint64_t acht;
            std::memcpy(&acht, daten + a, sizeof acht);
            acht &= kFuenfBytes;
            kopf = acht == kSeta ? Kopf::Seta : acht == kBind ? Kopf::Bind : Kopf::Anderer;
        }
        if (kopf != Kopf::Anderer) {
            wort1 = a + 4;
        } else {
            wort1 = naechstes(Zeichenmasken::Wortende, a);
            if (wort1 == a || wort1 >= n || daten[wort1] != ' ') return false;
        }
        const std::size_t wort2 = naechstes(Zeichenmasken::Wortende, wort1 + 1);
        if (wort2 == wort1 + 1 || wort2 + 1 >= n || daten[wort2] != ' ' || daten[wort2 + 1] != '"') return false;
        const std::size_t e = naechstes(Zeichenmasken::Textende, wort2 + 2);
        if (e + 1 >= n || daten[e] != '"' || (daten[e + 1] != '\n' && daten[e + 1] != '\r')) return false;
        const std::array<std::string_view, 3> woerter = {std::string_view(daten + a, wort1 - a),
                                                         std::string_view(daten + wort1 + 1, wort2 - wort1 - 1),
                                                         std::string_view(daten + wort2 + 2, e - wort2 - 2)};
        const std::string_view zeile(daten + a, e + 1 - a);
        const Stelle stelle{&t, false, t.offset, t.zeile, zeile.size()};
        t.nimm(zeile.size() + 1, false);
        if (kopf == Kopf::Seta)
            variablen_.setze(woerter[1], woerter[2]);
        else if (kopf == Kopf::Bind)
            binde(woerter[1], woerter[2], zeile, stelle);
        else
            woerterAusfuehren(woerter, zeile, stelle);
        return true;
    }

    enum class Kopf { Seta, Bind, Anderer };

    static bool besonders(char c) {
        static const std::array<bool, 256> tabelle = [] {
            std::array<bool, 256> t{};
            for (const char b : {'"', '/', '*', ';', '\n', '\r'}) t[static_cast<unsigned char>(b)] = true;
            return t;
        }();
        return tabelle[static_cast<unsigned char>(c)];
    }

    // The text on top ran out inside a comment: what is left of it goes in
    // front of the text below, keeping where it came from.
    void verbinde() {
        std::unique_ptr<Eintext> oben = std::move(stapel_.back());
        stapel_.pop_back();
        Eintext& unten = *stapel_.back();
        unten.fuelle(1);
        const std::string rest = oben->fenster.substr(oben->pos);
        const Befehlsort herkunft = Stelle{oben.get(), oben->pos < oben->fremdBis, oben->offset, oben->zeile, 0}.ort();
        unten.fenster.replace(0, unten.pos, rest);
        unten.masken.vergiss();
        unten.pos = 0;
        unten.fremdBis = rest.size();
        unten.fremd = herkunft;
    }

    // The engine's tokenizer: blanks are every byte up to the space and every
    // byte above 127; `//` ends the line, /* */ is skipped, a quoted word runs
    // to the next quote or the end.
    void zerlege(std::string_view z) {
        woerter_.clear();
        std::size_t i = 0;
        const auto leer = [](char c) { return static_cast<signed char>(c) <= ' '; };
        while (true) {
            while (true) {
                while (i < z.size() && leer(z[i])) ++i;
                if (i >= z.size()) return;
                const bool schraeg = z[i] == '/' && i + 1 < z.size();
                if (schraeg && z[i + 1] == '/') return;
                if (schraeg && z[i + 1] == '*') {
                    const std::size_t e = z.find("*/", i + 2);
                    if (e == std::string_view::npos) return;
                    i = e + 2;
                } else {
                    break;
                }
            }
            if (z[i] == '"') {
                const std::size_t e = std::min(z.find('"', i + 1), z.size());
                woerter_.push_back(z.substr(i + 1, e - i - 1));
                if (e >= z.size()) return;
                i = e + 1;
                continue;
            }
            const std::size_t a = i;
            while (i < z.size() && !leer(z[i]) && z[i] != '"' &&
                   !(z[i] == '/' && i + 1 < z.size() && (z[i + 1] == '/' || z[i + 1] == '*')))
                ++i;
            woerter_.push_back(z.substr(a, i - a));
        }
    }

    static void verbunden(std::span<const std::string_view> woerter, std::size_t ab, std::string& ziel) {
        ziel.clear();
        for (std::size_t k = ab; k < woerter.size(); ++k) {
            if (k > ab) ziel += ' ';
            ziel += woerter[k];
        }
    }

    static bool ist(std::string_view wort, std::string_view befehl) { return gleichOhneGross(wort, befehl); }

    // set, seta, sets or setu in any case; the game writes seta.
    static bool setzt(std::string_view b) {
        return b == "seta" || (b.size() <= 4 && (b[0] | 0x20) == 's' &&
                               (ist(b, "seta") || ist(b, "set") || ist(b, "sets") || ist(b, "setu")));
    }

    void ausfuehren(std::string_view zeile, const Stelle& ort) {
        zerlege(zeile);
        woerterAusfuehren(woerter_, zeile, ort);
    }

    // Runs the command of these words.
    void woerterAusfuehren(std::span<const std::string_view> woerter, std::string_view zeile, const Stelle& ort) {
        if (woerter.empty()) return;
        const std::string_view b = woerter[0];
        const std::size_t n = woerter.size();
        // Most lines set a variable: those first.
        if (setzt(b)) {
            if (n < 3) return;
            if (n == 3) {
                variablen_.setze(woerter[1], woerter[2]);
            } else {
                verbunden(woerter, 2, text_);
                variablen_.setze(woerter[1], text_);
            }
        } else if (b == "bind" || ist(b, "bind")) {
            if (n < 3) return;
            if (n == 3) {
                binde(woerter[1], woerter[2], zeile, ort);
            } else {
                verbunden(woerter, 2, text_);
                binde(woerter[1], text_, zeile, ort);
            }
        } else if (ist(b, "unbind")) {
            if (n != 2) return;
            if (const auto taste = Spieltaste(art_, woerter[1])) setze(*taste, {}, zeile, ort);
        } else if (ist(b, "unbindall")) {
            for (int taste = 0; taste < kSpieltasten; ++taste)
                if (tasten_[static_cast<std::size_t>(taste)].gebunden) setze(taste, {}, zeile, ort);
        } else if (ist(b, "exec")) {
            if (n != 2) return;
            exec(std::string(woerter[1]));
        } else if (ist(b, "vstr")) {
            if (n != 2) return;
            const auto wert = variablen_.finde(woerter[1]);
            if (!wert || !einschubErlaubt()) return;
            Befehlsort herkunft = ort.ort();
            if (herkunft.variable.empty()) herkunft.variable = std::string(woerter[1]);
            einschieben(std::make_unique<Speichertext>(std::string(*wert)), {}, std::move(herkunft));
        } else if (n >= 2) {
            // A variable's name sets it to the first word after it.
            variablen_.aendere(b, woerter[1]);
        }
    }


    void binde(std::string_view name, std::string_view befehl, std::string_view zeile, const Stelle& ort) {
        if (const auto taste = Spieltaste(art_, name)) setze(*taste, befehl, zeile, ort);
    }

    bool einschubErlaubt() {
        if (einschuebe_ >= kEinschuebe || stapel_.size() >= kTiefe) return false;
        ++einschuebe_;
        return true;
    }

    // exec: a file of the game folder; `.cfg` is added to a name without an extension.
    void exec(std::string name) {
        if (name.empty()) return;
        std::replace(name.begin(), name.end(), '\\', '/');
        const std::size_t schraeg = name.rfind('/');
        if (name.find('.', schraeg == std::string::npos ? 0 : schraeg) == std::string::npos) name += ".cfg";
        // The game reads no file outside its folders.
        if (name.find("..") != std::string::npos || name.find("::") != std::string::npos || name.front() == '/' ||
            (name.size() > 1 && name[1] == ':'))
            return;
        if (!einschubErlaubt()) return;
        std::optional<Dateifehler> fehler;
        auto quelle = oeffner_(name, fehler);
        if (fehler) {
            if (gleichOhneGross(name, kWolfconfig) && !ergebnis_.fehler) ergebnis_.fehler = fehler;
            if (std::none_of(ergebnis_.unlesbar.begin(), ergebnis_.unlesbar.end(),
                             [&fehler](const Dateifehler& f) { return f.pfad == fehler->pfad; }))
                ergebnis_.unlesbar.push_back(std::move(*fehler));
        }
        if (quelle) einschieben(std::move(quelle), name, {});
    }

    void setze(int taste, std::string_view befehl, std::string_view zeile, const Stelle& stelle) {
        Taste& t = tasten_[static_cast<std::size_t>(taste)];
        const bool bindet = !befehl.empty();
        if (weise_.verlauf && t.gebunden) {
            // The bind it had is overridden; a command that frees the key is kept too.
            ++t.fruehereBinds;
            if (!weise_.verlaufTaste || *weise_.verlaufTaste == taste) {
                merke(t, {t.ort, true});
                if (!bindet) merke(t, {stelle.ort(), false});
            }
        }
        t.gebunden = bindet;
        if (bindet) {
            ersetze(t.befehl, befehl);
            ersetze(t.zeile, zeile);
            stelle.inOrt(t.ort);
        }
    }

    void merke(Taste& t, Tastenschritt schritt) {
        if (weise_.verlaufGrenze == 0) return;
        if (t.verlauf.size() >= weise_.verlaufGrenze) t.verlauf.erase(t.verlauf.begin());
        t.verlauf.push_back(std::move(schritt));
    }

    Spielbelegung abschliessen() {
        ergebnis_.art = art_;
        for (int taste = 0; taste < kSpieltasten; ++taste) {
            Taste& t = tasten_[static_cast<std::size_t>(taste)];
            if (!t.gebunden) continue;
            Tastenbelegung b;
            b.taste = taste;
            b.name = Spieltastenname(art_, taste);
            b.befehl = std::move(t.befehl);
            b.zeile = std::move(t.zeile);
            b.ort = std::move(t.ort);
            b.frueher = std::move(t.verlauf);
            b.fruehereBinds = t.fruehereBinds;
            ergebnis_.tasten.push_back(std::move(b));
        }
        ergebnis_.variablen = std::move(variablen_);
        return std::move(ergebnis_);
    }

    Spielart art_;
    Leseweise weise_;
    Dateioeffner oeffner_;
    std::vector<std::unique_ptr<Eintext>> stapel_;
    bool strich_ = false;  // inside a // comment
    bool stern_ = false;   // inside a /* comment
    std::array<Taste, kSpieltasten> tasten_{};
    Konsolenvariablen variablen_;

    std::vector<std::string_view> woerter_;
    std::string text_;
    int einschuebe_ = 0;
    std::uint64_t runden_ = 0;
    Spielbelegung ergebnis_;
};

}  // namespace

const Tastenbelegung* Spielbelegung::belegung(int taste) const {
    const auto it = std::lower_bound(tasten.begin(), tasten.end(), taste,
                                     [](const Tastenbelegung& b, int t) { return b.taste < t; });
    return it != tasten.end() && it->taste == taste ? &*it : nullptr;
}

const Tastenbelegung* Spielbelegung::belegung(std::string_view name) const {
    const auto taste = Spieltaste(art, name);
    return taste ? belegung(*taste) : nullptr;
}

std::optional<std::string> Spielbelegung::variable(std::string_view name) const {
    const auto wert = variablen.finde(name);
    if (!wert) return std::nullopt;
    return std::string(*wert);
}

Spielbelegung Spielbelegunglesen(std::string_view spielpfad, Spielart art, const Leseweise& weise) {
    const std::string ordner(spielpfad);
    Konsole konsole(art, weise, [&ordner](const std::string& name, std::optional<Dateifehler>& fehler) {
        std::string pfad = ordner + name;
#ifdef _WIN32
        std::replace(pfad.begin(), pfad.end(), '/', '\\');
#endif
        auto text = std::make_unique<Dateitext>(Dateipfad(pfad));
        if (!text->datei().offen()) {
            if (!text->datei().fehlt()) fehler = text->datei().fehler();
            return std::unique_ptr<Textquelle>();
        }
        return std::unique_ptr<Textquelle>(std::move(text));
    });
    return konsole.lauf();
}

Spielbelegung Spielbelegunglesen(const std::unordered_map<std::string, std::string>& dateien, Spielart art,
                                 const Leseweise& weise) {
    Konsole konsole(art, weise, [&dateien](const std::string& name, std::optional<Dateifehler>&) {
        const auto it = dateien.find(name);
        if (it == dateien.end()) return std::unique_ptr<Textquelle>();
        return std::unique_ptr<Textquelle>(std::make_unique<Speichertext>(it->second));
    });
    return konsole.lauf();
}

std::vector<int> Konsolentasten(const Spielbelegung& belegung) {
    std::vector<int> tasten;
    const std::string wert = belegung.variable("cl_consoleKeys").value_or("");
    std::size_t i = 0;
    while (i < wert.size()) {
        while (i < wert.size() && static_cast<signed char>(wert[i]) <= ' ') ++i;
        const std::size_t a = i;
        while (i < wert.size() && static_cast<signed char>(wert[i]) > ' ') ++i;
        if (i == a) break;
        if (const auto taste = Spieltaste(Spielart::Port, std::string_view(wert).substr(a, i - a)))
            tasten.push_back(*taste);
    }
    return tasten;
}

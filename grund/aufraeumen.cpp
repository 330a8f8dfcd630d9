#include "grund/aufraeumen.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "grund/dateisperre.h"
#include "grund/dateitausch.h"
#include "grund/hilfsdateien.h"
#include "grund/inhaltsbeweis.h"
#include "grund/pfad.h"
#include "grund/satzvermerk.h"
#include "grund/schreibschritte.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string name(const fs::path& pfad) { return Dateipfad(pfad).name(); }

std::string meldungZu(int fehler) { return dateifehler({}, fehler).grund; }

// A regular file of this user (root's instance may put any in order).
bool eigene(const fs::path& pfad) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(pfad, ec))) return false;
#ifndef _WIN32
    struct stat angaben {};
    return ::lstat(pfad.c_str(), &angaben) == 0 && (angaben.st_uid == ::geteuid() || ::geteuid() == 0);
#else
    return true;
#endif
}

bool gibtEs(const fs::path& pfad) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(pfad, ec));
}

// The two files hold the same bytes (or are one file).
bool gleich(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    char px[1 << 14], py[1 << 14];
    for (;;) {
        x.read(px, sizeof px);
        y.read(py, sizeof py);
        if (x.gcount() != y.gcount() || std::string_view(px, x.gcount()) != std::string_view(py, y.gcount()))
            return false;
        if (x.gcount() == 0) return true;
    }
}

// Puts the old text in `alt` back into `ziel`: the file itself where it was
// written in place (every name of it sees the text again), else the kept
// file in its place. The errno, or 0.
int zuruecklegen(Ersatzart art, const fs::path& alt, const fs::path& ziel) {
#ifndef _WIN32
    if (art == Ersatzart::VorOrt) {
        std::string bytes;
        int fehler = liesGanz(alt, bytes);
        if (!fehler) fehler = schreibeVorOrt(ziel, bytes);
        if (!fehler) {
            std::error_code ec;
            fs::remove(alt, ec);
        }
        return fehler;
    }
#else
    (void)art;  // Windows writes no file in place; it gets the kept one back as a whole
#endif
    return verschieben(alt, ziel);
}

fs::path genau(const fs::path& pfad) { return fs::absolute(pfad).lexically_normal(); }

class Aufraeumer {
public:
    Aufraeumer(const fs::path& ordner, const fs::path& gehalten, std::chrono::milliseconds frist)
        : ordner_(ordner), gehalten_(gehalten.empty() ? fs::path() : genau(gehalten)), frist_(frist) {}

    std::vector<Aufraeumschritt> aufraeumen() {
        // The locks of the files with leftovers, taken in the order of their
        // names, so that two repairs never wait for each other in a circle.
        // A file with only its lock file left is not waited for: whoever
        // holds that lock is writing, and the lock file is theirs.
        std::map<fs::path, bool> ziele;  // whether to wait for its lock
        for (const Fund& fund : auflisten()) ziele[genau(fund.was.ziel)] |= fund.was.art != Hilfsart::Sperre;
        if (ziele.empty()) return {};
        schreibschritt("leftovers found");
        for (const auto& [ziel, warten] : ziele) gesperrt(ziel, warten ? frist_ : std::chrono::milliseconds(0));
        // Under those locks, what is there now: another instance may have
        // put it in order meanwhile.
        for (const Fund& fund : auflisten())
            if (ziele.contains(genau(fund.was.ziel)) && gesperrt(fund.was.ziel, frist_)) funde_.push_back(fund);

        for (const Fund& fund : funde_)
            if (fund.was.art == Hilfsart::Satz) satzAufloesen(fund);
        for (const Fund& fund : funde_) {
            switch (fund.was.art) {
                case Hilfsart::Alt:
                    if (!offeneSaetze_.contains(fund.was.nummer) && gibtEs(fund.pfad)) kopieAufloesen(fund);
                    break;
                case Hilfsart::Neu: entfernen(fund.pfad); break;
                case Hilfsart::Sperre: break;  // a lock file nobody holds goes when it is let go
                case Hilfsart::Satz: break;
            }
        }
        return std::move(schritte_);
    }

private:
    struct Fund {
        fs::path pfad;
        Hilfsdatei was;
    };

    // The program's own files in the folder.
    std::vector<Fund> auflisten() const {
        std::vector<Fund> funde;
        std::error_code ec;
        for (fs::directory_iterator it(ordner_, ec), ende; !ec && it != ende; it.increment(ec)) {
            const auto was = hilfsdatei(it->path());
            if (!was || !eigene(it->path())) continue;
            const bool gehalten = !gehalten_.empty() && genau(was->ziel) == gehalten_;
            if (gehalten && was->art == Hilfsart::Sperre) continue;  // the caller's own lock
            if (gehalten || programmdatei(was->ziel)) funde.push_back({it->path(), *was});
        }
        return funde;
    }

    // Whether this holds the file's lock now, waiting at most `frist` for
    // another that writes it; it is held until the end.
    bool gesperrt(const fs::path& ziel, std::chrono::milliseconds frist) {
        const fs::path datei = genau(ziel);
        if (datei == gehalten_) return true;
        if (const auto bekannt = gesperrt_.find(datei); bekannt != gesperrt_.end()) return bekannt->second;
        Dateisperre sperre;
        const bool ist = sperre.abwarten(datei, frist) == 0;
        if (ist) sperren_.push_back(std::move(sperre));
        gesperrt_[datei] = ist;
        return ist;
    }

    static void entfernen(const fs::path& pfad) {
        std::error_code ec;
        fs::remove(pfad, ec);
    }

    void behalten(const fs::path& ziel, const fs::path& kopie) {
        schritte_.push_back({Aufraeumschritt::Art::KopieBehalten, name(ziel), name(kopie)});
    }

    // Every file of the set holds the new text that the note proves.
    static bool vollstaendig(const std::vector<Satzeintrag>& eintraege) {
        return std::all_of(eintraege.begin(), eintraege.end(),
                           [](const Satzeintrag& e) { return e.neu && dateibeweis(e.ziel) == e.neu; });
    }

    void satzAufloesen(const Fund& vermerk) {
        const auto eintraege = satzvermerkLesen(vermerk.pfad);
        if (!eintraege) {
            // Cut off while the note was written: no file had changed yet.
            entfernen(vermerk.pfad);
            return;
        }
        offeneSaetze_.insert(vermerk.was.nummer);
        for (const Satzeintrag& eintrag : *eintraege)
            if (!gesperrt(eintrag.ziel, frist_)) return;
        if (vollstaendig(*eintraege)) {
            // Complete: only the old texts were still to go.
            for (const Satzeintrag& eintrag : *eintraege) {
                const fs::path alt = hilfsname(eintrag.ziel, Hilfsart::Alt, vermerk.was.nummer);
                if (!gibtEs(alt)) continue;
                const bool anders = !gleich(alt, eintrag.ziel);
                entfernen(alt);
                if (anders) schritte_.push_back({Aufraeumschritt::Art::KopieEntfernt, name(eintrag.ziel), name(alt)});
            }
        } else if (!zuruecknehmen(*eintraege, vermerk.was.nummer)) {
            return;  // a note that stays tries again at the next start
        }
        entfernen(vermerk.pfad);
        offeneSaetze_.erase(vermerk.was.nummer);
    }

    // The set was cut off: every file back as it was, the last one first.
    // Whether all are.
    bool zuruecknehmen(const std::vector<Satzeintrag>& eintraege, std::uint64_t nummer) {
        bool alleZurueck = true;
        for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
            const fs::path alt = hilfsname(it->ziel, Hilfsart::Alt, nummer);
            if (it->art == Ersatzart::Neu) {
                std::error_code ec;
                if (gibtEs(it->ziel) && fs::remove(it->ziel, ec))
                    schritte_.push_back({Aufraeumschritt::Art::NeueEntfernt, name(it->ziel)});
                else if (ec) {
                    schritte_.push_back({Aufraeumschritt::Art::NichtZurueck, name(it->ziel), {}, ec.message()});
                    alleZurueck = false;
                }
                continue;
            }
            if (!gibtEs(alt)) continue;  // not reached, or put back already
            // The file holds its old text already: the copy adds nothing,
            // even one that a kill left half made.
            if (gleich(alt, it->ziel) || (it->alt && dateibeweis(it->ziel) == it->alt)) {
                entfernen(alt);
                continue;
            }
            // A copy that is not the whole old text never replaces the file.
            if (it->alt && dateibeweis(alt) != it->alt) {
                behalten(it->ziel, alt);
                alleZurueck = false;
                continue;
            }
            if (const int fehler = zuruecklegen(it->art, alt, it->ziel)) {
                schritte_.push_back({Aufraeumschritt::Art::NichtZurueck, name(it->ziel), name(alt), meldungZu(fehler)});
                alleZurueck = false;
            } else {
                schritte_.push_back({Aufraeumschritt::Art::Zurueckgelegt, name(it->ziel), name(alt)});
            }
        }
        return alleZurueck;
    }

    // A copy without a note: it goes only where it adds nothing.
    void kopieAufloesen(const Fund& kopie) {
        const fs::path& ziel = kopie.was.ziel;
        if (!gibtEs(ziel)) {
            if (const int fehler = verschieben(kopie.pfad, ziel))
                schritte_.push_back({Aufraeumschritt::Art::NichtZurueck, name(ziel), name(kopie.pfad), meldungZu(fehler)});
            else
                schritte_.push_back({Aufraeumschritt::Art::Zurueckgelegt, name(ziel), name(kopie.pfad)});
        } else if (gleich(kopie.pfad, ziel)) {
            entfernen(kopie.pfad);
        } else {
            behalten(ziel, kopie.pfad);
        }
    }

    fs::path ordner_;
    fs::path gehalten_;
    std::chrono::milliseconds frist_;
    std::vector<Fund> funde_;
    std::set<std::uint64_t> offeneSaetze_;  // sets still being written, or not all put back
    std::map<fs::path, bool> gesperrt_;
    std::vector<Dateisperre> sperren_;
    std::vector<Aufraeumschritt> schritte_;
};

}  // namespace

std::vector<Aufraeumschritt> Aufraeumen(const fs::path& ordner, const fs::path& gehalten,
                                        std::chrono::milliseconds frist) {
    return Aufraeumer(ordner, gehalten, frist).aufraeumen();
}

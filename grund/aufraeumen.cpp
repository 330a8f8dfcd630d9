#include "grund/aufraeumen.h"

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "grund/dateisperre.h"
#include "grund/dateitausch.h"
#include "grund/hilfsdateien.h"
#include "grund/pfad.h"
#include "grund/satzvermerk.h"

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

class Aufraeumer {
public:
    Aufraeumer(const fs::path& ordner, const fs::path& gehalten)
        : gehalten_(gehalten.empty() ? fs::path() : fs::absolute(gehalten).lexically_normal()) {
        std::error_code ec;
        for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
            if (auto was = hilfsdatei(it->path()); was && eigene(it->path())) funde_.push_back({it->path(), *was});
    }

    std::vector<Aufraeumschritt> aufraeumen() {
        for (const Fund& fund : funde_)
            if (fund.was.art == Hilfsart::Satz) satzZuruecknehmen(fund);
        for (const Fund& fund : funde_) {
            switch (fund.was.art) {
                case Hilfsart::Alt:
                    if (!offeneSaetze_.contains(fund.was.nummer)) kopieAufloesen(fund);
                    break;
                case Hilfsart::Neu:
                    if (frei(fund.was.ziel)) entfernen(fund.pfad);
                    break;
                case Hilfsart::Sperre:
                    frei(fund.was.ziel);  // a lock file nobody holds goes when it is let go
                    break;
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

    // Whether nobody writes the file now; its lock is held until the end.
    bool frei(const fs::path& ziel) {
        const fs::path genau = fs::absolute(ziel).lexically_normal();
        if (genau == gehalten_) return true;
        if (const auto bekannt = frei_.find(genau); bekannt != frei_.end()) return bekannt->second;
        Dateisperre sperre;
        const bool ist = sperre.versuchen(genau) == 0;
        if (ist) sperren_.push_back(std::move(sperre));
        frei_[genau] = ist;
        return ist;
    }

    static void entfernen(const fs::path& pfad) {
        std::error_code ec;
        fs::remove(pfad, ec);
    }

    // The set was cut off: every file back as it was, the last one first.
    void satzZuruecknehmen(const Fund& vermerk) {
        const auto eintraege = satzvermerkLesen(vermerk.pfad);
        if (!eintraege) {
            // Cut off while the note was written: no file had changed yet.
            if (frei(vermerk.was.ziel)) entfernen(vermerk.pfad);
            return;
        }
        offeneSaetze_.insert(vermerk.was.nummer);
        for (const Satzeintrag& eintrag : *eintraege)
            if (!frei(eintrag.ziel)) return;
        bool alleZurueck = true;
        for (auto it = eintraege->rbegin(); it != eintraege->rend(); ++it) {
            const fs::path alt = hilfsname(it->ziel, Hilfsart::Alt, vermerk.was.nummer);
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
            if (gleich(alt, it->ziel)) {
                entfernen(alt);
                continue;
            }
            if (const int fehler = zuruecklegen(it->art, alt, it->ziel)) {
                schritte_.push_back({Aufraeumschritt::Art::NichtZurueck, name(it->ziel), name(alt), meldungZu(fehler)});
                alleZurueck = false;
            } else {
                schritte_.push_back({Aufraeumschritt::Art::Zurueckgelegt, name(it->ziel), name(alt)});
            }
        }
        // A note that stays tries again at the next start.
        if (alleZurueck) {
            entfernen(vermerk.pfad);
            offeneSaetze_.erase(vermerk.was.nummer);
        }
    }

    // A copy without a note: its file is whole, unless it is missing.
    void kopieAufloesen(const Fund& kopie) {
        const fs::path& ziel = kopie.was.ziel;
        if (!gibtEs(kopie.pfad) || !frei(ziel)) return;  // gone with its set
        if (gibtEs(ziel)) {
            entfernen(kopie.pfad);
            schritte_.push_back({Aufraeumschritt::Art::KopieEntfernt, name(ziel), name(kopie.pfad)});
        } else if (const int fehler = verschieben(kopie.pfad, ziel)) {
            schritte_.push_back({Aufraeumschritt::Art::NichtZurueck, name(ziel), name(kopie.pfad), meldungZu(fehler)});
        } else {
            schritte_.push_back({Aufraeumschritt::Art::Zurueckgelegt, name(ziel), name(kopie.pfad)});
        }
    }

    fs::path gehalten_;
    std::vector<Fund> funde_;
    std::set<std::uint64_t> offeneSaetze_;  // sets still being written, or not all put back
    std::map<fs::path, bool> frei_;
    std::vector<Dateisperre> sperren_;
    std::vector<Aufraeumschritt> schritte_;
};

}  // namespace

std::vector<Aufraeumschritt> Aufraeumen(const fs::path& ordner, const fs::path& gehalten) {
    return Aufraeumer(ordner, gehalten).aufraeumen();
}

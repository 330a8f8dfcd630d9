#include "grund/ersetzung.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "grund/dateischutz.h"
#include "grund/dateitausch.h"
#include "grund/hilfsdateien.h"
#include "grund/inhaltsbeweis.h"
#include "grund/linkziel.h"
#include "grund/schreibschritte.h"

namespace fs = std::filesystem;

Ersetzungssatz::Ersetzungssatz() : nummer_(zufallszahl()) {}

Ersetzungssatz::~Ersetzungssatz() { abschliessen(); }

void Ersetzungssatz::abschliessen() {
    std::error_code ec;
    for (Ersatz& ersatz : ersaetze_) {
        if (!ersatz.neu.empty()) fs::remove(ersatz.neu, ec);
        if (ersatz.altDa && !ersatz.altBleibt) fs::remove(altpfad(ersatz), ec);
        ersatz.neu.clear();
        ersatz.altDa = false;
        ersatz.sperre.freigeben();
    }
}

fs::path Ersetzungssatz::altpfad(const Ersatz& ersatz) const {
    return hilfsname(ersatz.ziel, Hilfsart::Alt, nummer_);
}

std::optional<Dateifehler> Ersetzungssatz::vorbereiten(const Dateipfad& pfad, std::string_view bytes) {
    Schreibsperre sperre;
    if (auto fehler = sperre.nehmen(pfad)) return fehler;
    const auto gefolgt = linkziel(pfad.nativ());
    if (!gefolgt) return Dateifehler{pfad.name(), std::string(kFremderLink)};
    const fs::path& ziel = *gefolgt;
    std::error_code ec;
    const fs::file_status stand = fs::status(ziel, ec);
    if (fs::is_directory(stand)) return dateifehler(pfad.name(), EISDIR);
    if (fs::exists(stand) && !fs::is_regular_file(stand)) return Dateifehler{pfad.name(), std::string(kKeineDatei)};
    if (const int schutz = schreibschutz(ziel)) return dateifehler(pfad.name(), schutz);

    Ersatz ersatz{pfad.name(), ziel};
    ersatz.sperre = std::move(sperre);
    ersatz.neuBeweis = inhaltsbeweis(bytes);
#ifndef _WIN32
    // A file with several names keeps them all: it is written in place, and
    // its old text waits beside it, with its rights, until all are done.
    if (fs::hard_link_count(ziel, ec) > 1 && !ec) {
        ersatz.art = Ersatzart::VorOrt;
        ersatz.inhalt = std::string(bytes);
        if (const int fehler = liesGanz(ziel, ersatz.altInhalt)) return dateifehler(pfad.name(), fehler);
        Neuanlage kopie = neueDateiAn(altpfad(ersatz), ziel, ersatz.altInhalt);
        if (kopie.fehler) return dateifehler(pfad.name(), kopie.fehler);
        ersatz.altDa = true;
        ersaetze_.push_back(std::move(ersatz));
        schreibschritt("old text copied");
        return std::nullopt;
    }
#endif

    Neuanlage neu = neueDateiDaneben(ziel, bytes);
    if (neu.fehler) return dateifehler(pfad.name(), neu.fehler);
    ersatz.neu = std::move(neu.name);
    ersaetze_.push_back(std::move(ersatz));
    schreibschritt("new text written");
    return std::nullopt;
}

std::optional<Dateifehler> Ersetzungssatz::einsetzen() {
    std::error_code ec;
    for (Ersatz& ersatz : ersaetze_)
        if (ersatz.art != Ersatzart::VorOrt)
            ersatz.art = fs::exists(fs::symlink_status(ersatz.ziel, ec)) ? Ersatzart::Getauscht : Ersatzart::Neu;
    const auto jede = [this](Ersatzart art) {
        return std::any_of(ersaetze_.begin(), ersaetze_.end(), [art](const Ersatz& e) { return e.art == art; });
    };
    // One file replaced at once needs no way back: it is old or new at every
    // moment. Several, or one written in place, leave the note first; so does
    // one on Windows, where ReplaceFileW keeps the old file under a second
    // name while it swaps.
#ifdef _WIN32
    const bool mitVermerk = ersaetze_.size() > 1 || jede(Ersatzart::VorOrt) || jede(Ersatzart::Getauscht);
#else
    const bool mitVermerk = ersaetze_.size() > 1 || jede(Ersatzart::VorOrt);
#endif
    if (mitVermerk) {
        std::vector<Satzeintrag> eintraege;
        for (const Ersatz& ersatz : ersaetze_) {
            Satzeintrag eintrag{ersatz.art, ersatz.ziel, ersatz.neuBeweis};
            if (ersatz.art == Ersatzart::VorOrt) eintrag.alt = inhaltsbeweis(ersatz.altInhalt);
            if (ersatz.art == Ersatzart::Getauscht) eintrag.alt = dateibeweis(ersatz.ziel);
            eintraege.push_back(std::move(eintrag));
        }
        const fs::path vermerk = hilfsname(ersaetze_.front().ziel, Hilfsart::Satz, nummer_);
        const Neuanlage notiz = neueDateiAn(vermerk, vermerk, satzvermerk(vermerk.parent_path(), eintraege));
        if (notiz.fehler) return dateifehler(ersaetze_.front().name, notiz.fehler);
        vermerk_ = vermerk;
        schreibschritt("note written");
    }

    for (std::size_t i = 0; i < ersaetze_.size(); ++i) {
        Ersatz& ersatz = ersaetze_[i];
        int fehler = 0;
        if (ersatz.art == Ersatzart::VorOrt) {
#ifndef _WIN32
            fehler = schreibeVorOrt(ersatz.ziel, ersatz.inhalt);
#endif
        } else {
            // The old file stays under a second name until all are in place.
            const bool behalten = mitVermerk && ersatz.art == Ersatzart::Getauscht;
            fehler = tauschen(ersatz.neu, ersatz.ziel, behalten ? altpfad(ersatz) : fs::path());
            ersatz.altDa = behalten && !fehler;
        }
        if (fehler) {
            Dateifehler meldung = dateifehler(ersatz.name, fehler);
            // A file written in place but not to its end gets its old text back first.
            zuruecknehmen(i + (ersatz.art == Ersatzart::VorOrt ? 1 : 0), meldung);
            abschliessen();
            return meldung;
        }
        ersatz.neu.clear();
        schreibschritt("file in place");
    }
    // All are in place: from here on nothing is put back. The old texts go
    // first and the note last, so that it is there as long as they are.
    if (!vermerk_.empty()) {
        for (Ersatz& ersatz : ersaetze_) {
            if (!ersatz.altDa) continue;
            fs::remove(altpfad(ersatz), ec);
            ersatz.altDa = false;
            schreibschritt("old text removed");
        }
        fs::remove(vermerk_, ec);
        vermerk_.clear();
        schreibschritt("note removed");
    }
    abschliessen();
    return std::nullopt;
}

void Ersetzungssatz::zuruecknehmen(std::size_t anzahl, Dateifehler& fehler) {
    std::error_code ec;
    const std::size_t schonGenannt = fehler.nichtZurueck.size();
    for (std::size_t i = anzahl; i-- > 0;) {
        Ersatz& ersatz = ersaetze_[i];
        int zurueck = 0;
        switch (ersatz.art) {
            case Ersatzart::VorOrt:
#ifndef _WIN32
                // An old text that does not fit again leaves the new one whole.
                zurueck = schreibeVorOrt(ersatz.ziel, ersatz.altInhalt);
                if (zurueck) (void)schreibeVorOrt(ersatz.ziel, ersatz.inhalt);
#endif
                break;
            case Ersatzart::Getauscht:
                zurueck = verschieben(altpfad(ersatz), ersatz.ziel);
                if (!zurueck) ersatz.altDa = false;
                break;
            case Ersatzart::Neu: fs::remove(ersatz.ziel, ec); break;
        }
        if (zurueck) {
            // The old text stays where it lies, and the player is told where.
            fehler.nichtZurueck.push_back({ersatz.name, Dateipfad(altpfad(ersatz)).name()});
            ersatz.altBleibt = true;
        }
    }
    std::reverse(fehler.nichtZurueck.begin() + static_cast<std::ptrdiff_t>(schonGenannt), fehler.nichtZurueck.end());
    // Left with new text, the files are put back at the next start.
    if (fehler.nichtZurueck.empty() && !vermerk_.empty()) fs::remove(vermerk_, ec);
    vermerk_.clear();
}

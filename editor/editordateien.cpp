/*
 * Reads and saves the editor's game files. Reading takes the bytes up to kEditorHoechstgroesse,
 * records a Dateistand of length and hash, and splits the text into lines for Ladetext. Saving
 * first checks the title, the characters and the size. Then it loops: under the file's write lock
 * it reads the file again and writes only if that stand matches the expected one. Otherwise it
 * releases the lock, asks the player, and retries. After a write, the caller's Dateistand holds
 * the stand of the written bytes, so the next save compares against them.
 */
#include "editor/editordateien.h"

#include <algorithm>
#include <vector>

#include "spiel/konsolenzeichen.h"
#include "spiel/spieldateien.h"
#include "spiel/spiellaeuft.h"
#include "programm/zusatztexte.h"
#include "editor/ladetext.h"
#include "grund/schreibsperre.h"

namespace {

// The lines as Zeilelesen reads them: each ends at CR or CR LF.
std::vector<std::string> zeilenVon(std::string_view bytes) {
    // A lone LF stays inside its line. Empty input gives no lines, and a trailing CR adds no empty
    // last line. Example: "a\r\nb\rc" gives a, b and c.
    std::vector<std::string> zeilen;
    while (!bytes.empty()) {
        const std::size_t cr = bytes.find('\r');
        zeilen.emplace_back(bytes.substr(0, cr));
        if (cr == std::string_view::npos) break;
        bytes.remove_prefix(cr + 1);
        if (bytes.starts_with('\n')) bytes.remove_prefix(1);
    }
    return zeilen;
}

// When zuGross or fehler is set, bytes is empty and stand is not Gelesen.
struct Rohinhalt {
    std::string bytes;
    Dateistand stand;
    std::optional<Dateifehler> fehler;
    std::optional<std::uintmax_t> zuGross;
};

// The file's bytes, up to the editor's limit, and what they look like.
Rohinhalt rohLesen(const Dateipfad& pfad) {
    Rohinhalt roh;
    Lesedatei datei(pfad);
    // Reports the larger of the opened size and the bytes counted so far, so a file that grew
    // while being read shows at least what was seen.
    const auto zuGross = [&roh, &datei](std::uintmax_t gelesen = 0) {
        roh.zuGross = std::max(datei.groesse(), gelesen);
        roh.bytes.clear();
        roh.stand.art = Dateistand::Art::Unlesbar;
        return std::move(roh);
    };
    // Too large when it opened, or grown beyond the limit since.
    if (datei.groesse() > kEditorHoechstgroesse) return zuGross();
    for (std::string_view stueck = datei.puffer(); !stueck.empty(); stueck = datei.puffer()) {
        // bytes never exceeds the limit, so the subtraction cannot wrap. Example: with L-10 bytes
        // read, a 20-byte chunk is refused and reported as L+10.
        if (stueck.size() > kEditorHoechstgroesse - roh.bytes.size()) return zuGross(roh.bytes.size() + stueck.size());
        roh.bytes.append(stueck);
        datei.verbrauche(stueck.size());
    }
    // Read errors are checked only once the loop meets an empty chunk. A missing file is marked
    // Fehlt, which a later save treats as writable.
    if ((roh.fehler = datei.fehler())) {
        roh.bytes.clear();
        roh.stand.art = datei.fehlt() ? Dateistand::Art::Fehlt : Dateistand::Art::Unlesbar;
        return roh;
    }
    roh.stand = gelesenerStand(roh.bytes);
    return roh;
}

}  // namespace

// Only these two titles map to a file. Every other title gives none, and saving it writes nothing.
std::optional<std::string_view> dateiZumTitel(std::string_view titel) {
    if (titel == kConfigTitel) return kWolfconfig;
    if (titel == kAutoexecTitel) return kAutoexec;
    return std::nullopt;
}

Dateistand gelesenerStand(std::string_view bytes) {
    // Equal bytes always give equal stands, which is what the save compares.
    std::uint64_t summe = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
    for (const char c : bytes) summe = (summe ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return {Dateistand::Art::Gelesen, bytes.size(), summe};
}

// A file that is too large or unreadable gives no text, only the error, stand and size.
Editorinhalt Editortextlesen(const Dateipfad& pfad) {
    Rohinhalt roh = rohLesen(pfad);
    if (roh.zuGross || roh.fehler) return {{}, std::move(roh.fehler), roh.stand, roh.zuGross};
    return {Ladetext(zeilenVon(roh.bytes)), std::nullopt, roh.stand, std::nullopt};
}

Meldung zuGrossMeldung(std::string_view pfad, std::uintmax_t groesse, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::EditorZuGross, catalogdatei),
                      {pfad, std::to_string(groesse), std::to_string(kEditorHoechstgroesse)}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}

Speicherergebnis Editorspeichern(Meldungsgeber& melder, const Programmliste& programme,
                                 const Programmzustand& zustand, std::string_view titel,
                                 const Cp1252Umwandlung& text, Dateistand& geladen) {
    const auto& catalog = zustand.Catalog;
    // Any answer but Yes, including closing the question, counts as not saving and is followed by
    // a warning.
    if (melder.melde({catalog[kSpeichernFrage], catalog[kSpeichernFrageTitel], Symbol::Frage, Knoepfe::JaNein}) !=
        IDYES) {
        melder.melde({catalog[kNichtGespeichert], catalog[kNichtGespeichertTitel], Symbol::Warnung, Knoepfe::OK});
        return Speicherergebnis::NichtGespeichert;
    }
    return Editorschreiben(melder, programme, zustand, titel, text, geladen);
}

Speicherergebnis Editorschreiben(Meldungsgeber& melder, const Programmliste& programme,
                                 const Programmzustand& zustand, std::string_view titel,
                                 const Cp1252Umwandlung& text, Dateistand& geladen) {
    const std::string& sprache = zustand.Catalogdatei;
    const auto datei = dateiZumTitel(titel);
    if (!datei) return Speicherergebnis::NichtGespeichert;
    if (const auto fehler = Zeichenpruefung(text, Feldart::Datei)) {
        melder.melde(zeichenMeldung(fehler->zeichen, sprache));
        return Speicherergebnis::NichtGespeichert;
    }
    const std::string pfad = zustand.Spielpfad + std::string(*datei);
    // The limit applies to the bytes as written, not to the text held in the editor.
    const std::string bytes = Speichertext(text.bytes);
    // A file the editor would refuse to open again is not written.
    if (bytes.size() > kEditorHoechstgroesse) {
        melder.melde({einsetzen(zusatztext(Zusatztext::EditorTextZuGross, sprache),
                                {pfad, std::to_string(bytes.size()), std::to_string(kEditorHoechstgroesse)}),
                      zusatztext(Zusatztext::SchreibfehlerTitel, sprache), Symbol::Warnung, Knoepfe::OK});
        return Speicherergebnis::NichtGespeichert;
    }

    // What the editor did not see is never written over: a file it could not
    // read, and whatever reached the file since it was loaded. A file gone
    // since overwrites nothing. The look at the file and the write hold its
    // lock together, so nothing another instance writes comes between them;
    // the questions are asked without it, and the file is looked at again after.
    Dateistand erwartet = geladen;
    // Only wolfconfig needs the running-game question. For every other file it counts as already
    // answered.
    bool spielGefragt = *datei != kWolfconfig;
    for (;;) {
        Schreibsperre sperre;
        if (auto fehler = sperre.nehmen(pfad)) {
            melder.melde(schreibfehlerMeldung(*fehler, sprache));
            return Speicherergebnis::NichtGespeichert;
        }
        // Read under the lock, so the stand compared is the one the write replaces.
        const Rohinhalt jetzt = rohLesen(pfad);
        // When the load or the current read is unreadable, which includes a file grown past the
        // limit, nothing is written. A folder at the path gets the read-error message. The others
        // name a reason: the read error, the size, or kNichtGelesen when only the load was
        // unreadable.
        if (geladen.art == Dateistand::Art::Unlesbar || jetzt.stand.art == Dateistand::Art::Unlesbar) {
            sperre.freigeben();
            if (jetzt.fehler && jetzt.fehler->art == Dateifehler::Art::Ordner) {
                Meldung ordner = lesefehlerMeldung(*jetzt.fehler, sprache);
                ordner.symbol = Symbol::Fehler;  // as every save that failed
                melder.melde(ordner);
                return Speicherergebnis::NichtGespeichert;
            }
            const std::string grund = jetzt.fehler    ? jetzt.fehler->grund
                                      : jetzt.zuGross ? std::to_string(*jetzt.zuGross) + " bytes"
                                                      : std::string(kNichtGelesen);
            melder.melde({einsetzen(zusatztext(Zusatztext::EditorUngelesen, sprache), {pfad, grund}),
                          zusatztext(Zusatztext::SchreibfehlerTitel, sprache), Symbol::Fehler, Knoepfe::OK});
            return Speicherergebnis::NichtGespeichert;
        }
        // Example: expected (Gelesen, 120, h1) but found (Gelesen, 130, h2) counts as changed. A
        // file that has vanished counts as unchanged.
        const bool geaendert = jetzt.stand != erwartet && jetzt.stand.art != Dateistand::Art::Fehlt;
        if (!geaendert && spielGefragt) {
            if (auto fehler = ersetzen(pfad, bytes)) {
                sperre.freigeben();
                melder.melde(schreibfehlerMeldung(*fehler, sprache));
                return Speicherergebnis::NichtGespeichert;
            }
            // The next save expects exactly these bytes.
            geladen = gelesenerStand(bytes);
            return Speicherergebnis::Gespeichert;
        }
        sperre.freigeben();
        if (geaendert) {
            const int antwort = melder.melde({einsetzen(zusatztext(Zusatztext::EditorGeaendert, sprache), {pfad}),
                                              zusatztext(Zusatztext::EditorGeaendertTitel, sprache), Symbol::Frage,
                                              Knoepfe::JaNeinAbbrechen});
            // Yes asks the caller to reload. No adopts the found stand, so the next round writes
            // unless the file changes again. Cancel writes nothing.
            if (antwort == IDYES) return Speicherergebnis::NeuLaden;
            if (antwort != IDNO) return Speicherergebnis::NichtGespeichert;
            erwartet = jetzt.stand;  // the player has chosen to write over this
        }
        // Asked at most once. After it, the loop reads the file again, because it may have changed
        // while the question was open.
        if (!spielGefragt) {
            if (!trotzSpielSchreiben(melder, programme, sprache)) return Speicherergebnis::NichtGespeichert;
            spielGefragt = true;
        }
    }
}

bool Editorverlassen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                     std::string_view titel, bool geaendert, const Cp1252Umwandlung& text, Dateistand& geladen) {
    if (!geaendert) return true;
    const std::string& sprache = zustand.Catalogdatei;
    const auto datei = dateiZumTitel(titel);
    const std::string name = datei ? zustand.Spielpfad + std::string(*datei) : std::string(titel);
    // Save skips the yes/no question of Editorspeichern. The editor closes unless nothing was
    // saved, so NeuLaden also closes it. Discard closes, and any other answer keeps the editor
    // open.
    switch (melder.melde({einsetzen(zusatztext(Zusatztext::EditorUngespeichert, sprache), {name}),
                          zusatztext(Zusatztext::EditorUngespeichertTitel, sprache), Symbol::Warnung,
                          Knoepfe::SpeichernVerwerfenAbbrechen})) {
        case IDYES: return Editorschreiben(melder, programme, zustand, titel, text, geladen) != Speicherergebnis::NichtGespeichert;
        case IDNO: return true;
        default: return false;
    }
}

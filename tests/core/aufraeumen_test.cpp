// What the repair at start makes of leftovers: only the program's own files
// are touched, a copy of an old text goes only where its file is proven
// whole, and two instances repairing at once act once.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "grund/aufraeumen.h"
#include "grund/dateisperre.h"
#include "grund/hilfsdateien.h"
#include "grund/inhaltsbeweis.h"
#include "grund/satzvermerk.h"
#include "programm/einstellungen.h"
#include "programm/zusatztexte.h"
#include "scripthilfe.h"
#include "scripts/namensdateien.h"
#include "spiel/eigenebinds.h"
#include "spiel/spieldateien.h"
#include "zweitprozess.h"

namespace {

namespace fs = std::filesystem;
using Art = Aufraeumschritt::Art;

// Every file the program writes counts as its own; nothing else does.
TEST(Aufraeumen, KenntJedeDateiDesProgramms) {
    std::vector<std::string> namen{std::string(kWolfconfig), std::string(kAutoexec), std::string(kAliasdatei),
                                   std::string(kBindnam), std::string(kEinstellungsdatei), std::string(kEigeneBinds)};
    for (const Namensdatei& datei : Namensdateien({"a", "b", "c", "d", "e"}).namensdateien) namen.push_back(datei.name);
    for (const std::string& name : namen) EXPECT_TRUE(programmdatei(name)) << name;
    for (const char* name : {"notes", "foo.cfg", "wolfconfig_mp", "bindnam6.cfg", "quorvel_rtcw.cfg.orig", ""})
        EXPECT_FALSE(programmdatei(name)) << name;
}

constexpr std::uint64_t kNummer = 0x1234abcd5678ef90;

std::string hilfe(const std::string& datei, Hilfsart art) {
    return fs::path(hilfsname(datei, art, kNummer)).filename().string();
}

// A note of the set {wolfconfig_mp.cfg}, as this version writes it (with
// what its new and its old text are), or as an earlier one did (without).
std::string vermerk(const TempOrdner& ordner, Ersatzart art, std::optional<std::string> neu,
                    std::optional<std::string> alt) {
    Satzeintrag eintrag{art, Dateipfad(ordner.pfad("wolfconfig_mp.cfg")).nativ()};
    if (neu) eintrag.neu = inhaltsbeweis(*neu);
    if (alt) eintrag.alt = inhaltsbeweis(*alt);
    return satzvermerk(ordner.wurzel(), {eintrag});
}

struct Fall {
    const char* name;
    std::map<std::string, std::string> vorher;  // beside the note, when there is one
    std::optional<std::pair<std::optional<std::string>, std::optional<std::string>>> note;  // proven new, old
    std::map<std::string, std::string> nachher;  // the note must be gone unless listed
    std::vector<std::pair<Art, std::string>> schritte;  // the kind and the copy named
};

const std::string kAlt = "seta a 1\r\nbind k x\r\n";
const std::string kNeu = "seta a 2\r\nbind k x\r\nbind l y\r\n";
const std::string kHalb = "seta a 2\r\nbi";
const std::string kAltHalb = "seta a";
const std::string wc = "wolfconfig_mp.cfg";
const std::string alt = hilfe(wc, Hilfsart::Alt);
const std::string satz = hilfe(wc, Hilfsart::Satz);

TEST(Aufraeumen, EntscheidetJedeHinterlassenschaft) {
    const std::map<std::string, std::string> spielers{
        {"notes.quorvel-sperre", "meins"},
        {"foo.cfg", "x"},
        {"foo.cfg.quorvel-neu-0123456789abcdef", "meins"},
        {"foo.cfg.quorvel-alt-0123456789abcdef", "meins"},
        {"foo.cfg.quorvel-sperre", "meins"},
        {"wolfconfig_mp.cfg.quorvel-alt-xyz", "meins"},
        {"quorvel_binds.cfg.quorvel-satz-0123", "meins"},
    };
    const std::vector<Fall> faelle = {
        {"the player's own files with names like the program's stay",
         spielers,
         std::nullopt,
         spielers,
         {}},
        {"an unheld lock file and a new text that never took its place go",
         {{wc, kAlt}, {"wolfconfig_mp.cfg.quorvel-sperre", ""}, {hilfe(wc, Hilfsart::Neu), kHalb},
          {"autoexec.cfg.quorvel-sperre", ""}},
         std::nullopt,
         {{wc, kAlt}},
         {}},
        {"a copy without a note whose file is missing is put back",
         {{alt, kAlt}}, std::nullopt, {{wc, kAlt}}, {{Art::Zurueckgelegt, alt}}},
        {"a copy without a note equal to its file goes",
         {{wc, kAlt}, {alt, kAlt}}, std::nullopt, {{wc, kAlt}}, {}},
        {"a copy without a note beside a file that cannot be proven whole stays and is named",
         {{wc, kHalb}, {alt, kAlt}}, std::nullopt, {{wc, kHalb}, {alt, kAlt}}, {{Art::KopieBehalten, alt}}},
        {"an earlier version's note: the copy is put back",
         {{wc, kHalb}, {alt, kAlt}}, std::pair{std::nullopt, std::nullopt}, {{wc, kAlt}},
         {{Art::Zurueckgelegt, alt}}},
        {"the file holds the proven new text: only the copy and the note go",
         {{wc, kNeu}, {alt, kAlt}}, std::pair{kNeu, kAlt}, {{wc, kNeu}}, {{Art::KopieEntfernt, alt}}},
        {"the file is half written: the whole copy is put back",
         {{wc, kHalb}, {alt, kAlt}}, std::pair{kNeu, kAlt}, {{wc, kAlt}}, {{Art::Zurueckgelegt, alt}}},
        {"the file holds its old text: a copy left half made goes",
         {{wc, kAlt}, {alt, kAltHalb}}, std::pair{kNeu, kAlt}, {{wc, kAlt}}, {}},
        {"neither the file nor the copy is whole: both stay, with the note, and the copy is named",
         {{wc, kHalb}, {alt, kAltHalb}}, std::pair{kNeu, kAlt}, {{wc, kHalb}, {alt, kAltHalb}, {satz, ""}},
         {{Art::KopieBehalten, alt}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TempOrdner ordner;
        for (const auto& [name, inhalt] : fall.vorher) ordner.datei(name, inhalt);
        std::string note;
        if (fall.note) note = ordner.datei(satz, vermerk(ordner, Ersatzart::VorOrt, fall.note->first, fall.note->second));
        std::vector<std::pair<Art, std::string>> schritte;
        for (const Aufraeumschritt& schritt : Aufraeumen(ordner.wurzel())) {
            EXPECT_EQ(schritt.datei, ordner.pfad(wc));
            schritte.push_back({schritt.art, fs::path(Dateipfad(schritt.kopie).nativ()).filename().string()});
        }
        EXPECT_EQ(schritte, fall.schritte);
        auto erwartet = fall.nachher;
        if (erwartet.contains(satz)) erwartet[satz] = lies(note);
        EXPECT_EQ(dateienIn(ordner.wurzel()), erwartet);
    }
}

// A kept copy is named in the start's box, and again at the next start
// until the player has dealt with it.
TEST(Aufraeumen, BehalteneKopieWirdGenannt) {
    TempOrdner ordner;
    ordner.datei(wc, kHalb);
    const std::string kopie = ordner.datei(alt, kAlt);
    for (int start = 0; start < 2; ++start) {
        const auto schritte = Aufraeumen(ordner.wurzel());
        ASSERT_EQ(schritte, (std::vector<Aufraeumschritt>{{Art::KopieBehalten, ordner.pfad(wc), kopie}}));
        const Meldung box = aufraeumMeldung(schritte, "Englisch.txt");
        EXPECT_NE(box.text.find("Whether " + ordner.pfad(wc) + " is whole cannot be told; the copy of its old text stays in " +
                                kopie + "."),
                  std::string::npos)
            << box.text;
    }
    EXPECT_EQ(lies(kopie), kAlt);
}

// A file whose lock another instance holds is left to it: what lies beside
// it stays, and so does the lock file.
TEST(Aufraeumen, WasEinAndererSchreibtBleibt) {
    TempOrdner ordner;
    const std::string pfad = ordner.datei(wc, kAlt);
    ordner.datei(hilfe(wc, Hilfsart::Neu), kNeu);
    TempOrdner zeichen;
    Zweitprozess halter({"sperren", Dateipfad(pfad).nativ(), zeichen.wurzel() / "bereit", zeichen.wurzel() / "frei"});
    ASSERT_TRUE(erscheint(zeichen.wurzel() / "bereit")) << "the helper did not take the lock";
    const auto vorher = namenIn(ordner.wurzel());
    EXPECT_TRUE(Aufraeumen(ordner.wurzel(), {}, std::chrono::milliseconds(50)).empty());
    EXPECT_EQ(namenIn(ordner.wurzel()), vorher);
    std::ofstream(zeichen.wurzel() / "frei") << "frei";
    ASSERT_EQ(halter.warten(), 0);
    EXPECT_TRUE(Aufraeumen(ordner.wurzel()).empty());
    EXPECT_EQ(namenIn(ordner.wurzel()), std::set<std::string>{wc});
}

// Two instances started together over a set of name files cut off in the
// middle: while the test holds the files' locks both find the leftovers;
// once it lets go, one puts the set back and the other, which waited, finds
// nothing left to do. Each copy is put back once, and every file is whole.
TEST(Aufraeumen, ZweiInstanzenRaeumenEinmalAuf) {
    Scriptordner s;
    const std::map<std::string, std::string> alte{{"bindnam.cfg", "set nametg \"vstr name1\"\r\n"},
                                                  {"bindnam1.cfg", "name \"Alt1\"\r\n"}};
    for (const auto& [name, inhalt] : alte) s.ordner.datei(name, inhalt);
    // Ended once the first file of the set has taken its place.
    for (int schritt = 1;; ++schritt) {
        ASSERT_LT(schritt, 40) << "the first file never took its place";
        ASSERT_EQ(zweitprozess({"abbrechen", std::to_string(schritt), "namen", s.ordner.wurzel(), "Neu1", "Neu2"}),
                  kSelbstBeendet);
        if (lies(s.ordner.pfad("bindnam1.cfg")) == "name \"Neu1\"\r\n") break;
        Aufraeumen(s.ordner.wurzel());
    }
    std::vector<Dateisperre> sperren(3);
    for (std::size_t i = 0; i < sperren.size(); ++i) {
        const std::string name = i == 0 ? "bindnam.cfg" : "bindnam" + std::to_string(i) + ".cfg";
        ASSERT_EQ(sperren[i].nehmen(Dateipfad(s.ordner.pfad(name)).nativ(), kSperrfrist), 0) << name;
    }

    TempOrdner zeichen;
    const fs::path z = zeichen.wurzel();
    Zweitprozess erster({"aufraeumen", s.ordner.wurzel(), z / "bereit1", z / "protokoll1"});
    Zweitprozess zweiter({"aufraeumen", s.ordner.wurzel(), z / "bereit2", z / "protokoll2"});
    ASSERT_TRUE(erscheint(z / "bereit1") && erscheint(z / "bereit2")) << "a helper found nothing to repair";
    for (Dateisperre& sperre : sperren) sperre.freigeben();
    ASSERT_EQ(erster.warten(), 0);
    ASSERT_EQ(zweiter.warten(), 0);

    const std::string protokoll = lies(z / "protokoll1") + lies(z / "protokoll2");
    const std::string zurueck = std::to_string(static_cast<int>(Art::Zurueckgelegt)) + "\t" + s.ordner.pfad("bindnam1.cfg");
    EXPECT_EQ(protokoll.find(zurueck), protokoll.rfind(zurueck)) << protokoll;
    EXPECT_NE(protokoll.find(zurueck), std::string::npos) << protokoll;
    EXPECT_TRUE(lies(z / "protokoll1").empty() || lies(z / "protokoll2").empty()) << protokoll;
    EXPECT_EQ(dateienIn(s.ordner.wurzel()), alte);
}

}  // namespace

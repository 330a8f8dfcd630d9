// A program ended in the middle of a write, at each of the write's steps in
// turn (the helper schreibhelfer stops itself there, as a kill would), and
// the next start: every file is whole (old or new, a set all old or all
// new), the box says what was put back or removed, and nothing of the
// program's own is left in the folder.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "programm/zusatztexte.h"
#include "grund/aufraeumen.h"
#include "grund/ersetzung.h"
#include "grund/hilfsdateien.h"
#include "grund/inhaltsbeweis.h"
#include "grund/satzvermerk.h"
#include "grund/schreibschritte.h"
#include "scripthilfe.h"
#include "scripts/namensscriptschreiben.h"
#include "spiel/spielordner.h"
#include "zweitprozess.h"

namespace {

namespace fs = std::filesystem;
using Art = Aufraeumschritt::Art;

// Runs the write in the helper, ended at step 1, 2, ... until it runs to its
// end; before each run `anfang` lays out the folder as it was, after each
// `pruefe` looks at what the next start made of it (`fertig`: the write ended
// on its own).
void anJedemSchritt(const std::vector<fs::path>& schreiben, const std::function<void()>& anfang,
                    const std::function<void(bool fertig)>& pruefe) {
    for (int schritt = 1;; ++schritt) {
        SCOPED_TRACE("ended at step " + std::to_string(schritt));
        anfang();
        std::vector<fs::path> argumente{"abbrechen", std::to_string(schritt)};
        argumente.insert(argumente.end(), schreiben.begin(), schreiben.end());
        const int code = zweitprozess(argumente);
        ASSERT_TRUE(code == kSelbstBeendet || code == 0) << "exit code " << code;
        pruefe(code == 0);
        if (code == 0 || ::testing::Test::HasFatalFailure()) return;
        ASSERT_LT(schritt, 40) << "the write never ends";
    }
}

// What the notes that a write ended at a step left say: each names every
// file's new text and the old text kept beside it (`alte`: the files' old
// texts). The new texts are gathered in `neue`, by file name, to be held
// against the files once the write has run to its end.
void pruefeVermerke(const fs::path& ordner, const std::map<std::string, std::string>& alte,
                    std::map<std::string, Inhaltsbeweis>& neue) {
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        const auto was = hilfsdatei(eintrag.path());
        if (!was || was->art != Hilfsart::Satz) continue;
        const auto vermerk = satzvermerkLesen(eintrag.path());
        ASSERT_TRUE(vermerk) << eintrag.path();
        for (const Satzeintrag& datei : *vermerk) {
            const std::string name = datei.ziel.filename().string();
            ASSERT_TRUE(datei.neu) << name;
            neue[name] = *datei.neu;
            if (datei.art == Ersatzart::Neu) {
                EXPECT_FALSE(datei.alt) << name;
            } else {
                ASSERT_TRUE(alte.contains(name)) << name;
                EXPECT_EQ(datei.alt, inhaltsbeweis(alte.at(name))) << name;
            }
        }
    }
}

void pruefeNeue(const fs::path& ordner, const std::map<std::string, Inhaltsbeweis>& neue) {
    for (const auto& [name, beweis] : neue) EXPECT_EQ(dateibeweis(ordner / name), beweis) << name;
}

// A file replaced as a whole is old or new at every step; the next start has
// nothing to put back and leaves no helper file behind.
TEST(Abbruch, ErsetzteDateiIstAltOderNeu) {
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("wolfconfig_mp.cfg");
    bool neuGesehen = false;
    std::map<std::string, Inhaltsbeweis> neue;
    anJedemSchritt({"ersetzen", Dateipfad(pfad).nativ(), "neu"}, [&] { ordner.datei("wolfconfig_mp.cfg", "alt"); },
                   [&](bool fertig) {
                       pruefeVermerke(ordner.wurzel(), {{"wolfconfig_mp.cfg", "alt"}}, neue);
                       for (const Aufraeumschritt& schritt : Aufraeumen(ordner.wurzel()))
                           EXPECT_EQ(schritt.art, Art::KopieEntfernt) << schritt.kopie;  // Windows keeps a link while it swaps
                       const std::string jetzt = lies(pfad);
                       EXPECT_TRUE(jetzt == "alt" || jetzt == "neu") << jetzt;
                       EXPECT_TRUE(!fertig || jetzt == "neu");
                       neuGesehen = neuGesehen || jetzt == "neu";
                       EXPECT_EQ(namenIn(ordner.wurzel()), std::set<std::string>{"wolfconfig_mp.cfg"});
                       if (fertig) pruefeNeue(ordner.wurzel(), neue);
                   });
    EXPECT_TRUE(neuGesehen);
#ifdef _WIN32
    EXPECT_FALSE(neue.empty()) << "ReplaceFileW keeps the old file: the write leaves a note";
#endif
}

TEST(Abbruch, AngehaengtIstGanzOderGarNicht) {
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("wolfconfig_mp.cfg");
    anJedemSchritt({"anhaengen", Dateipfad(pfad).nativ(), "bind k x\r\n"},
                   [&] { ordner.datei("wolfconfig_mp.cfg", "alt\r\n"); },
                   [&](bool fertig) {
                       EXPECT_TRUE(Aufraeumen(ordner.wurzel()).empty());
                       const std::string jetzt = lies(pfad);
                       EXPECT_TRUE(jetzt == "alt\r\n" || jetzt == "alt\r\nbind k x\r\n") << jetzt;
                       EXPECT_TRUE(!fertig || jetzt != "alt\r\n");
                       EXPECT_EQ(namenIn(ordner.wurzel()), std::set<std::string>{"wolfconfig_mp.cfg"});
                   });
}

// A file with a second name is written in place: ended while it was half
// written, the next start puts its old text back and says so; both names
// always show one whole text.
TEST(Abbruch, ZweitnameBekommtSeinenAltenTextZurueck) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows replaces the file as a whole; its hard links keep the old text";
#else
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("wolfconfig_mp.cfg");
    const std::string alt(5000, 'a');
    bool zurueckGesehen = false;
    std::map<std::string, Inhaltsbeweis> neue;
    anJedemSchritt({"ersetzen", Dateipfad(pfad).nativ(), "neu"},
                   [&] {
                       fs::remove(ordner.pfad("zweiter.cfg"));
                       ordner.datei("wolfconfig_mp.cfg", alt);
                       fs::create_hard_link(pfad, ordner.pfad("zweiter.cfg"));
                   },
                   [&](bool fertig) {
                       pruefeVermerke(ordner.wurzel(), {{"wolfconfig_mp.cfg", alt}}, neue);
                       for (const Aufraeumschritt& schritt : Aufraeumen(ordner.wurzel())) {
                           EXPECT_EQ(schritt.datei, pfad);
                           EXPECT_TRUE(schritt.art == Art::Zurueckgelegt || schritt.art == Art::KopieEntfernt);
                           zurueckGesehen = zurueckGesehen || schritt.art == Art::Zurueckgelegt;
                       }
                       const std::string jetzt = lies(pfad);
                       EXPECT_TRUE(jetzt == alt || jetzt == "neu") << jetzt.size() << " bytes";
                       EXPECT_EQ(lies(ordner.pfad("zweiter.cfg")), jetzt);
                       EXPECT_EQ(namenIn(ordner.wurzel()), (std::set<std::string>{"wolfconfig_mp.cfg", "zweiter.cfg"}));
                       if (fertig) pruefeNeue(ordner.wurzel(), neue);
                   });
    EXPECT_TRUE(zurueckGesehen) << "no step left the file half written";
    EXPECT_EQ(neue.size(), 1u) << "the write in place leaves a note";
#endif
}

// The name-change files: ended anywhere, the next start (the preparation of
// the game folder) leaves the set all old or all new, says what it put back,
// and every name file is there.
TEST(Abbruch, NamenssatzIstGanzAltOderGanzNeu) {
    Scriptordner s;
    s.ordner.datei("autoexec.cfg", std::string(kExeczeile) + "\r\n");
    s.ordner.datei("bindalias_rtcw.cfg", std::string(kAliasversion) + "\r\n");
    const fs::path leer = TempOrdner().wurzel();
    std::map<std::string, std::string> altSatz;
    const auto anfang = [&] {
        for (const char* name : {"bindnam.cfg", "bindnam1.cfg", "bindnam2.cfg", "bindnam3.cfg", "wolfconfig_mp.cfg"})
            fs::remove(s.ordner.pfad(name));
        std::array<Eingabe, 5> alte{eingabe("Alt1"), eingabe("Alt2")};
        Scriptmelder ja{IDYES};
        ASSERT_TRUE(Namensscriptschreiben(ja, kKeinSpiel, s.zustand, 2, alte, eingabe("F5"), eingabe("F6")));
        altSatz = dateienIn(s.ordner.wurzel());
    };
    std::set<std::string> gesehen;
    std::map<std::string, Inhaltsbeweis> neue;
    anJedemSchritt({"namen", s.ordner.wurzel(), "Neu1", "Neu2", "Neu3"}, anfang, [&](bool fertig) {
        pruefeVermerke(s.ordner.wurzel(), altSatz, neue);
        if (fertig) pruefeNeue(s.ordner.wurzel(), neue);
        Scriptmelder melder;
        Spielordnervorbereitung(s.zustand, leer, melder);
        const auto jetzt = dateienIn(s.ordner.wurzel());
        const bool alles = jetzt.count("bindnam3.cfg") == 1;
        for (const char* name : {"bindnam.cfg", "bindnam1.cfg", "bindnam2.cfg"}) {
            ASSERT_EQ(jetzt.count(name), 1u) << name;
            if (!alles) {
                EXPECT_EQ(jetzt.at(name), altSatz.at(name)) << name;
            }
        }
        if (alles) {
            EXPECT_EQ(jetzt.at("bindnam1.cfg"), "name \"Neu1\"\r\n");
            EXPECT_EQ(jetzt.at("bindnam3.cfg"), "name \"Neu3\"\r\n");
            EXPECT_NE(jetzt.at("bindnam.cfg").find("Neu3"), std::string::npos);
        }
        EXPECT_TRUE(!fertig || alles);
        gesehen.insert(alles ? "new" : "old");
        // Only a set cut off in the middle is put back, and the box says what;
        // one that was complete only loses the copies of its old texts.
        ASSERT_LE(melder.meldungen.size(), 1u);
        if (!melder.meldungen.empty()) {
            EXPECT_EQ(melder.meldungen[0].titel, zusatztext(Zusatztext::AufraeumenTitel, "Deutsch.txt"));
            const bool zurueck = melder.meldungen[0].text.find("der alte Text wurde aus") != std::string::npos;
            EXPECT_EQ(zurueck, !alles) << melder.meldungen[0].text;
            gesehen.insert(zurueck ? "put back" : "copies removed");
        }
        EXPECT_EQ(namenIn(s.ordner.wurzel()),
                  (alles ? std::set<std::string>{"autoexec.cfg", "bindalias_rtcw.cfg", "bindnam.cfg", "bindnam1.cfg",
                                                 "bindnam2.cfg", "bindnam3.cfg", "wolfconfig_mp.cfg"}
                         : std::set<std::string>{"autoexec.cfg", "bindalias_rtcw.cfg", "bindnam.cfg", "bindnam1.cfg",
                                                 "bindnam2.cfg", "wolfconfig_mp.cfg"}));
    });
    EXPECT_EQ(gesehen, (std::set<std::string>{"new", "old", "put back", "copies removed"}));
    EXPECT_EQ(neue.size(), 4u) << "bindnam.cfg and three name files";
}

// Before it writes into a folder, the program puts in order what an
// interrupted write left there: the write that finds a set cut off puts it
// back, says so and writes nothing; the next one writes.
TEST(Abbruch, VorDemSchreibenWirdAufgeraeumt) {
    Scriptordner s;
    const std::string config = s.ordner.datei("wolfconfig_mp.cfg", "alt\r\n");
    s.ordner.datei("bindnam1.cfg", "name \"Alt1\"\r\n");
    s.ordner.datei("bindnam.cfg", "set nametg \"vstr name1\"\r\n");
    // Ended once the first file of the set has taken its place.
    for (int schritt = 1;; ++schritt) {
        ASSERT_LT(schritt, 40) << "the first file never took its place";
        const int code = zweitprozess({"abbrechen", std::to_string(schritt), "namen", s.ordner.wurzel(), "Neu1", "Neu2"});
        ASSERT_EQ(code, kSelbstBeendet);
        if (lies(s.ordner.pfad("bindnam1.cfg")) == "name \"Neu1\"\r\n") break;
        Aufraeumen(s.ordner.wurzel());
    }

    const auto fehler = anhaengen(config, "bind k x\r\n");
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->art, Dateifehler::Art::Aufgeraeumt);
    EXPECT_EQ(lies(config), "alt\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam1.cfg")), "name \"Alt1\"\r\n");
    EXPECT_FALSE(gibtEs(s.ordner.pfad("bindnam2.cfg")));
    ASSERT_FALSE(fehler->aufgeraeumt.empty());
    const Meldung box = schreibfehlerMeldung(*fehler, "Englisch.txt");
    EXPECT_NE(box.text.find("The file " + config + " was not written."), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(s.ordner.pfad("bindnam1.cfg") + ": the write had not finished; its old text was put back from "),
              std::string::npos)
        << box.text;

    EXPECT_FALSE(anhaengen(config, "bind k x\r\n"));
    EXPECT_EQ(lies(config), "alt\r\nbind k x\r\n");
    EXPECT_EQ(namenIn(s.ordner.wurzel()), (std::set<std::string>{"bindnam.cfg", "bindnam1.cfg", "wolfconfig_mp.cfg"}));
}

// While a set is put in place, every name of it exists at every step: the
// old file is kept under a second link until the new one has its place.
std::vector<fs::path> beobachtet;
std::vector<std::string> fehlend;
void pruefeNamen(std::string_view schritt) {
    for (const fs::path& name : beobachtet)
        if (!fs::exists(name)) fehlend.push_back(name.filename().string() + " at \"" + std::string(schritt) + "\"");
}

TEST(Abbruch, JederNameBestehtInJedemSchritt) {
    TempOrdner ordner;
    beobachtet.clear();
    for (const char* name : {"bindnam1.cfg", "bindnam2.cfg", "bindnam.cfg"})
        beobachtet.push_back(Dateipfad(ordner.datei(name, std::string("alt ") + name)).nativ());
    fehlend.clear();
    setzeSchrittbeobachter(pruefeNamen);
    {
        Ersetzungssatz satz;
        for (const fs::path& name : beobachtet) ASSERT_FALSE(satz.vorbereiten(name, "neu"));
        ASSERT_FALSE(satz.einsetzen());
    }
    setzeSchrittbeobachter(nullptr);
    EXPECT_EQ(fehlend, std::vector<std::string>{});
    for (const fs::path& name : beobachtet) EXPECT_EQ(lies(name), "neu");
}

// What is not the program's own stays, whatever its name looks like: another
// user's file, a link, a folder, and names the program never makes.
TEST(Abbruch, FremdesBleibtUnberuehrt) {
    TempOrdner ordner;
    ordner.datei("wolfconfig_mp.cfg", "x");
    const std::vector<std::string> fremde = {
        "wolfconfig_mp.cfg.quorvel-neu-0123",           // too few digits
        "wolfconfig_mp.cfg.quorvel-alt-0123456789ABCDEF",  // the program writes lower case
        "wolfconfig_mp.cfg.quorvel-0123456789abcdef",   // no kind
        "wolfconfig_mp.cfg.quorvel-sperre.txt",
        "wolfconfig_mp.cfg.orig",
    };
    for (const std::string& name : fremde) ordner.datei(name, "meins");
    fs::create_directory(ordner.pfad("wolfconfig_mp.cfg.quorvel-neu-0123456789abcdef"));
#ifndef _WIN32
    fs::create_symlink(ordner.pfad("wolfconfig_mp.cfg.orig"), ordner.pfad("wolfconfig_mp.cfg.quorvel-alt-0123456789abcdef"));
#endif
    const auto vorher = namenIn(ordner.wurzel());
    EXPECT_TRUE(Aufraeumen(ordner.wurzel()).empty());
    EXPECT_EQ(namenIn(ordner.wurzel()), vorher);
    for (const std::string& name : fremde) EXPECT_EQ(lies(ordner.pfad(name)), "meins") << name;
}

}  // namespace

// The name-change script: its input test, its lines and how its files are written.
#include <gtest/gtest.h>

#include <filesystem>

#include "scripthilfe.h"
#include "scripts/namensdateien.h"
#include "scripts/namenspruefung.h"
#include "scripts/namensscriptschreiben.h"

namespace {

using M = std::vector<Meldung>;
using Namen = std::array<Eingabe, 5>;

// Builds the five boxes from plain strings, one eingabe each, so cases can be written as string
// literals.
Namen namen(std::array<std::string, 5> texte) {
    Namen ergebnis;
    for (std::size_t i = 0; i < 5; ++i) ergebnis[i] = eingabe(texte[i]);
    return ergebnis;
}

// Copied into a local before each call to Namensscriptschreiben, since it takes the array by
// reference and can put an accepted spelling back into it.
const Namen kAlphabet = namen({"Alpha", "Bravo", "Charlie", "Delta", "Echo"});

// Expected bindnam.cfg lines for a name that another follows: nametg is set to the next name's
// entry, the name is echoed between ^3 and ^1, and OK is set to exec that name's own file; the
// text does not depend on how many names there are.
const std::string kZeile1 = "set name1 \"set nametg vstr name2; echo Namechange to ^3Alpha^1 ?; set OK exec bindnam1.cfg\"";
const std::string kZeile2 = "set name2 \"set nametg vstr name3; echo Namechange to ^3Bravo^1 ?; set OK exec bindnam2.cfg\"";
const std::string kZeile3 = "set name3 \"set nametg vstr name4; echo Namechange to ^3Charlie^1 ?; set OK exec bindnam3.cfg\"";
const std::string kZeile4 = "set name4 \"set nametg vstr name5; echo Namechange to ^3Delta^1 ?; set OK exec bindnam4.cfg\"";
// Last line of bindnam.cfg for every count, pointing nametg at the first entry.
const std::string kLetzte = "set nametg \"vstr name1\"";

// Line for the last name i: like the others except that nametg leads back to name1, closing the
// cycle; the end of the next test spells out zuletzt(2, "Bravo") in full.
std::string zuletzt(int i, const std::string& name) {
    const std::string n = std::to_string(i);
    return "set name" + n + " \"set nametg vstr name1; echo Namechange to ^3" + name + "^1 ?; set OK exec bindnam" + n +
           ".cfg\"";
}

// For N names bindnam holds N-1 lines from the constants, the closing zuletzt line and kLetzte,
// N+1 lines in all: 3 for two names, 6 for five.
TEST(Namensdateien, DieVierBeispieleVonBindnam) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Namensdateien({"Alpha", "Bravo"}).bindnam, (V{kZeile1, zuletzt(2, "Bravo"), kLetzte}));
    EXPECT_EQ(Namensdateien({"Alpha", "Bravo", "Charlie"}).bindnam,
              (V{kZeile1, kZeile2, zuletzt(3, "Charlie"), kLetzte}));
    EXPECT_EQ(Namensdateien({"Alpha", "Bravo", "Charlie", "Delta"}).bindnam,
              (V{kZeile1, kZeile2, kZeile3, zuletzt(4, "Delta"), kLetzte}));
    EXPECT_EQ(Namensdateien({"Alpha", "Bravo", "Charlie", "Delta", "Echo"}).bindnam,
              (V{kZeile1, kZeile2, kZeile3, kZeile4, zuletzt(5, "Echo"), kLetzte}));
    EXPECT_EQ(zuletzt(2, "Bravo"),
              "set name2 \"set nametg vstr name1; echo Namechange to ^3Bravo^1 ?; set OK exec bindnam2.cfg\"");
}

// Namensdateien checks nothing: quotes, a semicolon, ^2 and a name of two blanks go into both the
// name file and the bindnam line exactly as given.
TEST(Namensdateien, EineNamensdateiJeNameUnveraendert) {
    const Namensskript skript = Namensdateien({"Alpha", "B \"x\"; ^2y", "  "});
    ASSERT_EQ(skript.namensdateien.size(), 3u);
    EXPECT_EQ(skript.namensdateien[0].name, "bindnam1.cfg");
    EXPECT_EQ(skript.namensdateien[0].zeile, "name \"Alpha\"");
    EXPECT_EQ(skript.namensdateien[1].name, "bindnam2.cfg");
    EXPECT_EQ(skript.namensdateien[1].zeile, "name \"B \"x\"; ^2y\"");
    EXPECT_EQ(skript.namensdateien[2].zeile, "name \"  \"");
    EXPECT_EQ(skript.bindnam[1],
              "set name2 \"set nametg vstr name3; echo Namechange to ^3B \"x\"; ^2y^1 ?; set OK exec bindnam2.cfg\"");
}

TEST(Namenspruefung, NamenVorTastenUndNurBisN) {
    using W = std::optional<Namenswarnung>;
    constexpr W kNamen = Namenswarnung::Namen;
    constexpr W kTaste = Namenswarnung::Taste;
    struct Fall {
        int anzahl;
        std::array<std::string, 5> namen;
        std::string wechsel, ausfuehren;
        W erwartet;
    };
    // A default text counts only in its own box and only exactly, so "Name 2" in box 1, "name 1"
    // and "Name 2 " pass; an empty used box is flagged but a blank one is not, boxes after anzahl
    // are ignored, one key for both actions passes, only "nichts" is flagged as a key while "" and
    // "Nichts" pass, and the name warning wins when both apply.
    const Fall faelle[] = {
        {2, {"A", "B", "Name 3", "Name 4", "Name 5"}, "F5", "F6", std::nullopt},
        {2, {"A", "B", "", "", ""}, "F5", "F6", std::nullopt},
        {2, {"Name 1", "B", "C", "D", "E"}, "F5", "F6", kNamen},
        {2, {"A", "", "C", "D", "E"}, "F5", "F6", kNamen},
        {3, {"A", "B", "Name 3", "D", "E"}, "F5", "F6", kNamen},
        {5, {"A", "B", "C", "D", "Name 5"}, "F5", "F6", kNamen},
        {4, {"A", "B", "C", "D", "Name 5"}, "F5", "F6", std::nullopt},
        {2, {"Name 2", "Name 1", "", "", ""}, "F5", "F6", std::nullopt},
        {2, {"name 1", "Name 2 ", "", "", ""}, "F5", "F6", std::nullopt},
        {2, {" ", "A", "", "", ""}, "F5", "F6", std::nullopt},
        {2, {"A", "A", "", "", ""}, "F5", "F5", std::nullopt},
        {2, {"A", "B", "", "", ""}, "nichts", "F6", kTaste},
        {2, {"A", "B", "", "", ""}, "F5", "nichts", kTaste},
        {2, {"A", "B", "", "", ""}, "", "Nichts", std::nullopt},
        {2, {"Name 1", "B", "", "", ""}, "nichts", "nichts", kNamen},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Namenspruefung(fall.anzahl, namen(fall.namen), eingabe(fall.wechsel), eingabe(fall.ausfuehren)),
                  fall.erwartet)
            << fall.anzahl << " " << fall.namen[0] << "/" << fall.namen[1] << "/" << fall.namen[2] << " "
            << fall.wechsel << "/" << fall.ausfuehren;
    }
    // A name with a character the files cannot hold is filled in; it is refused when writing.
    Namen mitEmoji = kAlphabet;
    mitEmoji[1] = {"", U'\x1F600'};
    EXPECT_EQ(Namenspruefung(2, mitEmoji, eingabe("F5"), eingabe("F6")), std::nullopt);
}

TEST(Namenspruefung, MeldungenAusDemCatalog) {
    Scriptordner s;
    // With the test folder's state the box's text and title come out as the keys L67 and L66
    // themselves.
    EXPECT_EQ(Namenswarnungsmeldung(Namenswarnung::Namen, s.zustand),
              (Meldung{"L67", "L66", Symbol::Warnung, Knoepfe::OK}));
    EXPECT_EQ(Namenswarnungsmeldung(Namenswarnung::Taste, s.zustand), kTasteFehlt);
}

// With N = 3 and Yes to kFesteFrage, the only box shown: bindnam.cfg and three name files are
// written with \r\n line ends, no bindnam4.cfg appears, and wolfconfig_mp.cfg keeps its old
// content followed by an empty line and the two bind lines.
TEST(Namensscriptschreiben, SchreibtAlleDateienByteFuerByte) {
    Namen alphabet = kAlphabet;
    Scriptordner s;
    s.ordner.datei("wolfconfig_mp.cfg", "alt\r\n");
    Scriptmelder melder{IDYES};
    EXPECT_TRUE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 3, alphabet, eingabe("F5"), eingabe("F6")));
    EXPECT_EQ(melder.meldungen, M{kFesteFrage});
    EXPECT_EQ(lies(s.ordner.pfad("bindnam.cfg")),
              kZeile1 + "\r\n" + kZeile2 + "\r\n" + zuletzt(3, "Charlie") + "\r\n" + kLetzte + "\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam1.cfg")), "name \"Alpha\"\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam2.cfg")), "name \"Bravo\"\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam3.cfg")), "name \"Charlie\"\r\n");
    EXPECT_FALSE(gibtEs(s.ordner.pfad("bindnam4.cfg")));
    EXPECT_EQ(s.wolfconfig(), "alt\r\n\r\nbind \"F5\" \"vstr nametg\"\r\nbind \"F6\" \"vstr OK\"\r\n");
}

// A second run with fewer names rewrites bindnam.cfg and the first two name files but leaves
// bindnam3 to bindnam5 from the first run, which the new bindnam.cfg no longer execs;
// wolfconfig_mp.cfg keeps the first bind block and gets the second after it.
TEST(Namensscriptschreiben, WenigerNamenLassenDieHoeherenDateienStehen) {
    Namen alphabet = kAlphabet;
    Scriptordner s;
    Scriptmelder melder{IDYES, IDYES, IDYES};  // the second time also: "a" for both keys all the same
    ASSERT_TRUE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 5, alphabet, eingabe("F5"), eingabe("F6")));
    Namen xy = namen({"X", "Y", "", "", ""});
    ASSERT_TRUE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 2, xy, eingabe("a"), eingabe("a")));
    EXPECT_EQ(lies(s.ordner.pfad("bindnam.cfg")), "set name1 \"set nametg vstr name2; echo Namechange to ^3X^1 ?; set OK "
                                                  "exec bindnam1.cfg\"\r\n" +
                                                      zuletzt(2, "Y") + "\r\n" + kLetzte + "\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam1.cfg")), "name \"X\"\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam2.cfg")), "name \"Y\"\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam3.cfg")), "name \"Charlie\"\r\n");
    EXPECT_EQ(lies(s.ordner.pfad("bindnam5.cfg")), "name \"Echo\"\r\n");
    const std::string block1 = "\r\nbind \"F5\" \"vstr nametg\"\r\nbind \"F6\" \"vstr OK\"\r\n";
    const std::string block2 = "\r\nbind \"a\" \"vstr nametg\"\r\nbind \"a\" \"vstr OK\"\r\n";
    EXPECT_EQ(s.wolfconfig(), block1 + block2);
}

// No to the question aborts with kFestAbgebrochen, and the folder stays empty: not even
// wolfconfig_mp.cfg is created.
TEST(Namensscriptschreiben, NeinSchreibtNichts) {
    Namen alphabet = kAlphabet;
    Scriptordner s;
    s.zustand.Catalogdatei = "Englisch.txt";  // the question is German in both languages
    Scriptmelder melder{IDNO};
    EXPECT_FALSE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 2, alphabet, eingabe("F5"), eingabe("F6")));
    EXPECT_EQ(melder.meldungen, (M{kFesteFrage, kFestAbgebrochen}));
    EXPECT_TRUE(std::filesystem::is_empty(s.ordner.wurzel()));
}

// Only texts in use are checked: name 5 is ignored at N = 2, while name 2 and the L69 key box are
// both bad, and the name is reported first; once name 2 is good the key box is reported, and
// neither run writes anything.
TEST(Namensscriptschreiben, UnschreibbaresZeichenNurInGenutztenTexten) {
    Scriptordner s;
    Namen mitEmoji = kAlphabet;
    mitEmoji[4] = {"", U'\x1F600'};  // name 5 is not used with N = 2
    mitEmoji[1] = {"", U'\x416'};
    Scriptmelder melder{IDYES, IDYES};
    EXPECT_FALSE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 2, mitEmoji, eingabe("F5"), Eingabe{"", U'\x20AD'}));
    EXPECT_EQ(melder.meldungen,
              (M{kFesteFrage, feldzeichenMeldung("Name 2", {Zeichenart::Zeichensatz, U'\x416'}, "Deutsch.txt")}));
    EXPECT_TRUE(std::filesystem::is_empty(s.ordner.wurzel()));

    melder.meldungen.clear();
    mitEmoji[1] = eingabe("Bravo");
    EXPECT_FALSE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 2, mitEmoji, eingabe("F5"), Eingabe{"", U'\x20AD'}));
    EXPECT_EQ(melder.meldungen,
              (M{kFesteFrage, feldzeichenMeldung("L69", {Zeichenart::Zeichensatz, U'\x20AD'}, "Deutsch.txt")}));
    EXPECT_TRUE(std::filesystem::is_empty(s.ordner.wurzel()));
}

// The name files and bindnam.cfg change together or not at all: a file that
// cannot be written (a folder, or one the player made read-only) leaves every
// one of them as it was, and the box says that the previous names stay. The
// bind lines come only after the set is in place.
TEST(Namensscriptschreiben, NamensdateienGanzOderGarNicht) {
    Namen alphabet = kAlphabet;
    struct Fall {
        std::string blockiert;
        bool ordner;  // a folder in its place, else the file is read-only
        bool namenNeu;
    };
    // Blocked are a name file or bindnam.cfg as a folder, bindnam2.cfg read-only, or
    // wolfconfig_mp.cfg as a folder; only in that last case are the name files already replaced
    // when the write fails, so namenNeu is true and the box leaves out that the previous names
    // stay.
    const Fall faelle[] = {
        {"bindnam1.cfg", true, false},  {"bindnam2.cfg", true, false},      {"bindnam.cfg", true, false},
        {"bindnam2.cfg", false, false}, {"wolfconfig_mp.cfg", true, true},
    };
    // The set that must change together; wolfconfig_mp.cfg is not part of it.
    const std::vector<std::string> namensdateien{"bindnam.cfg", "bindnam1.cfg", "bindnam2.cfg"};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.blockiert + (fall.ordner ? " folder" : " read-only"));
        Scriptordner s;
        // Every file starts as "alt" so that any change to it shows.
        for (const char* name : {"bindnam.cfg", "bindnam1.cfg", "bindnam2.cfg", "wolfconfig_mp.cfg"})
            s.ordner.datei(name, "alt");
        const std::string blockiert = s.ordner.pfad(fall.blockiert);
        if (fall.ordner) {
            std::filesystem::remove(blockiert);
            std::filesystem::create_directory(blockiert);
        } else {
            // Takes away write permission while keeping the content "alt" to compare afterwards.
            std::filesystem::permissions(blockiert, std::filesystem::perms::owner_read);
        }
        Scriptmelder melder{IDYES};
        EXPECT_FALSE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 2, alphabet, eingabe("F5"), eingabe("F6")));
        ASSERT_EQ(melder.meldungen.size(), 2u);
        const Meldung& box = melder.meldungen[1];
        EXPECT_EQ(box.titel, "Dateifehler");
        EXPECT_EQ(box.symbol, Symbol::Fehler);
        // The error box names the full path of the blocked file.
        EXPECT_NE(box.text.find(blockiert), std::string::npos);
        EXPECT_EQ(box.text.find("bisherigen Namen") != std::string::npos, !fall.namenNeu) << box.text;
        for (const std::string& name : namensdateien) {
            if (name == fall.blockiert) continue;
            if (fall.namenNeu)
                EXPECT_NE(lies(s.ordner.pfad(name)), "alt") << name;
            else
                EXPECT_EQ(lies(s.ordner.pfad(name)), "alt") << name;
        }
        // A folder has no content to read, so only the read-only case checks that the blocked file
        // kept "alt".
        if (!fall.ordner) {
            EXPECT_EQ(lies(blockiert), "alt");
        }
        // When a name file fails, wolfconfig_mp.cfg still reads "alt", so the bind lines are
        // appended only after the name set is in place.
        if (fall.blockiert != "wolfconfig_mp.cfg") {
            EXPECT_EQ(s.wolfconfig(), "alt");
        }
        // The four entries set up at the start and nothing more: no extra file is left beside them
        // after the failure.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.ordner.wurzel()), {}), 4) << "left behind";
    }
}

}  // namespace

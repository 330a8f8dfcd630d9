// Preparation of the game directory: exec line in autoexec.cfg, current alias copy,
// the notices before each change, and nothing lost when a file fails.
#include <gtest/gtest.h>

#include "spiel/spielordner.h"
#include "core/scripthilfe.h"

namespace {

const std::string kZeile(kExeczeile);
const std::string kVersion(kAliasversion);
// A valid source: its first line is exactly the version line, and its lines end with CRLF.
const std::string kQuelle = kVersion + "\r\nset gren \"vstr gren_draw\"\r\n";

const Meldung kExecFehlt{"L48", std::nullopt, Symbol::Keins, Knoepfe::OK};
const Meldung kAliasNeu{"L49", std::nullopt, Symbol::Keins, Knoepfe::OK};
const Meldung kAutoexecFehler{"L50", "L51", Symbol::Fehler, Knoepfe::OK};

struct Vorbereitung : ::testing::Test {
    Vorbereitung() { programm.datei("bindalias_rtcw.cfg", kQuelle); }
    // One preparation run on the game folder, with the program folder as the source of the alias
    // file.
    void lauf() { Spielordnervorbereitung(spiel.zustand, programm.wurzel(), melder); }
    std::string autoexec() const { return lies(spiel.ordner.pfad("autoexec.cfg")); }
    std::string kopie() const { return lies(spiel.ordner.pfad("bindalias_rtcw.cfg")); }

    TempOrdner programm;
    Scriptordner spiel;
    Scriptmelder melder;
};

TEST_F(Vorbereitung, OrdnerInOrdnungZeigtUndSchreibtNichts) {
    spiel.ordner.datei("autoexec.cfg", "bind x y\n" + kZeile + "\n");
    spiel.ordner.datei("bindalias_rtcw.cfg", kQuelle);
    // The unchanged write time shows that autoexec.cfg was not even rewritten.
    const auto vorher = std::filesystem::last_write_time(spiel.ordner.pfad("autoexec.cfg"));
    lauf();
    EXPECT_TRUE(melder.meldungen.empty());
    EXPECT_EQ(std::filesystem::last_write_time(spiel.ordner.pfad("autoexec.cfg")), vorher);
    EXPECT_EQ(kopie(), kQuelle);
}

TEST_F(Vorbereitung, ExeczeileWirdNachMeldungAngehaengt) {
    struct Fall {
        std::string vorher;
        std::string nachher;
    };
    const std::string anhang = "\r\n" + kZeile + "\r\n";
    // Only the exact exec line counts; other spellings that exec the alias file get the line
    // appended too. For example, "bind a b" becomes "bind a b\r\n" then "\r\n", the line, and
    // "\r\n".
    const Fall faelle[] = {
        {"", anhang},
        {"bind a b", "bind a b\r\n" + anhang},  // the unfinished last line is ended first
        {"Exec \"bindalias_rtcw.cfg\"\r\n", "Exec \"bindalias_rtcw.cfg\"\r\n" + anhang},
        {"exec bindalias_rtcw.cfg\r\n", "exec bindalias_rtcw.cfg\r\n" + anhang},
    };
    for (const auto& fall : faelle) {
        spiel.ordner.datei("autoexec.cfg", fall.vorher);
        spiel.ordner.datei("bindalias_rtcw.cfg", kQuelle);
        melder.meldungen.clear();
        lauf();
        EXPECT_EQ(autoexec(), fall.nachher) << fall.vorher;
        EXPECT_EQ(melder.meldungen, std::vector<Meldung>{kExecFehlt});
    }
}

TEST_F(Vorbereitung, ExeczeileIrgendwoImFeldZaehlt) {
    // The exec line counts anywhere in the text: inside a comment, after other text on its line,
    // or between LF-ended lines.
    for (const std::string& inhalt : {"// " + kZeile + "\r\n", "seta a 1\nseta b 2\n" + kZeile + "\nseta c 3\n",
                                     "x,y,z " + kZeile}) {
        spiel.ordner.datei("autoexec.cfg", inhalt);
        spiel.ordner.datei("bindalias_rtcw.cfg", kQuelle);
        melder.meldungen.clear();
        lauf();
        EXPECT_EQ(autoexec(), inhalt);
        EXPECT_TRUE(melder.meldungen.empty()) << inhalt;
    }
}

TEST_F(Vorbereitung, AliaskopieWirdErneuert) {
    spiel.ordner.datei("autoexec.cfg", kZeile + "\r\n");
    // Any copy that differs from the source by even a byte is replaced: empty, another version,
    // extra text after the version line, LF endings, or blanks.
    for (const std::string& alt : {std::string(), std::string("//04\r\nalt\r\n"), kVersion + " und mehr\r\n",
                                   kVersion + "\nLF-Zeilenenden\n", std::string("  \r\n")}) {
        spiel.ordner.datei("bindalias_rtcw.cfg", alt);
        melder.meldungen.clear();
        lauf();
        EXPECT_EQ(melder.meldungen, std::vector<Meldung>{kAliasNeu}) << alt;
        EXPECT_EQ(kopie(), kQuelle);
    }
    std::filesystem::remove(spiel.ordner.pfad("bindalias_rtcw.cfg"));
    melder.meldungen.clear();
    lauf();
    EXPECT_EQ(melder.meldungen, std::vector<Meldung>{kAliasNeu});
    EXPECT_EQ(kopie(), kQuelle);

    // The next start finds everything in order.
    melder.meldungen.clear();
    // Once renewed, the copy matches and a further run shows nothing.
    lauf();
    EXPECT_TRUE(melder.meldungen.empty());
}

TEST_F(Vorbereitung, ErsteAusfuehrungMachtBeides) {
    spiel.ordner.datei("autoexec.cfg", "");
    lauf();
    // The exec notice comes before the alias notice.
    EXPECT_EQ(melder.meldungen, (std::vector<Meldung>{kExecFehlt, kAliasNeu}));
}

TEST_F(Vorbereitung, UnlesbaresAutoexecZeigtNurFehlerUndUeberspringtAlias) {
    // Without a readable autoexec.cfg only the error appears, and the outdated copy is not
    // renewed.
    spiel.ordner.datei("bindalias_rtcw.cfg", "//03\r\n");
    lauf();  // no autoexec.cfg at all
    EXPECT_EQ(melder.meldungen, std::vector<Meldung>{kAutoexecFehler});
    EXPECT_EQ(kopie(), "//03\r\n");

    // A game path that names no folder fails the same way.
    spiel.zustand.Spielpfad = "nichts";
    melder.meldungen.clear();
    lauf();
    EXPECT_EQ(melder.meldungen, std::vector<Meldung>{kAutoexecFehler});
}

TEST_F(Vorbereitung, NichtErweiterbaresAutoexecMeldetNachHinweis) {
    // A folder in place of autoexec.cfg cannot be read.
    std::filesystem::create_directory(spiel.ordner.pfad("autoexec.cfg"));
    lauf();
    EXPECT_EQ(melder.meldungen, std::vector<Meldung>{kAutoexecFehler});

    // A file that can be read but not appended to: a path below a regular file.
    spiel.zustand.Spielpfad = spiel.ordner.datei("datei", "x") + kTrenner;
    melder.meldungen.clear();
    lauf();
    EXPECT_EQ(melder.meldungen, std::vector<Meldung>{kAutoexecFehler});
}

TEST_F(Vorbereitung, FehlendeQuelleLaesstAlteKopieStehen) {
    spiel.ordner.datei("autoexec.cfg", kZeile + "\r\n");
    spiel.ordner.datei("bindalias_rtcw.cfg", "//03\r\nalte Kopie\r\n");
    std::filesystem::remove(programm.pfad("bindalias_rtcw.cfg"));
    lauf();
    // The notice about renewing comes first, then an error box naming the missing source.
    ASSERT_EQ(melder.meldungen.size(), 2u);
    EXPECT_EQ(melder.meldungen[0], kAliasNeu);
    EXPECT_NE(melder.meldungen[1].text.find(programm.pfad("bindalias_rtcw.cfg")), std::string::npos);
    EXPECT_EQ(melder.meldungen[1].symbol, Symbol::Fehler);
    EXPECT_EQ(kopie(), "//03\r\nalte Kopie\r\n");
}

// A source that does not begin with its version line is damaged (an empty
// one too): copying it would make every start copy it again, so the copy
// stays and a box names the source and the line it lacks.
TEST_F(Vorbereitung, BeschaedigteQuelleLaesstAlteKopieStehen) {
    // Damaged cases: empty, a lone line break, another version, the version line not first, and
    // the version line followed by more text.
    for (const std::string& quelle : {std::string(), std::string("\r\n"), std::string("//04\r\nset x y\r\n"),
                                      "set gren x\r\n" + kVersion + "\r\n", kVersion + " alt\r\n"}) {
        SCOPED_TRACE(quelle);
        spiel.ordner.datei("autoexec.cfg", kZeile + "\r\n");
        spiel.ordner.datei("bindalias_rtcw.cfg", "//03\r\nalte Kopie\r\n");
        programm.datei("bindalias_rtcw.cfg", quelle);
        melder.meldungen.clear();
        lauf();
        ASSERT_EQ(melder.meldungen.size(), 2u);
        EXPECT_EQ(melder.meldungen[0], kAliasNeu);
        EXPECT_EQ(melder.meldungen[1],
                  (Meldung{"Die Datei " + programm.pfad("bindalias_rtcw.cfg") + " ist besch\xE4" "digt: Sie beginnt "
                           "nicht mit ihrer Versionszeile " + std::string(kAliasversion) + ". Die Aliasdatei im "
                           "Spielordner wurde nicht ersetzt. Bitte installiere das Programm neu.",
                           "Dateifehler", Symbol::Fehler, Knoepfe::OK}));
        EXPECT_EQ(kopie(), "//03\r\nalte Kopie\r\n");
    }
}

TEST_F(Vorbereitung, NichtSchreibbareKopieWirdGemeldet) {
    spiel.ordner.datei("autoexec.cfg", kZeile + "\r\n");
    // A folder in the copy's place makes the write fail, and the second box names the copy's path.
    std::filesystem::create_directory(spiel.ordner.pfad("bindalias_rtcw.cfg"));
    lauf();
    ASSERT_EQ(melder.meldungen.size(), 2u);
    EXPECT_NE(melder.meldungen[1].text.find(spiel.ordner.pfad("bindalias_rtcw.cfg")), std::string::npos);
}

TEST(Aliaskopieren, JedesFeldWirdEineZeile) {
    TempOrdner ordner;
    const auto quelle = ordner.datei("q.cfg", kVersion + "\r\n  eingerueckt\r\na,b\r\n\"zitiert\"\r\n\r\nohne Ende");
    // Each field goes on a line of its own: leading blanks dropped, a comma splitting fields,
    // quotes removed, an empty line kept, and CRLF added after the last line.
    ASSERT_FALSE(Aliaskopieren(quelle, ordner.pfad("k.cfg")));
    EXPECT_EQ(lies(ordner.pfad("k.cfg")), kVersion + "\r\neingerueckt\r\na\r\nb\r\nzitiert\r\n\r\nohne Ende\r\n");
}

}  // namespace

// Every append of the program starts on a line of its own, whatever the file's
// last line ends with: the script block in wolfconfig_mp.cfg, the exec line in
// autoexec.cfg and the record of the program's own binds. What was appended is
// then what the game (and the record's reader) holds, and the line before it
// keeps its meaning.
#include <gtest/gtest.h>

#include <functional>

#include "core/scripthilfe.h"
#include "scripts/anhangschreiben.h"
#include "spiel/eigenebinds.h"
#include "spiel/spielbelegung.h"
#include "spiel/spielordner.h"
#include "spielkonsole.h"

namespace {

// A file of lines, each followed by its line end (the last one's may be
// missing), and the line end that an append must first put after it.
struct Fall {
    const char* name;
    std::vector<std::string> enden;  // one per line; the file's first lines are the last of the lines given
    std::string erwartet;
    bool langeLetzteZeile = false;  // the last line is a whole piece of the backward search long
};

const Fall kFaelle[] = {
    {"empty file", {}, ""},
    {"LF", {"\n", "\n"}, ""},
    {"LF, last line unended", {"\n", ""}, "\n"},
    {"CR LF", {"\r\n", "\r\n"}, ""},
    {"CR LF, last line unended", {"\r\n", ""}, "\r\n"},
    {"one line without its end", {""}, "\r\n"},
    // A CR ends a line for the game's console and for the program's reader.
    {"ends in a lone CR", {"\n", "\r"}, ""},
    {"lone CRs, last line unended", {"\r", ""}, "\r"},
    {"CR LF, then LF, last line unended", {"\r\n", "\n", ""}, "\n"},
    {"LF, then CR LF, last line unended", {"\n", "\r\n", ""}, "\r\n"},
    // The CR LF before the last line falls across two pieces of the search.
    {"CR LF before a long unended line", {"\r\n", ""}, "\r\n", true},
};

constexpr std::size_t kSuchstueck = 1 << 16;

// The file of the case from its lines: the last lines of `zeilen`, one per line end.
std::string datei(const Fall& fall, const std::vector<std::string>& zeilen, const std::string& fuellung) {
    std::string text;
    const std::size_t erste = zeilen.size() - fall.enden.size();
    for (std::size_t i = 0; i < fall.enden.size(); ++i) {
        std::string zeile = zeilen[erste + i];
        if (fall.langeLetzteZeile && i + 1 == fall.enden.size())
            zeile += fuellung + std::string(kSuchstueck - zeile.size() - fuellung.size(), 'x');
        text += zeile + fall.enden[i];
    }
    return text;
}

// The game's lines before the append: a bind and a setting.
const std::vector<std::string> kSpielzeilen = {"bind F2 \"vote no\"", "bind TAB \"+scores\"", "seta r_gamma \"1.3\""};

// What the game holds of the lines before the append, at its start.
void spielBehaeltDieZeilen(const Fall& fall, const Spielbelegung& belegung, Spielkonsole& konsole) {
    const std::size_t zeilen = fall.enden.size();
    if (zeilen >= 1) {
        EXPECT_EQ(belegung.variable("r_gamma"), "1.3");
        EXPECT_EQ(konsole.variable("r_gamma"), "1.3");
    }
    if (zeilen >= 2) {
        ASSERT_NE(belegung.belegung("TAB"), nullptr);
        EXPECT_EQ(belegung.belegung("TAB")->befehl, "+scores");
    }
    if (zeilen >= 3) {
        ASSERT_NE(belegung.belegung("F2"), nullptr);
        EXPECT_EQ(belegung.belegung("F2")->befehl, "vote no");
    }
}

TEST(Zeilenenden, ScriptblockBindetInDerEngine) {
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        Scriptordner s;
        // A comment pads the long line: the game cuts it after 1023 bytes and
        // runs the rest as commands, none of which binds a key.
        const std::string vorher = datei(fall, kSpielzeilen, " //");
        s.ordner.datei("wolfconfig_mp.cfg", vorher);
        Scriptmelder melder;
        ASSERT_TRUE(Anhangschreiben(melder, s.zustand, false, {{"c", "vstr spawtogg"}}));
        EXPECT_TRUE(melder.meldungen.empty());
        const std::string nachher = s.wolfconfig();
        EXPECT_EQ(nachher, vorher + fall.erwartet + "bind \"c\" \"vstr spawtogg\"\r\n");

        const Spielbelegung belegung = Spielbelegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch);
        ASSERT_NE(belegung.belegung("c"), nullptr);
        EXPECT_EQ(belegung.belegung("c")->befehl, "vstr spawtogg");
        Spielkonsole konsole({{"wolfconfig_mp.cfg", nachher}});
        konsole.starte();
        spielBehaeltDieZeilen(fall, belegung, konsole);
        konsole.vergiss();
        konsole.druecke("c");
        EXPECT_EQ(konsole.befehle(), std::vector<std::string>{"vstr spawtogg"});
    }
}

// The weapon scripts' block begins with an empty line, which stays one.
TEST(Zeilenenden, LeerzeileDesBlocksBleibtEineLeerzeile) {
    Scriptordner s;
    s.ordner.datei("wolfconfig_mp.cfg", "seta r_gamma \"1.3\"");
    Scriptmelder melder;
    ASSERT_TRUE(Anhangschreiben(melder, s.zustand, true, {{"k", "vstr primaertogk"}}));
    EXPECT_EQ(s.wolfconfig(), "seta r_gamma \"1.3\"\r\n\r\nbind \"k\" \"vstr primaertogk\"\r\n");
}

TEST(Zeilenenden, ExeczeileLaeuftInDerEngine) {
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        Scriptordner s;
        const std::string vorher = datei(fall, kSpielzeilen, " //");
        const std::string pfad = s.ordner.datei("autoexec.cfg", vorher);
        const std::string alias = "bind F9 \"vstr gren\"\r\n";
        s.ordner.datei("bindalias_rtcw.cfg", alias);
        ASSERT_FALSE(Autoexecergaenzen(pfad));
        const std::string nachher = lies(pfad);
        EXPECT_EQ(nachher, vorher + fall.erwartet + "\r\n" + std::string(kExeczeile) + "\r\n");

        const Spielbelegung belegung = Spielbelegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch);
        ASSERT_NE(belegung.belegung("F9"), nullptr);
        EXPECT_EQ(belegung.belegung("F9")->befehl, "vstr gren");
        Spielkonsole konsole({{"autoexec.cfg", nachher}, {"bindalias_rtcw.cfg", alias}});
        konsole.starte();
        spielBehaeltDieZeilen(fall, belegung, konsole);
    }
}

TEST(Zeilenenden, RecordVerliertKeinenBind) {
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        Scriptordner s;
        const std::string spiel = s.ordner.pfad("wolfconfig_mp.cfg");
        const std::vector<std::string> records = {spiel + "\tF2\tvstr weap", spiel + "\tg\tvstr gren",
                                                  spiel + "\th\tvstr volup"};
        const std::string vorher = datei(fall, records, "");
        const std::string pfad = (s.einstellungen.wurzel() / std::string(kEigeneBinds)).string();
        s.einstellungen.datei(std::string(kEigeneBinds), vorher);
        ASSERT_FALSE(eigeneBindsMerken(s.zustand.Einstellungsordner, {{spiel, "c", "vstr spawtogg"}}));
        EXPECT_EQ(lies(pfad), vorher + fall.erwartet + spiel + "\tc\tvstr spawtogg\r\n");

        std::vector<EigenerBind> erwartet;
        for (std::size_t i = records.size() - fall.enden.size(); i < records.size(); ++i) {
            const std::string& r = records[i];
            const std::size_t a = r.find('\t');
            const std::size_t b = r.find('\t', a + 1);
            erwartet.push_back({spiel, r.substr(a + 1, b - a - 1), r.substr(b + 1)});
        }
        if (fall.langeLetzteZeile) erwartet.back().befehl += std::string(kSuchstueck - records.back().size(), 'x');
        erwartet.push_back({spiel, "c", "vstr spawtogg"});
        EXPECT_EQ(eigeneBinds(s.zustand.Einstellungsordner), erwartet);
    }
}

}  // namespace

// The game's files run as the engine runs them at its start: which key runs
// what, and where that was set. Each case is a file as players and the game
// write them, held against what the engine does with it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>

#include "spiel/spielbelegung.h"
#include "spiel/spieltasten.h"
#include "testdateien.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Dateien = std::unordered_map<std::string, std::string>;

// The state one key is expected to have after the start: its command, the file that set it and, if
// zeile is set, the line.
struct Erwartet {
    std::string taste;
    std::optional<std::string> befehl;  // none: not bound at the start
    std::string datei = "wolfconfig_mp.cfg";
    std::uint64_t zeile = 0;            // 0: not looked at
};

// One case holds files named relative to the game folder, the keys to check, and the edition they
// are read as.
struct Fall {
    const char* name;
    Dateien dateien;
    std::vector<Erwartet> tasten;
    Spielart art = Spielart::OriginalDeutsch;
};

std::string lang(std::size_t n, char c) { return std::string(n, c); }

const std::vector<Fall>& faelle() {
    // In NulEndsTheText the length 19 is given because the literal holds a NUL, which would
    // otherwise end the string early. In LongLineIsCut, "bind a \"" (8) plus "say " (4) plus 1011
    // x make 1023 kept bytes, so a holds exactly the x's. The following Q is lost, and the rest of
    // the line runs as its own command binding b.
    static const std::vector<Fall> f = {
        {"GameWrittenFileWithCommaKeyEarly",
         {{"wolfconfig_mp.cfg", "unbindall\nbind TAB \"+scores\"\nbind , \"itemprev\"\nbind . \"itemnext\"\n"
                                "bind F1 \"vote yes\"\nseta cl_language \"2\"\n"}},
         {{",", "itemprev", "wolfconfig_mp.cfg", 3}, {"F1", "vote yes", "wolfconfig_mp.cfg", 5}}},
        {"CrLfLines",
         {{"wolfconfig_mp.cfg", "bind a \"x\"\r\nbind b \"y\"\r\n\r\nbind c z\r\n"}},
         {{"b", "y", "wolfconfig_mp.cfg", 2}, {"c", "z", "wolfconfig_mp.cfg", 4}}},
        {"LoneCrEndsALine", {{"wolfconfig_mp.cfg", "bind a x\rbind b y\r"}}, {{"b", "y", "wolfconfig_mp.cfg", 2}}},
        {"F1IsNotF10AndUnbindFrees",
         {{"wolfconfig_mp.cfg", "bind F1 \"a\"\nbind F10 \"b\"\nunbind F1\n"}},
         {{"F1", std::nullopt}, {"F10", "b"}}},
        {"NamesInAnyCase", {{"wolfconfig_mp.cfg", "BIND f1 \"x\"\nBind mouse2 y\n"}}, {{"F1", "x"}, {"MOUSE2", "y"}}},
        {"LineComments",
         {{"wolfconfig_mp.cfg", "// bind a x\nbind b \"y\" // bind c z\nbind d \"e // f\"\n"}},
         {{"a", std::nullopt}, {"b", "y"}, {"c", std::nullopt}, {"d", "e // f"}}},
        {"BlockCommentsAcrossLines",
         {{"wolfconfig_mp.cfg", "/* bind a x\nbind b y */ bind c z\nbind d \"/* q\"\n"}},
         {{"a", std::nullopt}, {"b", std::nullopt}, {"c", "z"}, {"d", "/* q"}}},
        {"UnbindallFreesEveryKey",
         {{"wolfconfig_mp.cfg", "bind a x\nbind b y\nunbindall\nbind c z\nunbind c\nbind k \"\"\n"}},
         {{"a", std::nullopt}, {"b", std::nullopt}, {"c", std::nullopt}, {"k", std::nullopt}}},
        {"NamesTheGameRefuses",
         {{"wolfconfig_mp.cfg", "bind LEFTALT x\nbind ESC y\nbind \"a b\" z\nbind F16 w\nbind WORLD_1 v\n"}},
         {{"ALT", std::nullopt}, {"ESCAPE", std::nullopt}, {"a", std::nullopt}, {"b", std::nullopt}}},
        {"HexNames", {{"wolfconfig_mp.cfg", "bind 0x61 \"weapnext\"\nbind 0x3b semi\n"}}, {{"a", "weapnext"}, {"SEMICOLON", "semi"}}},
        {"ByteAbove127IsNoKeyOfTheOriginal",
         {{"wolfconfig_mp.cfg", "bind \xb4 \"weapalt\"\nbind MOUSE3 \"+zoom\"\n"}},
         {{"MOUSE3", "+zoom"}}},
        {"ByteAbove127BindsAnotherKeyInThePort",
         {{"wolfconfig_mp.cfg", "bind MOUSE3 \"+zoom\"\nbind \"\xb4\" \"weapalt\"\nbind \"\xfc\" u\nbind \xe4 x\n"}},
         {{"MOUSE3", "weapalt"}, {"WORLD_19", "u"}},
         Spielart::Port},
        {"NulEndsTheText", {{"wolfconfig_mp.cfg", std::string("bind a x\n\0bind b y\n", 19)}}, {{"a", "x"}, {"b", std::nullopt}}},
        {"SemicolonsAndQuotes",
         {{"wolfconfig_mp.cfg", "bind a weapnext; bind b weapprev\nbind c \"say x; y\"\nbind d say hello  there\n"}},
         {{"a", "weapnext", "wolfconfig_mp.cfg", 1}, {"b", "weapprev", "wolfconfig_mp.cfg", 1}, {"c", "say x; y"},
          {"d", "say hello there"}}},
        {"CommentAfterABindHidesTheNextCommand",
         {{"wolfconfig_mp.cfg", "bind a \"weapalt\" // old; bind b \"weapprev\"\n"}},
         {{"a", "weapalt"}, {"b", std::nullopt}}},
        {"BindThroughSetAndVstr",
         {{"wolfconfig_mp.cfg", "set b1 \"bind q weapnext\"\nvstr b1\nseta zwei \"bind w x; bind e y\"\nvstr ZWEI\n"}},
         {{"q", "weapnext", "wolfconfig_mp.cfg", 2}, {"w", "x", "wolfconfig_mp.cfg", 4}, {"e", "y", "wolfconfig_mp.cfg", 4}}},
        {"AutoexecRunsLastAndWins",
         {{"wolfconfig_mp.cfg", "bind a \"vstr weap\"\nbind b keep\n"},
          {"autoexec.cfg", "bind a \"say mine\"\nexec mehr\n"},
          {"mehr.cfg", "\n\nbind c \"from mehr\"\n"}},
         {{"a", "say mine", "autoexec.cfg", 1}, {"b", "keep"}, {"c", "from mehr", "mehr.cfg", 3}}},
        {"ExecRunsBeforeTheRestOfItsLine",
         {{"wolfconfig_mp.cfg", "exec m.cfg; bind a late\nbind b early; exec n.cfg\n"},
          {"m.cfg", "bind a early"},
          {"n.cfg", "bind b inner"}},
         {{"a", "late"}, {"b", "inner", "n.cfg", 1}}},
        {"ExecStaysInTheGameFolder",
         {{"wolfconfig_mp.cfg", "exec ../x.cfg\nexec /x.cfg\n"}, {"../x.cfg", "bind a x"}, {"/x.cfg", "bind b y"}},
         {{"a", std::nullopt}, {"b", std::nullopt}}},
        {"UnclosedBlockCommentSwallowsAutoexec",
         {{"wolfconfig_mp.cfg", "bind a x\n/* switched off\nbind c z\n"}, {"autoexec.cfg", "bind b y\n"}},
         {{"a", "x"}, {"b", std::nullopt}, {"c", std::nullopt}}},
        {"VstrLoopStops",
         {{"wolfconfig_mp.cfg", "set l \"vstr l\"\nvstr l\nbind a x\n"}, {"autoexec.cfg", "exec autoexec\nbind b y\n"}},
         {{"a", "x"}, {"b", "y", "autoexec.cfg", 2}}},
        {"LongLineIsCutAndItsRestRuns",
         {{"wolfconfig_mp.cfg", "bind a \"say " + lang(1011, 'x') + "Q;bind b cut\"\nbind c next\n"}},
         {{"a", "say " + lang(1011, 'x')}, {"b", "cut "}, {"c", "next"}}},
        {"RestOfACutLineRunsAsACommand",
         {{"wolfconfig_mp.cfg", "bind a \"" + lang(1014, ' ') + "\" ;bind b cut\n"}},
         {{"b", "cut"}}},
    };
    return f;
}

class Startbelegung : public ::testing::TestWithParam<Fall> {};

TEST_P(Startbelegung, KeysAsTheGameHoldsThem) {
    const Fall& fall = GetParam();
    // Reads the in-memory files as the given edition; no disk is involved.
    const Spielbelegung belegung = Spielbelegunglesen(fall.dateien, fall.art);
    for (const Erwartet& e : fall.tasten) {
        SCOPED_TRACE("key " + e.taste);
        // belegung gives null for a key that is not bound at the end of the start.
        const Tastenbelegung* b = belegung.belegung(e.taste);
        if (!e.befehl) {
            // On failure this prints the command the key unexpectedly holds.
            EXPECT_EQ(b, nullptr) << (b ? b->befehl : "");
            continue;
        }
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->befehl, *e.befehl);
        // The file is compared for every bound key, and the default is wolfconfig_mp.cfg.
        EXPECT_EQ(b->ort.datei, e.datei);
        // A zeile of 0 skips the line check.
        if (e.zeile) {
            EXPECT_EQ(b->ort.zeile, e.zeile);
        }
    }
}

// Each Fall becomes one test, named after its name field.
INSTANTIATE_TEST_SUITE_P(Spiel, Startbelegung, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Startbelegung, PlaceNamesTheCommandsBytesAndWhatItOverrides) {
    const std::string wolf = "bind a \"weapnext\"; bind b \"weapprev\"\r\nbind a \"weapalt\" // old\r\n";
    const Spielbelegung belegung = Spielbelegunglesen(Dateien{{"wolfconfig_mp.cfg", wolf}, {"autoexec.cfg", "unbind b\n"}},
                                                      Spielart::OriginalEnglisch);
    const Tastenbelegung* a = belegung.belegung("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(wolf.substr(a->ort.anfang, a->ort.ende - a->ort.anfang), "bind a \"weapalt\" // old");
    EXPECT_EQ(a->zeile, "bind a \"weapalt\" // old");
    EXPECT_EQ(a->ort.zeile, 2u);
    ASSERT_EQ(a->frueher.size(), 1u);
    EXPECT_EQ(wolf.substr(a->frueher[0].ort.anfang, a->frueher[0].ort.ende - a->frueher[0].ort.anfang),
              "bind a \"weapnext\"");
    // autoexec.cfg runs after wolfconfig_mp.cfg, so its unbind leaves b free.
    EXPECT_EQ(belegung.belegung("b"), nullptr);
    EXPECT_EQ(a->name, "a");
}

TEST(Startbelegung, VariablesAndTheLanguageOfTheGame) {
    const Spielbelegung belegung = Spielbelegunglesen(
        Dateien{{"wolfconfig_mp.cfg", "seta cl_language \"2\"\nseta cl_consoleKeys \"~ ` 0x5e\"\n"}},
        Spielart::Port);
    // Variable names match in any case.
    EXPECT_EQ(belegung.variable("CL_LANGUAGE"), "2");
    // cl_consoleKeys holds names separated by blanks. Each one becomes a character code, a 0xNN
    // name included, so three names give three codes.
    EXPECT_EQ(Konsolentasten(belegung), (std::vector<int>{'~', '`', '^'}));
    const Spielbelegung ohne = Spielbelegunglesen(Dateien{}, Spielart::Port);
    // With no file at all the port uses a list of four codes, and an empty file set is no error.
    EXPECT_EQ(Konsolentasten(ohne), (std::vector<int>{'~', '`', 0x7e, 0x60}));
    EXPECT_FALSE(ohne.fehler);
}

// Thousands of variables in any case, one set again and again with ever
// longer texts, then every third of the others set again to a longer text:
// every name finds its own text, through the table's growth and the store's
// repacking, and vstr runs the latest.
TEST(Startbelegung, ManyVariablesKeepTheirTexts) {
    std::string wolf;
    for (int i = 0; i < 3000; ++i) wolf += "seta Var" + std::to_string(i) + " \"" + std::to_string(i) + "\"\n";
    // lang is set 300 times, the i-th time to 3 × i x's, ending at 900.
    for (int i = 1; i <= 300; ++i) wolf += "set lang \"bind k " + lang(static_cast<std::size_t>(i) * 3, 'x') + "\"\n";
    for (int i = 0; i < 3000; i += 3) wolf += "seta var" + std::to_string(i) + " \"" + std::to_string(i) + " neu\"\n";
    wolf += "set VAR7 \"bind j y\"\nvstr var7\nvstr LANG\n";
    const Spielbelegung belegung = Spielbelegunglesen(Dateien{{"wolfconfig_mp.cfg", wolf}}, Spielart::OriginalDeutsch);
    // alle() finds "var1" although the file only wrote "Var1", so its keys do not keep the file's
    // case.
    const auto alle = belegung.variablen.alle();
    for (int i = 0; i < 3000; ++i) {
        if (i == 7) continue;
        // For example, i = 6 expects "6 neu" and i = 8 expects "8". Key 7 is skipped because VAR7
        // was set last to a bind text.
        const std::string text = std::to_string(i) + (i % 3 ? "" : " neu");
        EXPECT_EQ(belegung.variable("VAR" + std::to_string(i)), text) << i;
        EXPECT_EQ(alle.at("var" + std::to_string(i)), text) << i;
    }
    EXPECT_EQ(belegung.variable("var7"), "bind j y");
    EXPECT_EQ(belegung.variablen.alle().size(), 3002u);  // with lang and the port's console keys
    ASSERT_NE(belegung.belegung("k"), nullptr);
    // 300 × 3 = 900 x's: the last set of lang won, and vstr LANG bound k to it.
    EXPECT_EQ(belegung.belegung("k")->befehl, lang(900, 'x'));
    // j is bound only through vstr var7, which ran the text VAR7 held.
    ASSERT_NE(belegung.belegung("j"), nullptr);
}

// Reads from disk: "exec sub/more" finds sub/more.cfg, and the place is kept relative to the game
// folder with a forward slash.
TEST(Startbelegung, ReadsTheGameFolder) {
    TempOrdner ordner;
    ordner.datei("wolfconfig_mp.cfg", "bind a x\n");
    ordner.datei("autoexec.cfg", "exec sub/more\n");
    std::filesystem::create_directories(ordner.wurzel() / "sub");
    ordner.datei("sub/more.cfg", "bind b y\n");
    const Spielbelegung belegung = Spielbelegunglesen(ordner.spielpfad(), Spielart::OriginalDeutsch);
    ASSERT_NE(belegung.belegung("b"), nullptr);
    EXPECT_EQ(belegung.belegung("b")->ort.datei, "sub/more.cfg");
    EXPECT_EQ(belegung.belegung("a")->befehl, "x");
}

// A file of the start that exists and cannot be read (a folder, a pipe, a
// file without read permission) is left out, as the game leaves it out, and
// named with its reason, each once; a missing file is no fault. Reading never
// waits for a pipe's writer.
TEST(Startbelegung, NamesTheFilesOfTheStartItCannotRead) {
    namespace fs = std::filesystem;
    TempOrdner ordner;
    ordner.datei("wolfconfig_mp.cfg", "bind a x\n");
    // autoexec.cfg is a folder: it is skipped and named, but wolfconfig_mp.cfg still counts and
    // there is no fault.
    fs::create_directories(nativerPfad(ordner.pfad("autoexec.cfg")));
    const Spielbelegung ohneAutoexec = Spielbelegunglesen(ordner.spielpfad(), Spielart::OriginalDeutsch);
    EXPECT_FALSE(ohneAutoexec.fehler);
    ASSERT_NE(ohneAutoexec.belegung("a"), nullptr);
    ASSERT_EQ(ohneAutoexec.unlesbar.size(), 1u);
    EXPECT_EQ(ohneAutoexec.unlesbar[0].pfad, ordner.pfad("autoexec.cfg"));
    EXPECT_EQ(ohneAutoexec.unlesbar[0].art, Dateifehler::Art::Ordner);

    fs::remove(nativerPfad(ordner.pfad("autoexec.cfg")));
    // ordner and ordner.cfg name the same folder, rohr appears twice and fehlt does not exist.
    // Each unreadable file is expected once, in the order first met, and fehlt not at all.
    ordner.datei("autoexec.cfg", "exec ordner\nexec rohr\nexec fehlt\nexec geheim\nexec ordner.cfg\nexec rohr\nbind b y\n");
    fs::create_directories(nativerPfad(ordner.pfad("ordner.cfg")));
    std::vector<std::string> erwartet = {ordner.pfad("ordner.cfg")};
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(ordner.pfad("rohr.cfg").c_str(), 0644), 0);
    erwartet.push_back(ordner.pfad("rohr.cfg"));
#endif
    // Root reads a file without read permission, and so does Windows: there
    // the file is read (tests/nutzer runs this as an ordinary user).
    const std::string geheim = ordner.datei("geheim.cfg", "bind g z\n");
    // Whether this account can still open the file decides whether it is expected among the
    // unreadable files.
    fs::permissions(nativerPfad(geheim), fs::perms::none);
    const bool geheimLesbar = std::ifstream(nativerPfad(geheim)).is_open();
    if (!geheimLesbar) erwartet.push_back(geheim);

    // The read runs on another thread so that a read blocked on the pipe shows up as a timeout
    // instead of hanging the test.
    auto lesen = std::async(std::launch::async, [&ordner] {
        return Spielbelegunglesen(ordner.spielpfad(), Spielart::OriginalDeutsch);
    });
    // The future from std::async waits in its destructor for the task. A stuck reader must
    // therefore be freed by opening the pipe's write end before FAIL leaves the test.
    if (lesen.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#ifndef _WIN32
        ::close(::open(ordner.pfad("rohr.cfg").c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader go
#endif
        FAIL() << "reading waited for the pipe";
    }
    const Spielbelegung belegung = lesen.get();
    fs::permissions(nativerPfad(geheim), fs::perms::owner_all);
    EXPECT_FALSE(belegung.fehler);
    ASSERT_NE(belegung.belegung("a"), nullptr);
    ASSERT_NE(belegung.belegung("b"), nullptr);
    // g is bound exactly when the unreadable-looking file could in fact be read.
    EXPECT_EQ(belegung.belegung("g") != nullptr, geheimLesbar);
    std::vector<std::string> genannt;
    for (const Dateifehler& f : belegung.unlesbar) {
        genannt.push_back(f.pfad);
        EXPECT_FALSE(f.grund.empty()) << f.pfad;
    }
    // The order of unlesbar follows the order of the exec lines.
    EXPECT_EQ(genannt, erwartet);
#ifndef _WIN32
    ASSERT_GE(belegung.unlesbar.size(), 2u);
    // The pipe, second in the list, is named with kKeineDatei as its reason.
    EXPECT_EQ(belegung.unlesbar[1].grund, kKeineDatei);
#endif
}

struct Namensfall {
    Spielart art;
    std::string name;
    // When set, the name the game writes back for the key.
    std::optional<std::string> geschrieben;  // as the game writes the key; none: refused
};

TEST(Spieltasten, NamesAsTheGameReadsAndWritesThem) {
    // "0x61" and "A" both read as the key written "a", while "0X61" (capital X) and "0x6" (one
    // digit) are refused. The port writes the quote character back as "0x22".
    const Namensfall faelle[] = {
        {Spielart::OriginalDeutsch, "A", "a"},
        {Spielart::OriginalDeutsch, ";", "SEMICOLON"},
        {Spielart::OriginalDeutsch, "semicolon", "SEMICOLON"},
        {Spielart::OriginalDeutsch, " ", "SPACE"},
        {Spielart::OriginalDeutsch, "kp_pgdn", "KP_PGDN"},
        {Spielart::OriginalDeutsch, "0x61", "a"},
        {Spielart::OriginalDeutsch, "0X61", std::nullopt},
        {Spielart::OriginalDeutsch, "0x6", std::nullopt},
        {Spielart::OriginalDeutsch, "ESC", std::nullopt},
        {Spielart::OriginalDeutsch, "F6x", std::nullopt},
        {Spielart::OriginalDeutsch, "PRINT", std::nullopt},
        {Spielart::OriginalDeutsch, "WORLD_47", std::nullopt},
        {Spielart::OriginalDeutsch, "\xfc", std::nullopt},
        {Spielart::Port, "\xfc", "WORLD_19"},
        {Spielart::Port, "\xe4", "AUX12"},
        {Spielart::Port, "\xdf", "AUX7"},
        {Spielart::Port, "\xb4", "MOUSE3"},
        {Spielart::Port, "world_47", "WORLD_47"},
        {Spielart::Port, "PRINT", "PRINT"},
        {Spielart::Port, "scrollock", "SCROLLOCK"},
        {Spielart::Port, "WINDOWS", "WINDOWS"},
        {Spielart::Port, "MENU", "MENU"},
        {Spielart::Port, "\"", "0x22"},
    };
    for (const Namensfall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Spieltaste reads a typed name for the edition, and Spieltastenname writes the key back
        // as that edition does.
        const auto taste = Spieltaste(f.art, f.name);
        ASSERT_EQ(taste.has_value(), f.geschrieben.has_value());
        if (taste) {
            EXPECT_EQ(Spieltastenname(f.art, *taste), *f.geschrieben);
        }
    }
}

}  // namespace

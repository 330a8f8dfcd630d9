// The search for a bind line of a key among the fields of wolfconfig_mp.cfg:
// the plain function over fields, and the streaming search over pieces and files.
#include <gtest/gtest.h>

#include <random>

#include "grund/textdatei.h"
#include "capture/bindsuche.h"
#include "testdateien.h"

namespace {

using Felder = std::vector<std::string>;
using Ergebnis = std::optional<std::string>;

// One table case. was names the case in failure output, taste is the key searched for, and felder
// are the fields in file order. In erwartet, nullopt means no line was found, while an empty
// string is a separate outcome: the deciding field holds the text but no line feed follows it, as
// in the CR LF and comma cases.
struct Fall {
    const char* was;
    std::string taste;
    Felder felder;
    Ergebnis erwartet;
};

// Placed both before and after a match, these 40000 characters put the found line past offset
// 32767 and leave more text behind it.
const std::string kLang(40000, 'x');

// Both the plain function and the streaming search at every piece size must give these results.
// For example, "bind F1" is a prefix of "bind F10", so the F10 line comes back, and in "unbind
// F1\nbind F2 ..." the line feed directly after the search text does not end the result, so the
// next one does.
const Fall kFaelle[] = {
    {"no bind line", "F1", {"seta name \"F1\"\n"}, std::nullopt},
    {"no fields", "F1", {}, std::nullopt},
    {"game lines in one field", "F1", {"bind MOUSE1 \"+attack\"\nbind F1 \"vote yes\"\nbind F2 \"vote no\"\n"},
     "bind F1 \"vote yes\"\n"},
    {"program line ended by CR LF", "F1", {"seta a \"1\"\n", "bind \"F1\" \"vstr x\""}, ""},
    {"a comma ends the field", "k", {"bind k \"say_team Medic", "hier!\"\n"}, ""},
    {"F1 in the line of F10", "F1", {"bind F10 \"a\"\nbind F1 \"b\"\n"}, "bind F10 \"a\"\n"},
    {"F1 in an unbind line", "F1", {"unbind F1 \nbind F1 \"b\"\n"}, "bind F1 \n"},
    // The game reads names in either case; the quoted form is closed by its
    // quote, the bare one would find SPACE for s, and the game writes it as we name keys.
    {"a quoted name in other case", "F1", {"bind \"f1\" \"a\"\n"}, "bind \"f1\" \"a\"\n"},
    {"a quoted letter in upper case", "a", {"bind \"A\" \"b\"\n"}, "bind \"A\" \"b\"\n"},
    {"the command in other case", "KP_END", {"BIND \"kp_end\" \"c\"\n"}, "BIND \"kp_end\" \"c\"\n"},
    {"a bare name only as the game writes it", "s", {"bind SPACE \"+moveup\"\nbind S \"x\"\n"}, std::nullopt},
    {"the game's semicolon key", "SEMICOLON", {"bind SEMICOLON \"d\"\n"}, "bind SEMICOLON \"d\"\n"},
    {"umlaut bytes count exactly", "WORLD_47", {"bind \"world_4\" \"e\"\nbind \xFC \"f\"\n"}, std::nullopt},
    {"quoted form wins in its field", "F1", {"bind F1 \"a\"\nbind \"F1\" \"b\"\n"}, "bind \"F1\" \"b\"\n"},
    {"the first field with either form decides", "F1", {"bind F1 \"a\"\n", "bind \"F1\" \"b\"\n"},
     "bind F1 \"a\"\n"},
    {"no line feed in the deciding field", "F1", {"x bind F1", "\nbind F1 \"b\"\n"}, ""},
    {"line feed right after the search text skipped", "F1", {"unbind F1\nbind F2 \"b\"\n"},
     "bind F1\nbind F2 \"b\"\n"},
    {"line feed two past the search text ends", "F1", {"bind F1x\nmehr\n"}, "bind F1x\n"},
    {"search text at the very end", "F1", {"bind F1"}, ""},
    {"a match far beyond 32767 characters", "F1", {kLang + "bind F1 \"weit\"\n" + kLang},
     "bind F1 \"weit\"\n"},
    {"the key nichts", "nichts", {"bind MOUSE1 \"+attack\"\n"}, std::nullopt},
};

TEST(Bindsuche, UeberFelder) {
    // Streaming after the word names the failing case.
    for (const Fall& f : kFaelle) EXPECT_EQ(Bindsuche(f.taste, f.felder), f.erwartet) << f.was;
}

TEST(Bindsuche, Suchtexte) {
    // The quoted and bare forms are searched side by side, and inside one field the quoted form
    // wins, as a table case shows.
    const Suchtexte t = suchtexte("F1");
    EXPECT_EQ(t.zitiert, "bind \"F1\"");
    EXPECT_EQ(t.schlicht, "bind F1");
}

// Feeds every field to the streaming search in pieces of the given size.
Ergebnis stueckweise(const std::string& taste, const Felder& felder, std::size_t groesse) {
    // One searcher per call, because its state carries across pieces and across fields.
    Bindsucher sucher(taste);
    for (const std::string& feld : felder) {
        // substr clamps the last piece: a 10-character field in pieces of 3 arrives as 3, 3, 3 and
        // 1. An empty field sends no piece at all.
        for (std::size_t i = 0; i < feld.size(); i += groesse) sucher.stueck(std::string_view(feld).substr(i, groesse));
        // feldende is asked after every field, empty ones too, and the first field that yields a
        // result decides, as in the whole-field function.
        if (auto ergebnis = sucher.feldende()) return ergebnis;
    }
    return std::nullopt;
}

TEST(Bindsucher, GleichesErgebnisInJederStueckgroesse) {
    // Sizes 8, 9 and 10 straddle the 9 characters of bind "F1", and 1 cuts every search text
    // apart. The largest size takes even the kLang fields in one piece.
    for (const Fall& f : kFaelle)
        for (std::size_t groesse : {1, 2, 3, 5, 8, 9, 10, 64, 1 << 20})
            EXPECT_EQ(stueckweise(f.taste, f.felder, groesse), f.erwartet) << f.was << ", pieces of " << groesse;
}

// Random fields from the parts that matter: both forms, near misses, line
// feeds, blanks and quotes, cut into pieces at random places.
TEST(Bindsucher, GleichesErgebnisWieUeberGanzeFelder) {
    // The near misses join across part boundaries: "bin" followed by "d F1" gives the bare form,
    // and "bind \"F1" is an unclosed quoted form.
    const char* const teile[] = {"bind ", "bind F1", "bind \"F1\"", "bind \"F1", "F1", "F10", "\n", "\n\n", "x",
                                 " ",     "\"",      "bind f1",     "bin",      "d F1", "\"\n", "bind \"f1\""};
    // A fixed seed keeps every failing round reproducible.
    std::mt19937 zufall(20240611);
    for (int runde = 0; runde < 4000; ++runde) {
        // One to three fields of 0 to 11 parts each, so empty fields occur.
        Felder felder(1 + zufall() % 3);
        for (std::string& feld : felder)
            for (unsigned n = zufall() % 12; n > 0; --n) feld += teile[zufall() % std::size(teile)];
        // The whole-field function gives the reference that the streaming result must equal.
        const Ergebnis erwartet = Bindsuche("F1", felder);

        Bindsucher sucher("F1");
        Ergebnis ergebnis;
        for (const std::string& feld : felder) {
            for (std::size_t i = 0; i < feld.size();) {
                // Piece lengths of 1 to 7 are shorter than either search text, so most matches
                // arrive split.
                const std::size_t n = 1 + zufall() % 7;
                sucher.stueck(std::string_view(feld).substr(i, n));
                i += n;
            }
            // The double parentheses make the assignment the condition, so the loop stops at the
            // first deciding field, as stueckweise does.
            if ((ergebnis = sucher.feldende())) break;
        }
        // ASSERT ends the test at the first wrong round and prints its fields.
        ASSERT_EQ(ergebnis, erwartet) << ::testing::PrintToString(felder);
    }
}

TEST(Bindsucher, BehaeltHoechstensDieAnzeigegrenze) {
    // The line is three times kAnzeigegrenze long, so only its first kAnzeigegrenze characters may
    // be kept, even though it arrives over several 4096-byte pieces.
    const std::string zeile = "bind F1 \"" + std::string(3 * kAnzeigegrenze, 'y') + "\"\n";
    const Ergebnis ergebnis = stueckweise("F1", {"x\n" + zeile + "z\n"}, 4096);
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(*ergebnis, zeile.substr(0, kAnzeigegrenze));
}

// Every field of the file, read by the rules of every reader.
Felder alleFelder(const std::string& pfad) {
    // Collects every field of the file so that the plain function sees the same fields as the file
    // search.
    Lesedatei datei(pfad);
    Felder felder;
    while (!datei.amEnde()) felder.push_back(*datei.Feldlesen());
    return felder;
}

Ergebnis inDatei(const std::string& taste, const std::string& pfad) {
    Lesedatei datei(pfad);
    // The overload taking the open file searches it directly.
    return Bindsuche(taste, datei);
}

const std::string kSpieldatei = std::string(QUORVEL_FIXTURES) + "/capture/wolfconfig_mp.cfg";
// The same game file with a further line appended.
const std::string kAngehaengt = std::string(QUORVEL_FIXTURES) + "/capture/angehaengt/wolfconfig_mp.cfg";

TEST(BindsucheInDatei, DateiDesSpiels) {
    const struct {
        std::string taste;
        Ergebnis erwartet;
    } faelle[] = {
        {"a", "bind a \"+moveleft\"\n"},
        {"F1", "bind F1 \"vote yes\"\n"},
        {"MOUSE1", "bind MOUSE1 \"+attack\"\n"},
        {"+", "bind + \"sizeup\"\n"},
        {"k", ""},  // its line holds a comma
        {"s", "bind s \"+back\"\n"},
        {"f1", std::nullopt},
        {"F3", std::nullopt},
    };
    // Each key goes through both the file search and the whole-field function, and both must match
    // the fixed result.
    for (const auto& f : faelle) {
        EXPECT_EQ(inDatei(f.taste, kSpieldatei), f.erwartet) << f.taste;
        EXPECT_EQ(Bindsuche(f.taste, alleFelder(kSpieldatei)), f.erwartet) << f.taste;
    }
}

TEST(BindsucheInDatei, ZeileDesProgrammsGibtLeeresErgebnis) {
    // F5 is found only in the appended line, and its result is the empty string, not nullopt.
    EXPECT_EQ(inDatei("F5", kAngehaengt), Ergebnis(""));
    EXPECT_EQ(inDatei("F2", kAngehaengt), Ergebnis("bind F2 \"vote no\"\n"));
}

TEST(BindsucheInDatei, KommaWirdNieGefunden) {
    TempOrdner ordner;
    // Neither the bare nor the quoted comma form may be found, and a comma ends a field.
    const std::string pfad = ordner.datei("wolfconfig_mp.cfg", "bind , \"a\"\nbind \",\" \"b\"\r\n");
    EXPECT_EQ(inDatei(",", pfad), std::nullopt);
}

TEST(BindsucheInDatei, LeereDatei) {
    TempOrdner ordner;
    EXPECT_EQ(inDatei("F1", ordner.datei("wolfconfig_mp.cfg", "")), std::nullopt);
}

// Files far larger than the read buffer, with fields and matches across its
// ends: the file is read once, and the result is the one over whole fields.
TEST(BindsucheInDatei, GrosseDateienWieUeberGanzeFelder) {
    // Commas, CR LF and quotes cut fields and lines at random places, and the 30000-character
    // filler pushes them across read-buffer ends.
    const char* const teile[] = {"seta cg_drawGun \"1\"\n", "bind MOUSE1 \"+attack\"\n", "bind F10 \"x\"\n", ",",
                                 "\r\n", "\"", "  "};
    const std::string fuellung(30000, 'w');
    std::mt19937 zufall(7);
    TempOrdner ordner;
    for (int runde = 0; runde < 12; ++runde) {
        std::string inhalt;
        while (inhalt.size() < 200000)
            inhalt += zufall() % 50 == 0 ? fuellung : std::string(teile[zufall() % std::size(teile)]);
        const char* const enden[] = {"bind F1 \"da\"\n", "bind \"F1\" \"hier\"\r\n", "bind F1\n\n", "unbind F1"};
        // The four endings cycle by round and are inserted at a random offset, possibly inside
        // another part. "unbind F1" carries no line feed of its own.
        inhalt.insert(zufall() % inhalt.size(), enden[runde % 4]);
        const std::string pfad = ordner.datei("wolfconfig_mp.cfg", inhalt);
        // There is no fixed expectation here, only agreement between the two paths.
        EXPECT_EQ(inDatei("F1", pfad), Bindsuche("F1", alleFelder(pfad))) << runde;
    }
}

TEST(BindsucheInDatei, TrefferWeitHinterDemLesepuffer) {
    TempOrdner ordner;
    std::string inhalt;
    while (inhalt.size() < 3'000'000) inhalt += "seta cg_drawGun \"1\"\n";
    inhalt += "bind F1 \"vote yes\"\n";
    EXPECT_EQ(inDatei("F1", ordner.datei("wolfconfig_mp.cfg", inhalt)), Ergebnis("bind F1 \"vote yes\"\n"));
}

}  // namespace

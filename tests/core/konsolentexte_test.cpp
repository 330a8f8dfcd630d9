// Every box of every script generation against texts the game's console
// cannot hold: the box names the box and the character, and nothing is
// written. Whatever a box does take, the console model shows doing what the
// caption promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "scripthilfe.h"
#include "scripts/chatgenerator.h"
#include "scripts/chatbefehl.h"
#include "scripts/namensdateien.h"
#include "scripts/namensscriptschreiben.h"
#include "scripts/radiogenerator.h"
#include "scripts/scriptanhang.h"
#include "scripts/scriptgenerator.h"
#include "spielkonsole.h"

namespace {

using Erzeugung = std::function<Geschrieben(Meldungsgeber&, const Programmzustand&, const Eingabe&)>;

// One box of one generation; every other input is good.
struct Box {
    std::string name;  // how the box is named in the message
    Feldart art;
    Erzeugung erzeuge;  // runs the generation with the text in this box
};

Erzeugung chattext() {
    return [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
        return Chatgenerator(m, kKeinSpiel, z, t, true, eingabe("k"));
    };
}

Erzeugung name(std::size_t nummer) {
    return [nummer](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
        std::array<Eingabe, 5> namen = {eingabe("A"), eingabe("B"), eingabe("C"), eingabe("D"), eingabe("E")};
        namen[nummer - 1] = t;
        return Namensscriptschreiben(m, kKeinSpiel, z, 5, namen, eingabe("F5"), eingabe("F6"));
    };
}

const Box kBoxen[] = {
    {"L76", Feldart::Text, chattext()},
    {"L31", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         return Chatgenerator(m, kKeinSpiel, z, eingabe("Hallo"), false, t);
     }},
    {"L31", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) { return Radiogenerator(m, kKeinSpiel, z, t, 4); }},
    {"L31", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         return Scriptgenerator(m, kKeinSpiel, z, {true, true, {31}}, {t}, {"vstr gren"});
     }},
    {"L62", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         return Scriptgenerator(m, kKeinSpiel, z, {true, false, {62, 63}}, {t, eingabe("l")}, {"vstr volup", "vstr voldown"});
     }},
    {"L35", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         return Scriptgenerator(m, kKeinSpiel, z, {true, false, {34, 35}}, {eingabe("k"), t}, {"vstr charactog", "vstr weap"});
     }},
    {"Name 1", Feldart::Text, name(1)},
    {"Name 2", Feldart::Text, name(2)},
    {"Name 3", Feldart::Text, name(3)},
    {"Name 4", Feldart::Text, name(4)},
    {"Name 5", Feldart::Text, name(5)},
    {"L68", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         return Namensscriptschreiben(m, kKeinSpiel, z, 2, {eingabe("A"), eingabe("B")}, t, eingabe("F6"));
     }},
    {"L69", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         return Namensscriptschreiben(m, kKeinSpiel, z, 2, {eingabe("A"), eingabe("B")}, eingabe("F5"), t);
     }},
};

struct Feindlich {
    Eingabe text;
    Zeichenfehler fehler;
    bool auchInTasten;  // a key box refuses it too
};

TEST(Konsolentexte, JedeBoxWeistAbWasDieKonsoleDortNichtHaelt) {
    const Feindlich texte[] = {
        {eingabe("eins\r\nzwei"), {Zeichenart::Steuerzeichen, '\r'}, true},
        {eingabe("Bravo\n"), {Zeichenart::Steuerzeichen, '\n'}, true},
        {eingabe("a\tb"), {Zeichenart::Steuerzeichen, '\t'}, true},
        {eingabe("\x01"), {Zeichenart::Steuerzeichen, 0x01}, true},
        {eingabe("x\x7F"), {Zeichenart::Steuerzeichen, 0x7F}, true},
        {eingabe("Bra\"vo"), {Zeichenart::Anfuehrungszeichen, '"'}, true},
        {{"", U'\x1F600'}, {Zeichenart::Zeichensatz, U'\x1F600'}, true},
        {eingabe("Hallo; Leute"), {Zeichenart::Semikolon, ';'}, false},
        {eingabe("http://clan.de"), {Zeichenart::Kommentar, '/'}, false},
    };
    for (const Box& box : kBoxen) {
        for (const Feindlich& text : texte) {
            if (box.art == Feldart::Taste && !text.auchInTasten) continue;
            SCOPED_TRACE(box.name + " / " + text.text.bytes);
            Scriptordner s;
            s.ordner.datei("wolfconfig_mp.cfg", "alt\r\n");
            Scriptmelder melder{IDYES};
            EXPECT_FALSE(box.erzeuge(melder, s.zustand, text.text));
            ASSERT_EQ(melder.meldungen.size(), 2u);
            EXPECT_EQ(melder.meldungen[0].knoepfe, Knoepfe::JaNein);
            EXPECT_EQ(melder.meldungen[1], feldzeichenMeldung(box.name, text.fehler, "Deutsch.txt"));
            EXPECT_EQ(s.wolfconfig(), "alt\r\n");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.ordner.wurzel()), {}), 1);
        }
    }
}

TEST(Konsolentexte, NamensfeldAufEnglischUndErsteBoxZuerst) {
    Scriptordner s;
    s.zustand.Catalogdatei = "Englisch.txt";
    Scriptmelder melder{IDYES};
    EXPECT_FALSE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 3, {eingabe("A"), eingabe("B"), eingabe("C;"), eingabe("D")},
                                       eingabe("\""), eingabe("F6")));
    ASSERT_EQ(melder.meldungen.size(), 2u);
    EXPECT_EQ(melder.meldungen[1], feldzeichenMeldung("name 3", {Zeichenart::Semikolon, ';'}, "Englisch.txt"));
}

// The files of one generation, as the program writes them, run in the console
// after the game's start; then the keys are pressed. What the console ran.
std::vector<std::string> imSpiel(Spielkonsole::Dateien dateien, const std::vector<std::string>& tasten) {
    Spielkonsole konsole(std::move(dateien));
    konsole.ausfuehren("exec wolfconfig_mp.cfg\nexec bindnam.cfg");
    konsole.vergiss();
    for (const std::string& taste : tasten) konsole.druecke(taste);
    return konsole.befehle();
}

std::string zeilen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen) text += zeile + "\r\n";
    return text;
}

// A box kind: what the console runs for a text that the box took, and what
// the caption promises it runs.
struct Probe {
    const char* name;
    Feldart art;
    std::function<std::vector<std::string>(const std::string&)> imSpiel;
    std::function<std::vector<std::string>(const std::string&)> versprochen;
};

const Probe kProben[] = {
    {"chat line", Feldart::Text,
     [](const std::string& text) {
         return imSpiel({{"wolfconfig_mp.cfg", Scriptanhang(false, {{"k", Chatbefehl(text, true)}})}}, {"k"});
     },
     [](const std::string& text) { return std::vector<std::string>{"say " + text}; }},
    {"name", Feldart::Text,
     [](const std::string& text) {
         const Namensskript skript = Namensdateien({text, "Bravo"});
         Spielkonsole::Dateien dateien = {
             {"wolfconfig_mp.cfg", Scriptanhang(true, {{"F5", "vstr nametg"}, {"F6", "vstr OK"}})},
             {"bindnam.cfg", zeilen(skript.bindnam)}};
         for (const Namensdatei& datei : skript.namensdateien) dateien[datei.name] = zeilen({datei.zeile});
         return imSpiel(dateien, {"F5", "F6"});
     },
     [](const std::string& text) {
         return std::vector<std::string>{"echo Namechange to ^3" + text + "^1 ?", "name " + text};
     }},
    {"key", Feldart::Taste,
     [](const std::string& text) {
         return imSpiel({{"wolfconfig_mp.cfg", Scriptanhang(false, {{text, "vstr gren"}})}}, {text});
     },
     [](const std::string&) { return std::vector<std::string>{"vstr gren"}; }},
};

// Every byte between two letters, and two slashes: either the box refuses the
// text, or the console does with it exactly what the caption promises. The
// refused bytes are exactly the ones the console cannot hold there.
TEST(Konsolentexte, WasEineBoxNimmtTutImSpielWasVersprochenIst) {
    for (const Probe& probe : kProben) {
        std::set<int> abgewiesen;
        for (int b = 0; b < 256; ++b) {
            const std::string text = std::string("a") + static_cast<char>(b) + "b";
            SCOPED_TRACE(std::string(probe.name) + ", byte " + std::to_string(b));
            if (Zeichenpruefung(eingabe(text), probe.art)) {
                abgewiesen.insert(b);
                continue;
            }
            EXPECT_EQ(probe.imSpiel(text), probe.versprochen(text));
        }
        std::set<int> erwartet = {'"', 0x7F};
        for (int b = 0; b < 0x20; ++b) erwartet.insert(b);
        if (probe.art == Feldart::Text) erwartet.insert(';');
        EXPECT_EQ(abgewiesen, erwartet) << probe.name;

        const bool schraegstricheAbgewiesen = Zeichenpruefung(eingabe("a//b"), probe.art).has_value();
        EXPECT_EQ(schraegstricheAbgewiesen, probe.art == Feldart::Text) << probe.name;
        if (!schraegstricheAbgewiesen) EXPECT_EQ(probe.imSpiel("a//b"), probe.versprochen("a//b"));
    }
}

}  // namespace

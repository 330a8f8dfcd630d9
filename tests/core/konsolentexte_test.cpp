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
#include "scripts/bindzeile.h"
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
        Eingabe text = t;
        return Chatgenerator(m, kKeinSpiel, z, text, true, eingabe("k"));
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
         Eingabe text = eingabe("Hallo");
         return Chatgenerator(m, kKeinSpiel, z, text, false, t);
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
    {"Name 1", Feldart::Name, name(1)},
    {"Name 2", Feldart::Name, name(2)},
    {"Name 3", Feldart::Name, name(3)},
    {"Name 4", Feldart::Name, name(4)},
    {"Name 5", Feldart::Name, name(5)},
    {"L68", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         std::array<Eingabe, 5> namen = {eingabe("A"), eingabe("B")};
         return Namensscriptschreiben(m, kKeinSpiel, z, 2, namen, t, eingabe("F6"));
     }},
    {"L69", Feldart::Taste,
     [](Meldungsgeber& m, const Programmzustand& z, const Eingabe& t) {
         std::array<Eingabe, 5> namen = {eingabe("A"), eingabe("B")};
         return Namensscriptschreiben(m, kKeinSpiel, z, 2, namen, eingabe("F5"), t);
     }},
};

// Which boxes refuse a hostile text.
enum class Wo { Ueberall, TextUndName, Name };

struct Feindlich {
    Eingabe text;
    Zeichenfehler fehler;
    Wo wo;
};

bool abgewiesenIn(Wo wo, Feldart art) {
    return wo == Wo::Ueberall || (wo == Wo::TextUndName && art != Feldart::Taste) || (wo == Wo::Name && art == Feldart::Name);
}

TEST(Konsolentexte, JedeBoxWeistAbWasDieKonsoleDortNichtHaelt) {
    const Feindlich texte[] = {
        {eingabe("eins\r\nzwei"), {Zeichenart::Steuerzeichen, '\r'}, Wo::Ueberall},
        {eingabe("Bravo\n"), {Zeichenart::Steuerzeichen, '\n'}, Wo::Ueberall},
        {eingabe("a\tb"), {Zeichenart::Steuerzeichen, '\t'}, Wo::Ueberall},
        {eingabe("\x01"), {Zeichenart::Steuerzeichen, 0x01}, Wo::Ueberall},
        {eingabe("x\x7F"), {Zeichenart::Steuerzeichen, 0x7F}, Wo::Ueberall},
        {eingabe("Bra\"vo"), {Zeichenart::Anfuehrungszeichen, '"'}, Wo::Ueberall},
        {{"", U'\x1F600'}, {Zeichenart::Zeichensatz, U'\x1F600'}, Wo::Ueberall},
        {eingabe("Hallo; Leute"), {Zeichenart::Semikolon, ';'}, Wo::TextUndName},
        {eingabe("http://clan.de"), {Zeichenart::Kommentar, '/'}, Wo::TextUndName},
        {eingabe("vorher /* mitte"), {Zeichenart::Sternkommentar, '/'}, Wo::TextUndName},
        {eingabe("Bra/*vo"), {Zeichenart::Sternkommentar, '/'}, Wo::TextUndName},
        {eingabe("Back\\slash"), {Zeichenart::Rueckstrich, '\\'}, Wo::Name},
        // Characters above ASCII with one that Windows-1252 lacks: no spelling
        // to offer, the one it lacks is named.
        {{"J\xF6rg ", U'\x436'}, {Zeichenart::Zeichensatz, U'\x436'}, Wo::TextUndName},
    };
    for (const Box& box : kBoxen) {
        for (const Feindlich& text : texte) {
            if (!abgewiesenIn(text.wo, box.art)) continue;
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
    std::array<Eingabe, 5> namen = {eingabe("A"), eingabe("B"), eingabe("C;"), eingabe("D")};
    EXPECT_FALSE(Namensscriptschreiben(melder, kKeinSpiel, s.zustand, 3, namen, eingabe("\""), eingabe("F6")));
    ASSERT_EQ(melder.meldungen.size(), 2u);
    EXPECT_EQ(melder.meldungen[1], feldzeichenMeldung("name 3", {Zeichenart::Semikolon, ';'}, "Englisch.txt"));
}

// A chat line or name with characters above ASCII: the box names the first
// and offers the spelling the game carries. Yes writes that spelling and hands
// it back for the box, No writes nothing and leaves the text.
TEST(Konsolentexte, UmlauteWerdenMitDerSchreibweiseDesSpielsAngeboten) {
    struct Fall {
        const char* text;
        char32_t zeichen;
        const char* schreibweise;
    };
    const Fall faelle[] = {
        {"Gr\xFC\xDF" "e \xE4\xF6\xFC\xDF \x80", 0xFC, "Gruesse aeoeuess EUR"},
        {"J\xF6rg M\xFC\xDFig", 0xF6, "Joerg Muessig"},
        {"\xC4rger \xD6l \xDC" "bung", 0xC4, "Aerger Oel Uebung"},
        {"Fran\xE7ois \x84Ren\xE9\x93 \x96 Se\xF1or\xA0\xA7", 0xE7, "Francois 'Rene' - Senor "},
    };
    for (const Box& box : kBoxen) {
        if (box.art == Feldart::Taste) continue;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(box.name + " / " + fall.text);
            for (const int antwort : {IDYES, IDNO}) {
                Scriptordner s;
                s.ordner.datei("wolfconfig_mp.cfg", "alt\r\n");
                Scriptmelder melder{IDYES, antwort};
                const bool geschrieben = box.erzeuge(melder, s.zustand, eingabe(fall.text)).has_value();
                ASSERT_GE(melder.meldungen.size(), 2u);
                EXPECT_EQ(melder.meldungen[1], schreibweisenFrage(box.name, {Zeichenart::Fremdzeichen, fall.zeichen},
                                                                  box.art, fall.schreibweise, "Deutsch.txt"));
                EXPECT_EQ(geschrieben, antwort == IDYES);
                std::string alles;
                for (const auto& eintrag : std::filesystem::directory_iterator(s.ordner.wurzel()))
                    alles += lies(eintrag.path().string());
                if (antwort == IDNO) EXPECT_EQ(alles, "alt\r\n");
                else EXPECT_NE(alles.find(fall.schreibweise), std::string::npos) << alles;
            }
        }
    }
}

TEST(Konsolentexte, DieAngenommeneSchreibweiseGehtZurueckAnsFeld) {
    Scriptordner s;
    Scriptmelder melder{IDYES, IDYES};
    Eingabe text = eingabe("Gr\xFC\xDF" "e");
    ASSERT_TRUE(Chatgenerator(melder, kKeinSpiel, s.zustand, text, true, eingabe("k")));
    EXPECT_EQ(text.bytes, "Gruesse");
    EXPECT_EQ(s.wolfconfig(), "bind \"k\" \"say Gruesse\"\r\n");

    Scriptmelder nein{IDYES, IDYES, IDNO};
    std::array<Eingabe, 5> namen = {eingabe("J\xF6rg"), eingabe("Bravo"), eingabe("Fr\xE9" "d\xE9ric")};
    EXPECT_FALSE(Namensscriptschreiben(nein, kKeinSpiel, s.zustand, 3, namen, eingabe("F5"), eingabe("F6")));
    EXPECT_EQ(namen[0].bytes, "Joerg");               // taken before the third name was declined
    EXPECT_EQ(namen[2].bytes, "Fr\xE9" "d\xE9ric");  // declined: as typed
    EXPECT_FALSE(std::filesystem::exists(s.ordner.pfad("bindnam.cfg")));
}

// After Yes the spelling is checked like a typed text: what else the game
// cannot carry is refused, and a spelling longer than the box takes is not
// put into the box.
TEST(Konsolentexte, DieSchreibweiseWirdGeprueftWieEinGetippterText) {
    Scriptordner s;
    Scriptmelder melder{IDYES, IDYES};
    Eingabe text = eingabe("Gr\xFC\xDF" "e; quit");
    EXPECT_FALSE(Chatgenerator(melder, kKeinSpiel, s.zustand, text, true, eingabe("k")));
    ASSERT_EQ(melder.meldungen.size(), 3u);
    EXPECT_EQ(melder.meldungen[2], feldzeichenMeldung("L76", {Zeichenart::Semikolon, ';'}, "Deutsch.txt"));
    EXPECT_EQ(text.bytes, "Gruesse; quit");

    Scriptmelder lang{IDYES, IDYES};
    const std::string umlaute(100, '\xFC');
    Eingabe zuLang = eingabe(umlaute);
    EXPECT_FALSE(Chatgenerator(lang, kKeinSpiel, s.zustand, zuLang, true, eingabe("k")));
    ASSERT_EQ(lang.meldungen.size(), 3u);
    EXPECT_EQ(lang.meldungen[2], laengenMeldung("L76", kLaengsteChatzeile, "Deutsch.txt"));
    EXPECT_EQ(zuLang.bytes, umlaute);
    EXPECT_FALSE(std::filesystem::exists(s.ordner.pfad("wolfconfig_mp.cfg")));
}

// The game keeps 149 characters of a chat line and 35 of a name: a longer
// text is refused with the box that names the limit, and nothing is written.
TEST(Konsolentexte, ChatzeileUndNameHabenIhreGrenze) {
    for (const Box& box : kBoxen) {
        if (box.art == Feldart::Taste) continue;
        const std::size_t grenze = box.art == Feldart::Text ? 149 : 35;
        for (const std::size_t laenge : {grenze, grenze + 1}) {
            SCOPED_TRACE(box.name + ", " + std::to_string(laenge) + " characters");
            Scriptordner s;
            Scriptmelder melder{IDYES};
            const bool geschrieben = box.erzeuge(melder, s.zustand, eingabe(std::string(laenge, 'x'))).has_value();
            EXPECT_EQ(geschrieben, laenge == grenze);
            if (laenge == grenze) continue;
            ASSERT_EQ(melder.meldungen.size(), 2u);
            EXPECT_EQ(melder.meldungen[1], laengenMeldung(box.name, grenze, "Deutsch.txt"));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.ordner.wurzel()), {}), 0);
        }
    }
}

// Every box, given texts around the length of a whole line that end in a
// command: either the generation refuses and writes nothing, or the game
// reads every line it wrote whole, so that no part of a text runs as a
// command. A key box takes no such text: the game knows no key of that name.
TEST(Konsolentexte, JedeGeschriebeneZeileLiestDasSpielGanz) {
    for (const Box& box : kBoxen) {
        std::size_t genommen = 0;
        for (std::size_t laenge = 990; laenge <= 1040; ++laenge) {
            SCOPED_TRACE(box.name + ", " + std::to_string(laenge) + " characters");
            Scriptordner s;
            Scriptmelder melder{IDYES};
            if (!box.erzeuge(melder, s.zustand, eingabe(std::string(laenge - 10, 'x') + " name Evil"))) {
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.ordner.wurzel()), {}), 0);
                continue;
            }
            ++genommen;
            Spielkonsole::Dateien dateien;
            for (const auto& eintrag : std::filesystem::directory_iterator(s.ordner.wurzel()))
                dateien[eintrag.path().filename().string()] = lies(eintrag.path().string());
            Spielkonsole konsole;
            for (const char* datei : {"wolfconfig_mp.cfg", "bindnam.cfg"}) konsole.ausfuehren(dateien[datei]);
            EXPECT_EQ(konsole.befehle(), std::vector<std::string>{});
        }
        EXPECT_EQ(genommen, 0u);
    }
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
         return imSpiel({{"wolfconfig_mp.cfg", Scriptanhang(false, Bindzeilen({{"k", Chatbefehl(text, true)}}))}}, {"k"});
     },
     [](const std::string& text) { return std::vector<std::string>{"say " + text}; }},
    {"name", Feldart::Name,
     [](const std::string& text) {
         const Namensskript skript = Namensdateien({text, "Bravo"});
         Spielkonsole::Dateien dateien = {
             {"wolfconfig_mp.cfg", Scriptanhang(true, Bindzeilen({{"F5", "vstr nametg"}, {"F6", "vstr OK"}}))},
             {"bindnam.cfg", zeilen(skript.bindnam)}};
         for (const Namensdatei& datei : skript.namensdateien) dateien[datei.name] = zeilen({datei.zeile});
         return imSpiel(dateien, {"F5", "F6"});
     },
     [](const std::string& text) {
         return std::vector<std::string>{"echo Namechange to ^3" + text + "^1 ?", "name " + text};
     }},
    {"key", Feldart::Taste,
     [](const std::string& text) {
         return imSpiel({{"wolfconfig_mp.cfg", Scriptanhang(false, Bindzeilen({{text, "vstr gren"}}))}}, {text});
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
        if (probe.art != Feldart::Taste) {
            erwartet.insert(';');
            for (int b = 0x80; b < 0x100; ++b) erwartet.insert(b);
        }
        if (probe.art == Feldart::Name) erwartet.insert('\\');
        EXPECT_EQ(abgewiesen, erwartet) << probe.name;

        // Two slashes, and slash and star, open comments.
        for (const std::string kommentar : {"a//b", "a/*b", "a/*b*/c"}) {
            const bool kommentarAbgewiesen = Zeichenpruefung(eingabe(kommentar), probe.art).has_value();
            EXPECT_EQ(kommentarAbgewiesen, probe.art != Feldart::Taste) << probe.name << " " << kommentar;
            if (!kommentarAbgewiesen) {
                EXPECT_EQ(probe.imSpiel(kommentar), probe.versprochen(kommentar));
            }
        }
    }
}

}  // namespace

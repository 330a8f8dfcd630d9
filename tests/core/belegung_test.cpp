// The key-bindings window's decisions: which lines of wolfconfig_mp.cfg bind
// which key with what, whose command that is, and taking a key's lines out
// of the file byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "app/zusatztexte.h"
#include "belegung/belegungsstand.h"
#include "belegung/bindentfernen.h"
#include "belegung/eigenerbefehl.h"
#include "belegung/tastaturbild.h"
#include "capture/tastennamen.h"
#include "scripthilfe.h"

namespace {

namespace fs = std::filesystem;

struct Klassifizierung {
    const char* zeile;  // one line as it stands in the file, line end included
    std::optional<std::string> taste;  // none: the line binds nothing
    std::string befehl;
    bool eigen;
};

// Lines as the game writes them (LF, key bare, letters lower-case), as the
// program's scripts append them (CR LF, key quoted), and as players type them.
const Klassifizierung kZeilen[] = {
    // The game's own binds.
    {"bind TAB \"+scores\"\n", "TAB", "+scores", false},
    {"bind MOUSE1 \"+attack\"\n", "MOUSE1", "+attack", false},
    {"bind = \"weapnext\"\n", "=", "weapnext", false},
    {"bind \\ \"+zoom\"\n", "\\", "+zoom", false},
    {"bind SEMICOLON \"+lookup\"\n", "SEMICOLON", "+lookup", false},
    {"bind x \"vsay Medic\"\n", "x", "vsay Medic", false},           // Medic goes to the team
    {"bind g \"vstr gren_ziehen\"\n", "g", "vstr gren_ziehen", false},  // a step, not what a script binds
    {"bind h \"say\"\n", "h", "say", false},
    {"bind j \"vstr grenade\"\n", "j", "vstr grenade", false},
    // What the scripts write, appended and after the game has written the file anew.
    {"bind \"k\" \"vstr primaertogk\"\r\n", "k", "vstr primaertogk", true},
    {"bind k \"vstr primaertogk\"\n", "k", "vstr primaertogk", true},
    {"bind \"F1\" \"vstr primaertog\"\r\n", "F1", "vstr primaertog", true},
    {"bind \"e\" \"vstr sekundaertog\"\r\n", "e", "vstr sekundaertog", true},
    {"bind \"MOUSE4\" \"vstr gren\"\r\n", "MOUSE4", "vstr gren", true},
    {"bind \"r\" \"vstr spawtogg\"\r\n", "r", "vstr spawtogg", true},
    {"bind \"c\" \"vstr crouchtogg\"\r\n", "c", "vstr crouchtogg", true},
    {"bind \"F2\" \"vstr charactog\"\r\n", "F2", "vstr charactog", true},
    {"bind \"F3\" \"vstr weap\"\r\n", "F3", "vstr weap", true},
    {"bind \"KP_PLUS\" \"vstr volup\"\r\n", "KP_PLUS", "vstr volup", true},
    {"bind \"KP_MINUS\" \"vstr voldown\"\r\n", "KP_MINUS", "vstr voldown", true},
    {"bind \"F5\" \"vstr nametg\"\r\n", "F5", "vstr nametg", true},
    {"bind \"F6\" \"vstr OK\"\r\n", "F6", "vstr OK", true},
    {"bind \"t\" \"say Hallo Leute\"\r\n", "t", "say Hallo Leute", true},
    {"bind \"z\" \"say_team Brauche Munition!\"\r\n", "z", "say_team Brauche Munition!", true},
    {"bind \"v\" \"vsay GoodGame\"\r\n", "v", "vsay GoodGame", true},
    {"bind \"b\" \"vsay_team Medic\"\r\n", "b", "vsay_team Medic", true},
    {"bind \"\xFC\" \"vstr gren\"\r\n", "\xFC", "vstr gren", true},
    // Typed by players: the game matches the command and the key in any case,
    // and takes the words after the key as the bound text.
    {"BIND K \"vstr gren\"\n", "K", "vstr gren", true},
    {"  bind\tk vstr gren\n", "k", "vstr gren", true},
    {"echo hallo; bind j \"+moveup\"\n", "j", "+moveup", false},
    {"bind \"F7\" \"say a; b\"\r\n", "F7", "say a; b", true},
    {"bind F8 \"+attack\" // Feuer\n", "F8", "+attack", false},
    {"bind F9 \"+attack\" /* Feuer */\n", "F9", "+attack", false},
    // Lines that bind nothing.
    {"seta cl_language \"2\"\n", std::nullopt, "", false},
    {"// bind k \"vstr gren\"\n", std::nullopt, "", false},
    {"unbind k\n", std::nullopt, "", false},
    {"unbindall\n", std::nullopt, "", false},
    {"bind k\n", std::nullopt, "", false},  // only shows the binding
    {"say \"bind k x\"\n", std::nullopt, "", false},
    {"bindlist\n", std::nullopt, "", false},
    // A byte above 127 is a blank to the game outside quotes: no key is left.
    {"bind \xFC \"x\"\n", std::nullopt, "", false},
    {"\n", std::nullopt, "", false},
};

TEST(Belegung, ZeilenDesSpielsUndDesProgrammsWerdenErkannt) {
    for (const Klassifizierung& fall : kZeilen) {
        const std::vector<Bindeintrag> e = Bindeintraege(fall.zeile);
        if (!fall.taste) {
            EXPECT_TRUE(e.empty()) << fall.zeile;
            continue;
        }
        ASSERT_EQ(e.size(), 1u) << fall.zeile;
        EXPECT_EQ(e[0].taste, *fall.taste) << fall.zeile;
        EXPECT_EQ(e[0].befehl, fall.befehl) << fall.zeile;
        EXPECT_EQ(e[0].eigen, fall.eigen) << fall.zeile;
        EXPECT_EQ(e[0].anfang, 0u) << fall.zeile;
        EXPECT_EQ(e[0].ende, std::string_view(fall.zeile).size()) << fall.zeile;
    }
}

TEST(Belegung, EigeneVariablenStehenInDerAliasdatei) {
    // Every variable that a script binds with vstr is defined by the alias
    // file, but the two of the name-change script, which bindnam.cfg defines.
    const std::string alias = lies(std::string(QUORVEL_QUELLE) + "/catalogs/bindalias_rtcw.cfg");
    for (const char* variable : {"primaertogk", "primaertog", "sekundaertog", "gren", "spawtogg", "crouchtogg",
                                 "charactog", "weap", "volup", "voldown"}) {
        EXPECT_NE(alias.find(std::string("\nset ") + variable + " \""), std::string::npos) << variable;
        EXPECT_TRUE(eigenerBefehl(std::string("vstr ") + variable)) << variable;
    }
    EXPECT_FALSE(eigenerBefehl("vstr primk_gewehr"));
    EXPECT_FALSE(eigenerBefehl("say "));
}

TEST(Belegung, ZustandJeTasteOhneRuecksichtAufGrossschreibung) {
    const Belegungsstand stand = Belegung(
        "unbindall\n"
        "bind TAB \"+scores\"\n"
        "bind k \"vstr gren\"\n"
        "bind SEMICOLON \"+lookup\"\n"
        "bind F1 \"vote yes\"\n"
        "\r\nbind \"F1\" \"vstr primaertogk\"\r\n");
    EXPECT_EQ(stand.zustand("a"), Tastenzustand::Frei);
    EXPECT_EQ(stand.zustand("tab"), Tastenzustand::Spiel);
    EXPECT_EQ(stand.zustand("K"), Tastenzustand::Programm);
    EXPECT_EQ(stand.zustand(";"), Tastenzustand::Spiel);
    EXPECT_EQ(stand.zustand("f1"), Tastenzustand::Mehrfach);
    EXPECT_EQ(stand.zustand("F10"), Tastenzustand::Frei);
    ASSERT_EQ(stand.bindsDer("F1").size(), 2u);
    EXPECT_EQ(stand.bindsDer("F1").back()->befehl, "vstr primaertogk");
    EXPECT_EQ(stand.bindsDer("F1").back()->zeile, 7u);  // CR LF is one line end, the empty line its own
}

struct Entfernung {
    const char* name;
    std::string vorher;
    std::string taste;
    std::string nachher;
};

const Entfernung kEntfernungen[] = {
    {"LF, as the game writes", "bind TAB \"+scores\"\nbind k \"+jump\"\nbind F10 \"x\"\nseta a \"1\"\n", "k",
     "bind TAB \"+scores\"\nbind F10 \"x\"\nseta a \"1\"\n"},
    {"CR LF, as the program appends", "\r\nbind \"k\" \"vstr gren\"\r\n\r\nbind \"F1\" \"vstr gren\"\r\n", "k",
     "\r\n\r\nbind \"F1\" \"vstr gren\"\r\n"},
    {"every form and case, F10 and unbind stay",
     "bind F1 \"a\"\nbind F10 \"b\"\r\nBIND \"f1\" \"c\"\r\nunbind F1\nbind  F1  d\n// bind F1 \"e\"\n", "F1",
     "bind F10 \"b\"\r\nunbind F1\n// bind F1 \"e\"\n"},
    {"the last line without its line end", "seta a \"1\"\nbind k \"x\"", "k", "seta a \"1\"\n"},
    {"a lone CR ends a line too", "bind j \"y\"\rbind k \"x\"\rbind l \"z\"\r", "k", "bind j \"y\"\rbind l \"z\"\r"},
    {"the semicolon key by both names", "bind SEMICOLON \"a\"\nbind \";\" \"b\"\nbind : \"c\"\n", ";",
     "bind : \"c\"\n"},
    {"bytes of other lines untouched", "seta name \"J\xF6rg\"\r\nbind \"k\" \"say gr\xFC\xDF\"\r\n\tbind k x\n\xFF\n", "k",
     "seta name \"J\xF6rg\"\r\n\xFF\n"},
    {"a key bound nowhere", "bind a \"x\"\n", "k", "bind a \"x\"\n"},
};

TEST(Belegung, EntfernenNimmtNurDieZeilenDerTasteByteFuerByte) {
    for (const Entfernung& fall : kEntfernungen)
        EXPECT_EQ(ohneBindzeilen(fall.vorher, Bindzeilen(fall.vorher, fall.taste)), fall.nachher) << fall.name;
}

struct Entfernordner : Scriptordner {
    std::string datei(const std::string& inhalt) { return ordner.datei("wolfconfig_mp.cfg", inhalt); }
    std::string inhalt() { return lies(ordner.pfad("wolfconfig_mp.cfg")); }
};

const std::string kDatei = "bind TAB \"+scores\"\nbind k \"vstr gren\"\n\r\nbind \"K\" \"vstr gren\"\r\n";

TEST(Belegung, EntfernenFragtMitDenZeilenUndSchreibtNurNachJa) {
    Entfernordner s;
    s.datei(kDatei);
    Scriptmelder nein{IDNO};
    EXPECT_FALSE(Bindentfernen(nein, kKeinSpiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), kDatei);
    ASSERT_EQ(nein.meldungen.size(), 1u);
    const std::string zeilen = "bind k \"vstr gren\"\r\nbind \"K\" \"vstr gren\"";
    EXPECT_EQ(nein.meldungen[0], (Meldung{einsetzen(zusatztext(Zusatztext::BelegungEntfernenFrage, "Deutsch.txt"),
                                                    {"k", "wolfconfig_mp.cfg", zeilen}),
                                          zusatztext(Zusatztext::BelegungTitel, "Deutsch.txt"), Symbol::Frage,
                                          Knoepfe::JaNein}));

    Scriptmelder ja{IDYES};
    EXPECT_TRUE(Bindentfernen(ja, kKeinSpiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), "bind TAB \"+scores\"\n\r\n");
    EXPECT_EQ(ja.meldungen.size(), 1u);
}

TEST(Belegung, EntfernenWaehrendDasSpielLaeuftNurNachZweitemJa) {
    Entfernordner s;
    s.datei(kDatei);
    const Programmliste spiel = [] { return std::vector<std::string>{"WolfMP.exe"}; };
    Scriptmelder jaNein{IDYES, IDNO};
    EXPECT_FALSE(Bindentfernen(jaNein, spiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), kDatei);
    ASSERT_EQ(jaNein.meldungen.size(), 2u);
    EXPECT_EQ(*jaNein.meldungen[1].titel, zusatztext(Zusatztext::SpielLaeuftTitel, "Deutsch.txt"));
    Scriptmelder jaJa{IDYES, IDYES};
    EXPECT_TRUE(Bindentfernen(jaJa, spiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), "bind TAB \"+scores\"\n\r\n");
}

TEST(Belegung, GeschuetzteDateiBleibtUndDerFehlerWirdGemeldet) {
    Entfernordner s;
    const std::string pfad = s.datei(kDatei);
    fs::permissions(nativerPfad(pfad), fs::perms::owner_read | fs::perms::group_read);
    Scriptmelder ja{IDYES};
    EXPECT_FALSE(Bindentfernen(ja, kKeinSpiel, s.zustand, "k"));
    fs::permissions(nativerPfad(pfad), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(s.inhalt(), kDatei);
    ASSERT_EQ(ja.meldungen.size(), 2u);
    EXPECT_EQ(ja.meldungen[1].symbol, Symbol::Fehler);
}

TEST(Belegung, NichtsZuEntfernenOhneDateiOderZeile) {
    Entfernordner s;
    Scriptmelder keiner;
    EXPECT_FALSE(Bindentfernen(keiner, kKeinSpiel, s.zustand, "k"));  // no file: reported, nothing created
    EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg")));
    ASSERT_EQ(keiner.meldungen.size(), 1u);
    s.datei("bind a \"x\"\n");
    Scriptmelder still;
    EXPECT_FALSE(Bindentfernen(still, kKeinSpiel, s.zustand, "k"));
    EXPECT_TRUE(still.meldungen.empty());
}

TEST(Belegung, VieleZeilenWerdenInDerFrageGezaehlt) {
    Entfernordner s;
    std::string text;
    for (int i = 0; i < 25; ++i) text += "bind k \"say " + std::to_string(i) + "\"\n";
    s.datei(text);
    Scriptmelder nein{IDNO};
    Bindentfernen(nein, kKeinSpiel, s.zustand, "k");
    ASSERT_EQ(nein.meldungen.size(), 1u);
    EXPECT_NE(nein.meldungen[0].text.find("bind k \"say 19\""), std::string::npos);
    EXPECT_EQ(nein.meldungen[0].text.find("bind k \"say 20\""), std::string::npos);
    EXPECT_NE(nein.meldungen[0].text.find(einsetzen(zusatztext(Zusatztext::BelegungWeitereZeilen, "Deutsch.txt"), {"5"})),
              std::string::npos);
}

TEST(Belegung, FehlendeDateiHatKeineBindsUnlesbareEinenFehler) {
    TempOrdner ordner;
    const Belegungsstand fehlt = Belegunglesen(ordner.pfad("wolfconfig_mp.cfg"));
    EXPECT_FALSE(fehlt.fehler);
    EXPECT_TRUE(fehlt.eintraege.empty());
    fs::create_directories(nativerPfad(ordner.pfad("wolfconfig_mp.cfg")));
    EXPECT_TRUE(Belegunglesen(ordner.pfad("wolfconfig_mp.cfg")).fehler);
}

TEST(Tastaturbild, NamenNachDerTabelleDesSpiels) {
    struct Fall {
        std::uint16_t scancode;
        std::optional<std::string> deutsch, englisch;
    };
    const Fall faelle[] = {
        {0x15, "z", "y"},           {0x2C, "y", "z"},          {0x1C, "ENTER", "ENTER"},
        {0xE01C, "KP_ENTER", "KP_ENTER"}, {0x4F, "KP_END", "KP_END"}, {0xE04F, "END", "END"},
        {0x56, "<", std::nullopt},  {0xE05B, std::nullopt, std::nullopt}, {0x39, "SPACE", "SPACE"},
        {0x1D, "CTRL", "CTRL"},     {0xE01D, "CTRL", "CTRL"},  {0x46, std::nullopt, std::nullopt},
        {0x1A, "=", "["},           {0x27, "[", "SEMICOLON"},  {0x29, "`", "`"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Tastenbeschriftung(tastaturwert(Spielart::OriginalDeutsch), f.scancode), f.deutsch) << std::hex << f.scancode;
        EXPECT_EQ(Tastenbeschriftung(tastaturwert(Spielart::OriginalEnglisch), f.scancode), f.englisch) << std::hex << f.scancode;
    }
}

TEST(Tastaturbild, FelderUeberlappenNichtUndDieMausIstVollstaendig) {
    const std::vector<Tastenfeld>& felder = Tastaturfelder();
    std::set<std::string> maus;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const Tastenfeld& a = felder[i];
        EXPECT_LE(a.x + a.breite, kBildbreite);
        EXPECT_LE(a.y + a.hoehe, kBildhoehe);
        if (a.scancode == 0) maus.insert(std::string(a.mausname));
        for (std::size_t j = i + 1; j < felder.size(); ++j) {
            const Tastenfeld& b = felder[j];
            const bool getrennt = a.x + a.breite <= b.x || b.x + b.breite <= a.x || a.y + a.hoehe <= b.y ||
                                  b.y + b.hoehe <= a.y;
            EXPECT_TRUE(getrennt) << i << " " << j;
            if (a.scancode != 0) {
                EXPECT_NE(a.scancode, b.scancode);
            }
        }
    }
    EXPECT_EQ(maus, (std::set<std::string>{"MOUSE1", "MOUSE2", "MOUSE3", "MOUSE4", "MOUSE5", "MWHEELUP",
                                            "MWHEELDOWN"}));
}

TEST(Tastaturbild, PfeiltastenGehenZurNaechstenTaste) {
    const std::vector<Tastenfeld>& felder = Tastaturfelder();
    const auto feld = [&](std::uint16_t code) {
        for (std::size_t i = 0; i < felder.size(); ++i)
            if (felder[i].scancode == code) return i;
        return felder.size();
    };
    EXPECT_EQ(Nachbarfeld(feld(0x10), Richtung::Rechts), feld(0x11));  // Q -> W
    EXPECT_EQ(Nachbarfeld(feld(0x11), Richtung::Links), feld(0x10));
    EXPECT_EQ(Nachbarfeld(feld(0x1E), Richtung::Hoch), feld(0x10));    // A -> Q
    EXPECT_EQ(Nachbarfeld(feld(0x10), Richtung::Runter), feld(0x1E));
    EXPECT_EQ(Nachbarfeld(feld(0x01), Richtung::Links), feld(0x01));   // Esc: nothing further left
    EXPECT_EQ(Nachbarfeld(feld(0xE048), Richtung::Runter), feld(0xE050));  // Up -> Down
}

}  // namespace

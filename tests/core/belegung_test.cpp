// The key-bindings window's decisions: what each key runs at the game's start,
// whose bind that is, and taking a key's binding commands out of the files
// byte for byte.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <set>

#include "programm/zusatztexte.h"
#include "belegung/belegungsstand.h"
#include "belegung/tastaturbild.h"
#include "capture/tastennamen.h"
#include "grund/leseschritte.h"
#include "scripthilfe.h"
#include "sofortentfernen.h"
#include "scripts/anhangschreiben.h"
#include "spiel/eigenebinds.h"

namespace {

namespace fs = std::filesystem;

// Test folder with two helpers that take a file name, defaulting to wolfconfig_mp.cfg: datei
// writes that file and returns what ordner.datei gives for it, which later tests use as the file's
// path, and inhalt reads the file back.
struct Entfernordner : Scriptordner {
    std::string datei(const std::string& inhalt, const std::string& name = "wolfconfig_mp.cfg") {
        return ordner.datei(name, inhalt);
    }
    std::string inhalt(const std::string& name = "wolfconfig_mp.cfg") { return lies(ordner.pfad(name)); }
};

// One removal case: the file before, the key to remove and the exact bytes expected after. The
// autoexec fields stay empty unless the case also writes an autoexec.cfg and checks what is left
// of it.
struct Entfernung {
    const char* name;
    std::string vorher;
    std::string taste;
    std::string nachher;
    std::string autoexecVorher = "";
    std::string autoexecNachher = "";
};

// The cases show how commands are cut. Removing a from `bind a "weapnext"; bind b "weapprev"`
// takes the semicolon with a's command and leaves the space before b. If the removed command ends
// the line, the semicolon before it goes instead. Anything after // is a comment, so b inside one
// stays bound as written. A lone CR ends a line as LF does. SEMICOLON and ";" name the same key,
// while ":" is another key.
const Entfernung kEntfernungen[] = {
    {"LF, as the game writes", "bind TAB \"+scores\"\nbind k \"+jump\"\nbind F10 \"x\"\nseta a \"1\"\n", "k",
     "bind TAB \"+scores\"\nbind F10 \"x\"\nseta a \"1\"\n"},
    {"CR LF, as the program appends", "\r\nbind \"k\" \"vstr gren\"\r\n\r\nbind \"F1\" \"vstr gren\"\r\n", "k",
     "\r\n\r\nbind \"F1\" \"vstr gren\"\r\n"},
    {"every earlier bind goes, F10, unbind and comments stay",
     "bind F1 \"a\"\nbind F10 \"b\"\r\nBIND \"f1\" \"c\"\r\nunbind F1\nbind  F1  d\n// bind F1 \"e\"\n", "F1",
     "bind F10 \"b\"\r\nunbind F1\n// bind F1 \"e\"\n"},
    {"a shared line keeps the other command", "bind a \"weapnext\"; bind b \"weapprev\"\nseta x 1\n", "a",
     " bind b \"weapprev\"\nseta x 1\n"},
    {"the last command of a line takes its semicolon", "bind b \"weapprev\"; bind a \"weapnext\"\n", "a",
     "bind b \"weapprev\"\n"},
    {"a commented-out command is not the game's", "bind a \"weapalt\" // old; bind b \"weapprev\"\nbind c x\n", "b",
     "bind a \"weapalt\" // old; bind b \"weapprev\"\nbind c x\n"},
    {"a bind with its comment goes whole", "bind a \"weapalt\" // old; bind b \"weapprev\"\nbind c x\n", "a",
     "bind c x\n"},
    {"the last line without its line end", "seta a \"1\"\nbind k \"x\"", "k", "seta a \"1\"\n"},
    {"a lone CR ends a line too", "bind j \"y\"\rbind k \"x\"\rbind l \"z\"\r", "k", "bind j \"y\"\rbind l \"z\"\r"},
    {"the semicolon key by both names", "bind SEMICOLON \"a\"\nbind \";\" \"b\"\nbind : \"c\"\n", ";",
     "bind : \"c\"\n"},
    {"bytes of other lines untouched", "seta name \"J\xF6rg\"\r\nbind \"k\" \"say gr\xFC\xDF\"\r\n\tbind k x\n\xFF\n", "k",
     "seta name \"J\xF6rg\"\r\n\xFF\n"},
    {"autoexec.cfg binds it again: both go", "bind k \"+jump\"\nbind a x\n", "k", "bind a x\n",
     "exec bindalias_rtcw.cfg\r\nbind k \"say hi\"\r\n", "exec bindalias_rtcw.cfg\r\n"},
};

// Each case gets a fresh folder, so no case sees another's file. SCOPED_TRACE puts the case's name
// on any failure inside the loop.
TEST(Belegung, EntfernenNimmtGenauDieBefehleDerTasteByteFuerByte) {
    for (const Entfernung& fall : kEntfernungen) {
        SCOPED_TRACE(fall.name);
        Entfernordner s;
        s.datei(fall.vorher);
        if (!fall.autoexecVorher.empty()) s.datei(fall.autoexecVorher, "autoexec.cfg");
        // The messenger answers its one question with yes. kKeinSpiel stands in the
        // running-program slot, and with it no second question follows; the later test that passes
        // WolfMP.exe gets two questions.
        Scriptmelder ja{IDYES};
        sofortEntfernen(ja, kKeinSpiel, s.zustand, fall.taste);
        EXPECT_EQ(s.inhalt(), fall.nachher);
        if (!fall.autoexecVorher.empty()) {
            EXPECT_EQ(s.inhalt("autoexec.cfg"), fall.autoexecNachher);
        }
    }
}

// Both k binds go, the bare lower-case one and the quoted "K". The blank CR LF line between them
// is not part of either, so removal leaves "bind TAB \"+scores\"\n\r\n".
const std::string kDatei = "bind TAB \"+scores\"\nbind k \"vstr gren\"\n\r\nbind \"K\" \"vstr gren\"\r\n";

// After a no the call returns false and the file is byte for byte unchanged. The single question
// lists each command as "file: command", joined by CR LF with no line end after the last. After a
// yes the file is rewritten and there is still only that one message.
TEST(Belegung, EntfernenFragtMitDenBefehlenUndSchreibtNurNachJa) {
    Entfernordner s;
    s.datei(kDatei);
    Scriptmelder nein{IDNO};
    EXPECT_FALSE(sofortEntfernen(nein, kKeinSpiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), kDatei);
    ASSERT_EQ(nein.meldungen.size(), 1u);
    const std::string zeilen = "wolfconfig_mp.cfg: bind k \"vstr gren\"\r\nwolfconfig_mp.cfg: bind \"K\" \"vstr gren\"";
    EXPECT_EQ(nein.meldungen[0], (Meldung{einsetzen(zusatztext(Zusatztext::BelegungEntfernenFrage, "Deutsch.txt"),
                                                    {"k", "wolfconfig_mp.cfg", zeilen}),
                                          zusatztext(Zusatztext::BelegungTitel, "Deutsch.txt"), Symbol::Frage,
                                          Knoepfe::JaNein}));

    Scriptmelder ja{IDYES};
    EXPECT_TRUE(sofortEntfernen(ja, kKeinSpiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), "bind TAB \"+scores\"\n\r\n");
    EXPECT_EQ(ja.meldungen.size(), 1u);
}

// A program list that names WolfMP.exe adds a second question titled SpielLaeuftTitel. Yes then no
// writes nothing, and only yes twice writes.
TEST(Belegung, EntfernenWaehrendDasSpielLaeuftNurNachZweitemJa) {
    Entfernordner s;
    s.datei(kDatei);
    const Programmliste spiel = [] { return std::vector<std::string>{"WolfMP.exe"}; };
    Scriptmelder jaNein{IDYES, IDNO};
    EXPECT_FALSE(sofortEntfernen(jaNein, spiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), kDatei);
    ASSERT_EQ(jaNein.meldungen.size(), 2u);
    EXPECT_EQ(*jaNein.meldungen[1].titel, zusatztext(Zusatztext::SpielLaeuftTitel, "Deutsch.txt"));
    Scriptmelder jaJa{IDYES, IDYES};
    EXPECT_TRUE(sofortEntfernen(jaJa, spiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), "bind TAB \"+scores\"\n\r\n");
}

// With only read permission the write fails. The call returns false, leaves the file as it was,
// and its second message carries the error symbol. Owner write is restored before the content is
// checked.
TEST(Belegung, GeschuetzteDateiBleibtUndDerFehlerWirdGemeldet) {
    Entfernordner s;
    const std::string pfad = s.datei(kDatei);
    fs::permissions(nativerPfad(pfad), fs::perms::owner_read | fs::perms::group_read);
    Scriptmelder ja{IDYES};
    EXPECT_FALSE(sofortEntfernen(ja, kKeinSpiel, s.zustand, "k"));
    fs::permissions(nativerPfad(pfad), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(s.inhalt(), kDatei);
    ASSERT_EQ(ja.meldungen.size(), 2u);
    EXPECT_EQ(ja.meldungen[1].symbol, Symbol::Fehler);
}

// With no file the key counts as unbound: false, no message, and no file is created. A bind
// reached through `vstr b` is not removed. It is only named, with key k, variable b, the file and
// line "3", the line of the vstr, and the file is left unchanged.
TEST(Belegung, NichtsZuEntfernenOhneBelegungUndVstrWirdNurGenannt) {
    Entfernordner s;
    Scriptmelder keiner;
    EXPECT_FALSE(sofortEntfernen(keiner, kKeinSpiel, s.zustand, "k"));  // no file: nothing bound, nothing created
    EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg")));
    EXPECT_TRUE(keiner.meldungen.empty());
    const std::string datei = "bind a \"x\"\nset b \"bind k say hi\"\nvstr b\n";
    s.datei(datei);
    Scriptmelder genannt;
    EXPECT_FALSE(sofortEntfernen(genannt, kKeinSpiel, s.zustand, "k"));
    EXPECT_EQ(s.inhalt(), datei);
    ASSERT_EQ(genannt.meldungen.size(), 1u);
    EXPECT_EQ(genannt.meldungen[0].text, einsetzen(zusatztext(Zusatztext::BelegungUeberVariable, "Deutsch.txt"),
                                                   {"k", "b", "wolfconfig_mp.cfg", "3"}));
}

// With 25 binds of k the question shows the first kGezeigteZeilen commands and counts the rest
// with BelegungWeitereZeilen. With kGezeigteZeilen 20, say 0 to say 19 appear and "5" is counted.
// The closing quote inside befehl keeps "say 1" from matching inside "say 10".
TEST(Belegung, VieleBefehleWerdenInDerFrageGezaehlt) {
    Entfernordner s;
    std::string text;
    for (int i = 0; i < 25; ++i) text += "bind k \"say " + std::to_string(i) + "\"\n";
    s.datei(text);
    Scriptmelder nein{IDNO};
    sofortEntfernen(nein, kKeinSpiel, s.zustand, "k");
    ASSERT_EQ(nein.meldungen.size(), 1u);
    const auto befehl = [](std::size_t i) { return "bind k \"say " + std::to_string(i) + "\""; };
    EXPECT_NE(nein.meldungen[0].text.find(befehl(kGezeigteZeilen - 1)), std::string::npos);
    EXPECT_EQ(nein.meldungen[0].text.find(befehl(kGezeigteZeilen)), std::string::npos);
    EXPECT_NE(nein.meldungen[0].text.find(einsetzen(zusatztext(Zusatztext::BelegungWeitereZeilen, "Deutsch.txt"),
                                                    {std::to_string(25 - kGezeigteZeilen)})),
              std::string::npos);
}

// A missing folder gives no error and no entries. A directory named autoexec.cfg cannot be read:
// it lands in unlesbar, yet gives no error box, and k keeps its Spiel state. A directory named
// wolfconfig_mp.cfg sets fehler.
TEST(Belegung, FehlendeDateiHatKeineBindsUnlesbareEinenFehler) {
    TempOrdner ordner;
    const Belegungsstand fehlt = Belegunglesen(ordner.spielpfad(), Spielart::OriginalDeutsch, {});
    EXPECT_FALSE(fehlt.fehler);
    EXPECT_TRUE(fehlt.eintraege.empty());
    // An autoexec.cfg that cannot be read leaves the window's picture as the game has it.
    ordner.datei("wolfconfig_mp.cfg", "bind k \"+jump\"\n");
    fs::create_directories(nativerPfad(ordner.pfad("autoexec.cfg")));
    const Belegungsstand ohneAutoexec = Belegunglesen(ordner.spielpfad(), Spielart::OriginalDeutsch, {});
    EXPECT_FALSE(Belegungsfehler(ohneAutoexec, ordner.pfad("wolfconfig_mp.cfg"), "Deutsch.txt"));
    EXPECT_EQ(ohneAutoexec.zustand("k"), Tastenzustand::Spiel);
    ASSERT_EQ(ohneAutoexec.unlesbar.size(), 1u);
    EXPECT_EQ(ohneAutoexec.unlesbar[0].pfad, ordner.pfad("autoexec.cfg"));
    fs::remove(nativerPfad(ordner.pfad("wolfconfig_mp.cfg")));
    fs::create_directories(nativerPfad(ordner.pfad("wolfconfig_mp.cfg")));
    EXPECT_TRUE(Belegunglesen(ordner.spielpfad(), Spielart::OriginalDeutsch, {}).fehler);
}

// A bind is the program's when the record of what it wrote holds it and the
// game still has it, also after the game wrote its config anew; without a
// record only the commands that only the program's windows write count, never
// a player's say or vstr.
TEST(Belegung, EigeneBindsNachDemRecordDesProgramms) {
    // The record names g, F5 and h for this file. eigeneBindsMerken is expected to return a false
    // value when it stores them.
    Entfernordner s;
    const std::string pfad = s.ordner.pfad("wolfconfig_mp.cfg");
    ASSERT_FALSE(eigeneBindsMerken(s.zustand.Einstellungsordner,
                                   {{pfad, "g", "vstr gren"}, {pfad, "F5", "say_team Medic!"}, {pfad, "h", "vstr weap"}}));
    // The game's own rewrite: keys bare, lower-case, LF, and h since bound by the player.
    s.datei("unbindall\nbind c \"say cheerslad\"\nbind g \"vstr gren\"\nbind h \"vstr volup\"\n"
            "bind F5 \"say_team Medic!\"\nbind = \"vstr volup\"\nbind k \"vstr primaertogk\"\n");
    // Commands that count as the program's even without a record. That is why k with "vstr
    // primaertogk" is Programm while = with "vstr volup" is Spiel.
    constexpr std::string_view kNurUnsere[] = {"vstr primaertogk", "vstr nametg"};
    const Belegungsstand stand =
        Belegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch, s.zustand.Einstellungsordner, kNurUnsere);
    // Lookups ignore case: "G" and "f5" match the bare g and F5 the game wrote. h was recorded
    // with "vstr weap" but now runs "vstr volup", so it is the player's. a has no bind and is
    // Frei.
    EXPECT_EQ(stand.zustand("G"), Tastenzustand::Programm);
    EXPECT_EQ(stand.zustand("f5"), Tastenzustand::Programm);
    EXPECT_EQ(stand.zustand("h"), Tastenzustand::Spiel);
    EXPECT_EQ(stand.zustand("c"), Tastenzustand::Spiel);
    EXPECT_EQ(stand.zustand("="), Tastenzustand::Spiel);
    EXPECT_EQ(stand.zustand("k"), Tastenzustand::Programm);
    EXPECT_EQ(stand.zustand("a"), Tastenzustand::Frei);
}

// Appending a script both writes the bind and records it with the file's path, key and command.
// The window then shows g as the program's.
TEST(Belegung, EinScriptMerktSeineBinds) {
    Entfernordner s;
    Scriptmelder melder;
    ASSERT_TRUE(Anhangschreiben(melder, s.zustand, false, {{"g", "vstr gren"}}));
    EXPECT_EQ(eigeneBinds(s.zustand.Einstellungsordner),
              (std::vector<EigenerBind>{{s.ordner.pfad("wolfconfig_mp.cfg"), "g", "vstr gren"}}));
    const Belegungsstand stand = Belegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch, s.zustand.Einstellungsordner);
    EXPECT_EQ(stand.zustand("g"), Tastenzustand::Programm);
}

TEST(Belegung, ZustandMehrfachWennFruehereBelegungenUeberschriebenSind) {
    Entfernordner s;
    s.datei("bind F1 \"vote yes\"\n\r\nbind \"F1\" \"say hi\"\r\nbind TAB \"+scores\"\n");
    const Belegungsstand stand = Belegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch, {});
    EXPECT_EQ(stand.zustand("f1"), Tastenzustand::Mehrfach);
    EXPECT_EQ(stand.zustand("TAB"), Tastenzustand::Spiel);
    ASSERT_NE(stand.bindDer("F1"), nullptr);
    EXPECT_EQ(stand.bindDer("F1")->ort.zeile, 3u);  // CR LF is one line end, the empty line its own
}

// A wolfconfig_mp.cfg beyond the window's limit is not read; at the limit it is.
TEST(Belegung, ZuGrosseDateiWirdNichtGelesen) {
    // resize_file pads the file with zero bytes. One byte over the limit, zuGross holds the size
    // and nothing is read. The box names the path, the size and the limit.
    Entfernordner s;
    const std::string pfad = s.datei("bind k \"+jump\"\n");
    fs::resize_file(nativerPfad(pfad), kBelegungHoechstgroesse + 1);
    const Belegungsstand gross = Belegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch, {});
    EXPECT_EQ(gross.zuGross, kBelegungHoechstgroesse + 1);
    EXPECT_TRUE(gross.eintraege.empty());
    const std::optional<Meldung> text = Belegungsfehler(gross, pfad, "Englisch.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, einsetzen(zusatztext(Zusatztext::BelegungZuGross, "Englisch.txt"),
                                    {pfad, std::to_string(kBelegungHoechstgroesse + 1),
                                     std::to_string(kBelegungHoechstgroesse)}));
    // At exactly the limit the file is read. The padding adds no bind, so the one entry is k's.
    fs::resize_file(nativerPfad(pfad), kBelegungHoechstgroesse);
    const Belegungsstand grenze = Belegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch, {});
    EXPECT_FALSE(grenze.zuGross);
    EXPECT_EQ(grenze.eintraege.size(), 1u);
    EXPECT_FALSE(Belegungsfehler(grenze, pfad, "Englisch.txt"));
}

// Memory running out in either step of a removal, or in the window's
// reading, is a box that names the file; nothing is written.
TEST(Belegung, SpeichermangelBeimLesenWirdGemeldet) {
    // While a Mangel lives, every read passes through an observer that throws std::bad_alloc. Its
    // destructor removes the observer, so the scopes below decide which step runs short of memory.
    struct Mangel {
        Mangel() { setzeLesebeobachter([](std::string_view) { throw std::bad_alloc(); }); }
        ~Mangel() { setzeLesebeobachter(nullptr); }
    };
    Entfernordner s;
    const std::string pfad = s.datei(kDatei);
    const Meldung mangel = speichermangelMeldung(pfad, "Deutsch.txt");
    {
        const Mangel aus;
        const Belegungsstand stand = Belegunglesen(s.zustand.Spielpfad, Spielart::OriginalDeutsch, {});
        // The reading step reports the shortage as a flag, and Belegungsfehler turns that flag
        // into the same box speichermangelMeldung builds for the path.
        EXPECT_TRUE(stand.speichermangel);
        EXPECT_EQ(Belegungsfehler(stand, pfad, "Deutsch.txt"), mangel);
        // ::Entfernung is the type at global scope, not the table struct of the same name in this
        // anonymous namespace. Out of memory, preparation gives the box and no question.
        const ::Entfernung entfernung = Entfernungvorbereiten(s.zustand, "k");
        EXPECT_EQ(entfernung.meldung, mangel);
        EXPECT_FALSE(entfernung.frage);
    }
    // Prepared without the observer, the removal has its question. The write step then meets the
    // observer again, so it reads through it: it writes nothing, returns the box, and the file
    // keeps kDatei.
    const ::Entfernung entfernung = Entfernungvorbereiten(s.zustand, "k");
    ASSERT_TRUE(entfernung.frage);
    const Mangel aus;
    const Entfernungsergebnis ergebnis = Entfernungschreiben(entfernung, "Deutsch.txt");
    EXPECT_FALSE(ergebnis.geschrieben);
    EXPECT_EQ(ergebnis.meldung, mangel);
    EXPECT_EQ(s.inhalt(), kDatei);
}

// Each scancode is named under the German and the English keyboard value. An empty optional means
// that layout gives the key no name. A code with the E0 prefix is a key of its own: 0x1C is ENTER,
// 0xE01C is KP_ENTER.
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

// Every field fits inside the picture, and no two fields overlap. Fields with scancode 0 are mouse
// fields, named by mausname. Non-zero scancodes are unique, and the mouse names are exactly the
// seven listed.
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
            // Two rectangles are apart when one lies wholly left of, right of, above or below the
            // other. Edges that touch count as apart, hence <=. For example, x 0 width 10 and x 10
            // are apart.
            const bool getrennt = a.x + a.breite <= b.x || b.x + b.breite <= a.x || a.y + a.hoehe <= b.y ||
                                  b.y + b.hoehe <= a.y;
            EXPECT_TRUE(getrennt) << i << " " << j;
            // Only non-zero scancodes must differ, since every mouse field shares scancode 0.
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
    // Gives the index of the field with that scancode, or felder.size() if none has it.
    const auto feld = [&](std::uint16_t code) {
        for (std::size_t i = 0; i < felder.size(); ++i)
            if (felder[i].scancode == code) return i;
        return felder.size();
    };
    // Nachbarfeld returns a field index. With no field further in that direction it returns the
    // field it started from, as Esc does going left.
    EXPECT_EQ(Nachbarfeld(feld(0x10), Richtung::Rechts), feld(0x11));  // Q -> W
    EXPECT_EQ(Nachbarfeld(feld(0x11), Richtung::Links), feld(0x10));
    EXPECT_EQ(Nachbarfeld(feld(0x1E), Richtung::Hoch), feld(0x10));    // A -> Q
    EXPECT_EQ(Nachbarfeld(feld(0x10), Richtung::Runter), feld(0x1E));
    EXPECT_EQ(Nachbarfeld(feld(0x01), Richtung::Links), feld(0x01));   // Esc: nothing further left
    EXPECT_EQ(Nachbarfeld(feld(0xE048), Richtung::Runter), feld(0xE050));  // Up -> Down
}

}  // namespace

// The generations of the script windows: order of the checks, the boxes, and
// what reaches wolfconfig_mp.cfg.
#include <gtest/gtest.h>

#include <filesystem>

#include "programm/zusatztexte.h"
#include "recordstoerungen.h"
#include "scripthilfe.h"
#include "scripts/chatgenerator.h"
#include "scripts/radiogenerator.h"
#include "scripts/scriptgenerator.h"

namespace {

using M = std::vector<Meldung>;

// The key boxes' labels are catalog lines 34 and 35, as in the soldier-type window.
const Scriptart kMitTitel{true, true, {34, 35}};     // as the weapon window
const Scriptart kOhneTitel{false, false, {34, 35}};  // as the window of the other scripts

// Builds an input with empty text that carries the given character as the one the field cannot
// hold. The generators report it with feldzeichenMeldung, and only after the confirmation.
Eingabe unschreibbar(char32_t zeichen) { return {"", zeichen}; }

// No wolfconfig_mp.cfg exists yet, so one yes answers the single confirmation box. The file is
// created holding the blank line of kMitTitel and one CRLF-ended bind line, with the key and the
// command each in quotes.
TEST(Scriptgenerator, JaSchreibtDenBlockOhneWeitereMeldung) {
    Scriptordner s;
    Scriptmelder melder{IDYES};
    // The result tests true when the block was written, and compares equal to the list of written
    // bind lines.
    EXPECT_TRUE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kMitTitel, {eingabe("k")}, {"vstr primaertogk"}));
    EXPECT_EQ(melder.meldungen, M{kFrage});
    EXPECT_EQ(s.wolfconfig(), "\r\nbind \"k\" \"vstr primaertogk\"\r\n");
}

TEST(Scriptgenerator, ZweiTastenInIhrerReihenfolgeAnsEndeAngehaengt) {
    Scriptordner s;
    // The old text uses LF and its last line has no ending. The expected text below shows a "\n"
    // completed first, with the old lines kept unchanged.
    s.ordner.datei("wolfconfig_mp.cfg", "bind x \"y\"\nseta a 1");
    // The second time k is bound by the first block, and named twice: both asked, both taken.
    Scriptmelder melder{IDYES, IDYES, IDYES, IDYES};
    // The window names what was written: the bind lines, in the block's order.
    EXPECT_EQ(Scriptgenerator(melder, kKeinSpiel, s.zustand, kMitTitel, {eingabe("k"), eingabe("l")},
                              {"vstr charactog", "vstr weap"}),
              (std::vector<std::string>{"bind \"k\" \"vstr charactog\"", "bind \"l\" \"vstr weap\""}));
    // In the second run, kOhneTitel's lines follow the first block with no blank line. One key may
    // appear twice in a block, and the later line is written after the earlier one.
    EXPECT_TRUE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kOhneTitel, {eingabe("k"), eingabe("k")},
                                {"vstr volup", "vstr voldown"}));
    // The old text and its added "\n" come first, then the first block opened by "\r\n", then the
    // second block. Every added line ends in CRLF.
    EXPECT_EQ(s.wolfconfig(),
              "bind x \"y\"\nseta a 1\n"
              "\r\nbind \"k\" \"vstr charactog\"\r\nbind \"l\" \"vstr weap\"\r\n"
              "bind \"k\" \"vstr volup\"\r\nbind \"k\" \"vstr voldown\"\r\n");
}

// A typed key counts when the player's game knows a key of that name, as it
// reads names: any case, 0xNN, one character; anything else is refused.
TEST(Scriptgenerator, NurTastenDesSpielsZaehlen) {
    // Each accepted name is written exactly as typed, not in the game's spelling: "K" stays "K"
    // and "0x61" stays "0x61".
    for (const std::string taste : {"k", "K", "kp_pgdn", "0x61", "semicolon", "=", "F15"}) {
        Scriptordner s;
        Scriptmelder melder{IDYES};
        EXPECT_TRUE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kOhneTitel, {eingabe(taste)}, {"vstr gren"})) << taste;
        EXPECT_EQ(s.wolfconfig(), "bind \"" + taste + "\" \"vstr gren\"\r\n");
    }
    // Only the exact lowercase "nichts" means no key (see FehlendeTaste below). Its other
    // spellings, the empty name and names the game does not know are all reported as unknown keys.
    for (const std::string taste : {"", "Nichts", " nichts", "NICHTS", "F6x", "ESC", "LEFTALT", "a b", "\xFC", "WORLD_47"}) {
        Scriptordner s;
        Scriptmelder melder{IDYES};
        EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kOhneTitel, {eingabe(taste)}, {"vstr gren"})) << taste;
        EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg"))) << taste;
        // The two boxes are the confirmation and then the warning, so names are checked only after
        // a yes, and the file is never created.
        ASSERT_EQ(melder.meldungen.size(), 2u) << taste;
        EXPECT_EQ(melder.meldungen[1].text, einsetzen(zusatztext(Zusatztext::TasteUnbekannt, "Deutsch.txt"), {"L34", taste}));
    }
    // Keys the game keeps for itself, typed by their names: Esc, and the console key.
    for (const std::string taste : {"ESCAPE", "escape", "`", "0x60"}) {
        Scriptordner s;
        Scriptmelder melder{IDYES};
        EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kOhneTitel, {eingabe(taste)}, {"vstr gren"})) << taste;
        EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg"))) << taste;
        ASSERT_EQ(melder.meldungen.size(), 2u) << taste;
        EXPECT_EQ(melder.meldungen[1].titel, zusatztext(Zusatztext::KonsolentasteTitel, "Deutsch.txt"));
    }
}

// The placeholder "nichts" in any key position stops the whole block after the confirmation, with
// one warning.
TEST(Scriptgenerator, FehlendeTasteNachDerFrageUndNichtsGeschrieben) {
    struct Fall {
        Scriptart art;
        std::vector<Tasteneingabe> tasten;
        Meldung warnung;
    };
    Meldung mitTitel = kTasteFehlt;
    mitTitel.titel = "L43";
    const Fall faelle[] = {
        {kMitTitel, {eingabe("nichts")}, mitTitel},
        {kOhneTitel, {eingabe("nichts")}, kTasteFehlt},
        {kMitTitel, {eingabe("k"), eingabe("nichts")}, mitTitel},
        {kOhneTitel, {eingabe("nichts"), eingabe("l")}, kTasteFehlt},
    };
    for (const Fall& fall : faelle) {
        Scriptordner s;
        Scriptmelder melder{IDYES};
        const std::vector<std::string> befehle(fall.tasten.size(), "vstr x");
        EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, fall.art, fall.tasten, befehle));
        EXPECT_EQ(melder.meldungen, (M{kFrage, fall.warnung}));
        EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg")));
    }
}

// A no at the confirmation ends the run with kAbgebrochen before any key is looked at, so the
// placeholder "nichts" draws no warning.
TEST(Scriptgenerator, NeinMeldetDenAbbruchUndSchreibtNichts) {
    Scriptordner s;
    Scriptmelder melder{IDNO};
    EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kMitTitel, {eingabe("nichts")}, {"vstr gren"}));
    EXPECT_EQ(melder.meldungen, (M{kFrage, kAbgebrochen}));
    EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg")));
}

TEST(Scriptgenerator, UnschreibbaresZeichenNachDerFrageUndNichtsGeschrieben) {
    Scriptordner s;
    s.ordner.datei("wolfconfig_mp.cfg", "alt\r\n");
    Scriptmelder melder{IDYES};
    EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kMitTitel, {eingabe("k"), unschreibbar(U'\x416')},
                                 {"vstr charactog", "vstr weap"}));
    EXPECT_EQ(melder.meldungen,
              (M{kFrage, feldzeichenMeldung("L35", {Zeichenart::Zeichensatz, U'\x416'}, "Deutsch.txt")}));
    EXPECT_EQ(s.wolfconfig(), "alt\r\n");
}

// A folder stands where wolfconfig_mp.cfg would be, so writing it must fail.
TEST(Scriptgenerator, SchreibfehlerWirdGemeldetUndDieDateiBleibt) {
    Scriptordner s;
    std::filesystem::create_directory(s.ordner.pfad("wolfconfig_mp.cfg"));
    // With the English catalog the error box's title is "File error", where Deutsch.txt gives
    // "Dateifehler".
    s.zustand.Catalogdatei = "Englisch.txt";
    Scriptmelder melder{IDYES};
    EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kMitTitel, {eingabe("k")}, {"vstr gren"}));
    ASSERT_EQ(melder.meldungen.size(), 2u);
    const Meldung& fehler = melder.meldungen[1];
    EXPECT_EQ(fehler.titel, "File error");
    EXPECT_EQ(fehler.symbol, Symbol::Fehler);
    EXPECT_NE(fehler.text.find(s.ordner.pfad("wolfconfig_mp.cfg")), std::string::npos) << fehler.text;
    // The folder in the way is left empty, with nothing put into it.
    EXPECT_TRUE(std::filesystem::is_empty(s.ordner.pfad("wolfconfig_mp.cfg")));
}

// The record of the program's own binds cannot be written: the script stands
// and is named as written, and one box names the record, why, and that its
// binds will count as the player's; the record stays as it was.
TEST(Scriptgenerator, UngeschriebenerRecordWirdNachDemScriptGemeldet) {
    // Each entry of kRecordstoerungen breaks the record in the settings folder in its own way.
    // Where stoere cannot set that up here, it returns false and the case is undone and skipped.
    for (const Recordstoerung& stoerung : kRecordstoerungen) {
        SCOPED_TRACE(stoerung.name);
        Scriptordner s;
        const std::filesystem::path& einstellungen = s.einstellungen.wurzel();
        if (!stoerung.stoere(einstellungen)) {
            entstoere(einstellungen);
            continue;
        }
        // A snapshot of the settings folder, to show afterwards that the record was not touched.
        const auto vorher = ordnerstand(einstellungen);
        Scriptmelder melder{IDYES};
        EXPECT_EQ(Scriptgenerator(melder, kKeinSpiel, s.zustand, kOhneTitel, {eingabe("c")}, {"vstr spawtogg"}),
                  std::vector<std::string>{"bind \"c\" \"vstr spawtogg\""});
        EXPECT_EQ(s.wolfconfig(), "bind \"c\" \"vstr spawtogg\"\r\n");
        ASSERT_EQ(melder.meldungen.size(), 2u);
        const Meldung& box = melder.meldungen[1];
        EXPECT_EQ(box.titel, "Dateifehler");
        EXPECT_EQ(box.symbol, Symbol::Fehler);
        EXPECT_EQ(box.knoepfe, Knoepfe::OK);
        EXPECT_TRUE(box.text.starts_with("Das Script wurde geschrieben, aber die Datei " +
                                          Dateipfad(recordpfad(einstellungen)).name() + ", "))
            << box.text;
        EXPECT_NE(box.text.find("als die des Spielers"), std::string::npos) << box.text;
        // "\r\n\r\nGrund: " is 11 characters long, so a text longer than its position plus 11 has
        // a non-empty reason after it.
        const std::size_t grund = box.text.find("\r\n\r\nGrund: ");
        ASSERT_NE(grund, std::string::npos) << box.text;
        EXPECT_GT(box.text.size(), grund + 11) << box.text;
        // Once the disturbance is undone, the folder must match the snapshot, so the failed record
        // write left nothing behind.
        entstoere(einstellungen);
        EXPECT_EQ(ordnerstand(einstellungen), vorher);
    }
}

// The game path runs through a plain file, so its folder cannot exist. The box names that path
// plus wolfconfig_mp.cfg, and the file in the way keeps its content.
TEST(Scriptgenerator, FehlenderSpielordnerWirdGemeldet) {
    Scriptordner s;
    s.ordner.datei("datei", "inhalt");
    s.zustand.Spielpfad = s.ordner.pfad("datei") + kTrenner;
    Scriptmelder melder{IDYES};
    EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, kOhneTitel, {eingabe("k")}, {"vstr gren"}));
    ASSERT_EQ(melder.meldungen.size(), 2u);
    EXPECT_EQ(melder.meldungen[1].titel, "Dateifehler");
    EXPECT_NE(melder.meldungen[1].text.find(s.zustand.Spielpfad + "wolfconfig_mp.cfg"), std::string::npos);
    EXPECT_EQ(lies(s.ordner.pfad("datei")), "inhalt");
}

// The text is checked before the key, and both before the confirmation. An empty answer list means
// no question box is expected in those cases.
TEST(Chatgenerator, ReihenfolgeDerPruefungen) {
    const Meldung textFehlt{"Sie m\xFC" "ssen schon eine Nachricht eingeben, die sie den anderen Spielern mitteilen wollen",
                            "Text fehlt!", Symbol::Warnung, Knoepfe::OK};
    const Meldung tasteFehlt{"Sie m\xFC" "ssen noch eine Taste belegen, mit der sie das Skript ausf\xFC" "hren wollen",
                             "Tastenbelegung fehlt", Symbol::Warnung, Knoepfe::OK};
    struct Fall {
        std::string text;
        std::string taste;
        std::vector<int> antworten;
        M meldungen;
    };
    const Fall faelle[] = {
        {"", "nichts", {}, {textFehlt}},
        {"", "k", {}, {textFehlt}},
        {"Hallo", "nichts", {}, {tasteFehlt}},
        {"Hallo", "k", {IDNO}, {kFesteFrage, kFestAbgebrochen}},
    };
    for (const Fall& fall : faelle) {
        Scriptordner s;
        s.zustand.Catalogdatei = "Englisch.txt";  // the chat boxes are German in both languages
        Scriptmelder melder(fall.antworten);
        Eingabe text = eingabe(fall.text);
        EXPECT_FALSE(Chatgenerator(melder, kKeinSpiel, s.zustand, text, true, eingabe(fall.taste)));
        EXPECT_EQ(melder.meldungen, fall.meldungen) << fall.text << " / " << fall.taste;
        EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg")));
    }
}

TEST(Chatgenerator, AlleUndTeamOhneLeerzeile) {
    Scriptordner s;
    Scriptmelder melder{IDYES, IDYES, IDYES, IDYES};
    Eingabe hallo = eingabe("Hallo");
    // The leading blank and the colour code stay as typed. "say" and the text are joined by one
    // space, which gives two spaces before "gruss" and no quotes inside.
    Eingabe blanksUndFarbe = eingabe(" gruss ^1x");
    EXPECT_TRUE(Chatgenerator(melder, kKeinSpiel, s.zustand, hallo, true, eingabe("k")));
    EXPECT_EQ(Chatgenerator(melder, kKeinSpiel, s.zustand, hallo, false, eingabe("k")),
              std::vector<std::string>{"bind \"k\" \"say_team Hallo\""});
    EXPECT_TRUE(Chatgenerator(melder, kKeinSpiel, s.zustand, blanksUndFarbe, true, eingabe("j")));
    // The second k is bound by the first line: asked after the confirmation.
    const Meldung belegt{"L60: bind \"k\" \"say Hallo\"", std::nullopt, Symbol::Keins, Knoepfe::JaNein};
    // All four answers are used: one confirmation per run, plus one question in the second run,
    // because k is already bound by the first run's line.
    EXPECT_EQ(melder.meldungen, (M{kFesteFrage, kFesteFrage, belegt, kFesteFrage}));
    EXPECT_EQ(s.wolfconfig(),
              "bind \"k\" \"say Hallo\"\r\n"
              "bind \"k\" \"say_team Hallo\"\r\n"
              "bind \"j\" \"say  gruss ^1x\"\r\n");
}

TEST(Chatgenerator, UnschreibbaresZeichenImTextIstKeinLeererText) {
    Scriptordner s;
    Scriptmelder melder{IDYES};
    Eingabe emoji = unschreibbar(U'\x1F600');
    EXPECT_FALSE(Chatgenerator(melder, kKeinSpiel, s.zustand, emoji, true, eingabe("k")));
    EXPECT_EQ(melder.meldungen,
              (M{kFesteFrage, feldzeichenMeldung("L76", {Zeichenart::Zeichensatz, U'\x1F600'}, "Deutsch.txt")}));
    EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg")));
}

TEST(Radiogenerator, ReihenfolgeDerPruefungen) {
    const Meldung eintragFehlt{"L72", "L55", Symbol::Fehler, Knoepfe::OK};
    struct Fall {
        std::string taste;
        int position;
        std::vector<int> antworten;
        M meldungen;
    };
    // The key is checked first, then the chosen position (-1: nothing chosen), and only then is
    // the confirmation asked.
    const Fall faelle[] = {
        {"nichts", -1, {}, {kTasteFehlt}},
        {"nichts", 3, {}, {kTasteFehlt}},
        {"k", -1, {}, {eintragFehlt}},
        {"k", 3, {IDNO}, {kFrage, kAbgebrochen}},
    };
    for (const Fall& fall : faelle) {
        Scriptordner s;
        Scriptmelder melder(fall.antworten);
        EXPECT_FALSE(Radiogenerator(melder, kKeinSpiel, s.zustand, eingabe(fall.taste), fall.position));
        EXPECT_EQ(melder.meldungen, fall.meldungen) << fall.taste << " / " << fall.position;
        EXPECT_FALSE(gibtEs(s.ordner.pfad("wolfconfig_mp.cfg")));
    }
}

// The position alone chooses the message and whether it goes to all or to the team: 1 gives "vsay
// Hi", 20 "vsay_team Medic" and 7 "vsay_team FireInTheHole". The key is written as typed.
TEST(Radiogenerator, PositionBestimmtDieFormOhneLeerzeile) {
    Scriptordner s;
    Scriptmelder melder{IDYES, IDYES, IDYES, IDYES};  // the second k is bound by the first line
    EXPECT_TRUE(Radiogenerator(melder, kKeinSpiel, s.zustand, eingabe("k"), 1));
    EXPECT_TRUE(Radiogenerator(melder, kKeinSpiel, s.zustand, eingabe("k"), 20));
    EXPECT_TRUE(Radiogenerator(melder, kKeinSpiel, s.zustand, eingabe("MOUSE1"), 7));
    EXPECT_EQ(s.wolfconfig(),
              "bind \"k\" \"vsay Hi\"\r\n"
              "bind \"k\" \"vsay_team Medic\"\r\n"
              "bind \"MOUSE1\" \"vsay_team FireInTheHole\"\r\n");
}

}  // namespace

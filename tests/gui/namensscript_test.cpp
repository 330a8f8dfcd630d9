// The name-change window: its name boxes, its checks and the files it writes.
#include <gtest/gtest.h>

#include "scriptfensterhilfe.h"
#include "tastenhilfe.h"
#include "scripts/fenster/namensscript.h"

namespace {

using M = std::vector<Meldung>;

// The warning expected whenever a name check fails: text "L67" under title "L66", a warning symbol
// and only an OK button.
const Meldung kNamenFehlen{"L67", "L66", Symbol::Warnung, Knoepfe::OK};

// Fills name1 onward in order, converting each name with cp1252 first; the array holds five boxes,
// so at most five names fit.
void fuelle(Namensscript& f, std::initializer_list<const char*> namen) {
    Textfeld* const felder[] = {f.name1, f.name2, f.name3, f.name4, f.name5};
    std::size_t i = 0;
    for (const char* name : namen) felder[i++]->setzeText(cp1252(name));
}

// On load, captions show catalog line keys such as "L70", and Option2 is chosen, so only names 1
// and 2 are enabled.
TEST(Namensscript, LadezustandUndCatalogzeilen) {
    Scriptfensterumgebung u;
    Namensscript& f = u.oeffne<Namensscript>();
    EXPECT_EQ(f.titel(), "L70");
    EXPECT_TRUE(f.Option2->gewaehlt());
    // Each pair holds the shown text first and the expected text second; tooltips are read through
    // tipp().
    const std::pair<std::string, std::string> texte[] = {
        {f.name1->text(), "Name 1"}, {f.name2->text(), "Name 2"}, {f.name3->text(), "Name 3"},
        {f.name4->text(), "Name 4"}, {f.name5->text(), "Name 5"}, {f.Option2->text(), "2. Name"},
        {f.Option5->text(), "5. Name"}, {f.wechsel->text(), "nichts"}, {f.ausfuehren->text(), "nichts"},
        {f.taste1->text(), "L9"},    {f.taste2->text(), "L9"},    {f.Frame1->text(), "L61"},
        {f.Label1->text(), "L68"},   {f.Label2->text(), "L69"},   {f.ok->tipp(), "L4"},
        {f.abbruch->text(), "L5"},   {f.abbruch->tipp(), "L6"}, {f.ok->text(), "OK"},
        {f.wechsel->tipp(), cp1252("aktuell gewählte Taste")},
        {f.taste2->tipp(), cp1252("Drücken, um Tastenauswahlfenster zu öffnen")},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    EXPECT_TRUE(f.name2->aktiv());
    EXPECT_FALSE(f.name3->aktiv());
    EXPECT_FALSE(f.name5->aktiv());
    // The tab order runs through the options, the five names, the two key buttons, OK and Cancel,
    // with the two key boxes last.
    const std::vector<QWidget*> folge = widgets({f.Option2, f.Option3, f.Option4, f.Option5, f.name1, f.name2, f.name3,
                                                 f.name4, f.name5, f.taste1, f.taste2, f.ok, f.abbruch, f.wechsel,
                                                 f.ausfuehren});
    EXPECT_EQ(tabfolge(folge), folge);
    EXPECT_EQ(qtFlaeche(f).windowType(), Qt::Tool);
    EXPECT_TRUE(mitMinMax(qtFlaeche(f)));
    EXPECT_FALSE(istStandardknopf(f.ok));
}

TEST(Namensscript, OptionenSchaltenDieOberenNamenFrei) {
    Scriptfensterumgebung u;
    Namensscript& f = u.oeffne<Namensscript>();
    fuelle(f, {"A", "B", "C", "D", "E"});
    struct Fall {
        Optionsknopf* Namensscript::*option;
        bool name3, name4, name5;
    };
    // Each option enables the upper names up to its own number. Option3 enables only name3,
    // Option4 adds name4, Option5 enables all three, and Option2 disables all three again.
    // Starting with Option5 means every later case has to switch boxes off.
    const Fall faelle[] = {
        {&Namensscript::Option5, true, true, true},
        {&Namensscript::Option3, true, false, false},
        {&Namensscript::Option4, true, true, false},
        {&Namensscript::Option2, false, false, false},
    };
    for (const Fall& fall : faelle) {
        (f.*fall.option)->klicke();
        EXPECT_EQ(f.name3->aktiv(), fall.name3);
        EXPECT_EQ(f.name4->aktiv(), fall.name4);
        EXPECT_EQ(f.name5->aktiv(), fall.name5);
    }
    // Disabling a box keeps its text.
    EXPECT_EQ(f.name5->text(), "E");
    EXPECT_TRUE(f.name1->aktiv());
}

// Names are checked before keys. A box still holding its default such as "Name 3" fails just as an
// empty one does. Each failed OK adds exactly one warning, asks no confirmation and writes
// nothing.
TEST(Namensscript, NamenVorTastenUndKeineFrage) {
    Scriptfensterumgebung u;
    Namensscript& f = u.oeffne<Namensscript>();
    f.ok->klicke();                           // names and keys missing: only the names warning
    fuelle(f, {"Alpha", "Bravo"});
    f.Option3->klicke();
    f.ok->klicke();                           // name 3 still "Name 3"
    f.name3->setzeText("");
    f.ok->klicke();                           // name 3 empty
    f.Option2->klicke();
    f.ok->klicke();                           // names pass, keys missing
    f.wechsel->setzeText("F5");
    f.ok->klicke();                           // apply key missing
    EXPECT_EQ(u.meldungen(), (M{kNamenFehlen, kNamenFehlen, kNamenFehlen, kTasteFehlt, kTasteFehlt}));
    EXPECT_EQ(f.wechsel->text(), "F5");
    EXPECT_TRUE(std::filesystem::is_empty(u.ordner.wurzel()));
}

TEST(Namensscript, JaSchreibtDieDateienUndLeertNurDieTasten) {
    Scriptfensterumgebung u;
    Namensscript& f = u.oeffne<Namensscript>();
    f.Option5->klicke();
    fuelle(f, {"Alpha", "Bravo", "Charlie", "Delta", "Echo"});
    f.Option2->klicke();  // names 3 to 5 are kept but neither tested nor written
    f.wechsel->setzeText("F5");
    f.ausfuehren->setzeText("F6");
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    // Once every check passes, OK asks only the confirmation, and the single queued Yes answers
    // it.
    EXPECT_EQ(u.meldungen(), M{kFesteFrage});
    // bindnam.cfg makes name1 and name2 toggle through nametg, with each line ending in CRLF. Each
    // enabled name also gets its own bindnam file.
    EXPECT_EQ(lies(u.ordner.pfad("bindnam.cfg")),
              "set name1 \"set nametg vstr name2; echo Namechange to ^3Alpha^1 ?; set OK exec bindnam1.cfg\"\r\n"
              "set name2 \"set nametg vstr name1; echo Namechange to ^3Bravo^1 ?; set OK exec bindnam2.cfg\"\r\n"
              "set nametg \"vstr name1\"\r\n");
    EXPECT_EQ(lies(u.ordner.pfad("bindnam1.cfg")), "name \"Alpha\"\r\n");
    EXPECT_EQ(lies(u.ordner.pfad("bindnam2.cfg")), "name \"Bravo\"\r\n");
    // Only two names are enabled, so no third per-name file is written.
    EXPECT_FALSE(gibtEs(u.ordner.pfad("bindnam3.cfg")));
    // Two binds are appended to the config: the wechsel key runs vstr nametg and the ausfuehren
    // key runs vstr OK.
    EXPECT_EQ(u.wolfconfig(), "\r\nbind \"F5\" \"vstr nametg\"\r\nbind \"F6\" \"vstr OK\"\r\n");
    EXPECT_EQ(f.wechsel->text(), "nichts");
    EXPECT_EQ(f.ausfuehren->text(), "nichts");
    // Names and the chosen option stay as they were; only the two key boxes are reset to "nichts".
    EXPECT_EQ(f.name5->text(), "Echo");
    EXPECT_TRUE(f.Option2->gewaehlt());
}

// The game drops umlauts from a name and refuses a backslash; a name takes at
// most 35 characters. Yes to the offered spelling puts it into the box and
// writes it.
TEST(Namensscript, NamenWieDasSpielSieNimmt) {
    Scriptfensterumgebung u;
    Namensscript& f = u.oeffne<Namensscript>();
    // The box already holds "Name 1", which is 6 characters, so typing stops at 35 and only 29 of
    // the 40 x's land.
    QTest::keyClicks(qtElement(*f.name1), QString(40, 'x'));
    EXPECT_EQ(f.name1->text(), "Name 1" + std::string(29, 'x'));
    fuelle(f, {"Jörg Müßig", "Back\\slash"});
    f.wechsel->setzeText("F5");
    f.ausfuehren->setzeText("F6");
    // Two answers are queued, one for the confirmation and one for the spelling offer on name 1.
    // The backslash message for name 2 then stops OK, so the key stays "F5" and no file is
    // written.
    u.plattform.antworte({IDYES, IDYES});
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(),
              (M{kFesteFrage,
                 schreibweisenFrage("Name 1", {Zeichenart::Fremdzeichen, 0xF6}, Feldart::Name, "Joerg Muessig",
                                    "Deutsch.txt"),
                 feldzeichenMeldung("Name 2", {Zeichenart::Rueckstrich, '\\'}, "Deutsch.txt")}));
    // Yes to the offer has put the offered spelling into the box, even though OK stopped
    // afterwards.
    EXPECT_EQ(f.name1->text(), "Joerg Muessig");
    EXPECT_EQ(f.wechsel->text(), "F5");
    EXPECT_TRUE(std::filesystem::is_empty(u.ordner.wurzel()));

    // With name 2 corrected and name 1 already spelled as the game takes it, one Yes for the
    // confirmation is enough, and the files are written.
    f.name2->setzeText("Bravo");
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    EXPECT_EQ(lies(u.ordner.pfad("bindnam1.cfg")), "name \"Joerg Muessig\"\r\n");
    EXPECT_EQ(f.wechsel->text(), "nichts");
}

TEST(Namensscript, NeinLaesstTastenUndDateien) {
    Scriptfensterumgebung u;
    // The catalog is switched to English before the window opens.
    u.zustand.Catalogdatei = "Englisch.txt";
    Namensscript& f = u.oeffne<Namensscript>();
    fuelle(f, {"Alpha", "Bravo"});
    f.wechsel->setzeText("F5");
    f.ausfuehren->setzeText("F5");
    u.plattform.antworte({IDNO});
    f.ok->klicke();
    // No to the confirmation ends OK with kFestAbgebrochen, so the same key in both boxes never
    // comes up as a question. Both boxes keep "F5" and nothing is written.
    EXPECT_EQ(u.meldungen(), (M{kFesteFrage, kFestAbgebrochen}));
    EXPECT_EQ(f.wechsel->text(), "F5");
    EXPECT_EQ(f.ausfuehren->text(), "F5");
    EXPECT_TRUE(std::filesystem::is_empty(u.ordner.wurzel()));
}

TEST(Namensscript, WederEnterNochEscHabenEinenKnopf) {
    Scriptfensterumgebung u;
    Namensscript& f = u.oeffne<Namensscript>();
    const Fensterwache wache = f.wache();
    // Return and Esc in a name box press no button: no message appears and the window stays
    // loaded.
    QTest::keyClick(qtElement(*f.name1), Qt::Key_Return);
    QTest::keyClick(qtElement(*f.name1), Qt::Key_Escape);
    EXPECT_TRUE(u.meldungen().empty());
    EXPECT_FALSE(Scriptfensterumgebung::entladen(wache));
    // Only the Cancel button unloads the window, which the wache taken earlier reports.
    f.abbruch->klicke();
    EXPECT_TRUE(Scriptfensterumgebung::entladen(wache));
}

TEST(Namensscript, TastenknoepfeFuellenWechselUndAusfuehren) {
    Scriptfensterumgebung u;
    Namensscript& f = u.oeffne<Namensscript>();
    // fangeMaus sets up the next capture. A left click captured through taste1 lands in wechsel as
    // "MOUSE1" and leaves ausfuehren alone; a right click captured through taste2 fills ausfuehren
    // with "MOUSE2".
    fangeMaus(u.plattform, Qt::LeftButton);
    f.taste1->klicke();
    EXPECT_EQ(f.wechsel->text(), "MOUSE1");
    EXPECT_EQ(f.ausfuehren->text(), "nichts");
    fangeMaus(u.plattform, Qt::RightButton);
    f.taste2->klicke();
    EXPECT_EQ(f.ausfuehren->text(), "MOUSE2");
}

}  // namespace

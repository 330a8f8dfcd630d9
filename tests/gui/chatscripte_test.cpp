// The chat window: its own order of checks and its fixed German boxes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "scriptfensterhilfe.h"
#include "scripts/fenster/chatscripte.h"

namespace {

using M = std::vector<Meldung>;

// Fixed German texts: the order test shows they stay the same even with the English catalogue
// chosen.
const Meldung kTextFehlt{"Sie m\xFC" "ssen schon eine Nachricht eingeben, die sie den anderen Spielern mitteilen wollen",
                         "Text fehlt!", Symbol::Warnung, Knoepfe::OK};
const Meldung kChattasteFehlt{"Sie m\xFC" "ssen noch eine Taste belegen, mit der sie das Skript ausf\xFC" "hren wollen",
                              "Tastenbelegung fehlt", Symbol::Warnung, Knoepfe::OK};

// Opens with an empty message, the key placeholder "nichts" and "alle" chosen; the window has a
// fixed size and no maximise button.
TEST(Chatscripte, LadezustandUndCatalogzeilen) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    EXPECT_EQ(f.titel(), "L75");
    EXPECT_TRUE(f.text->text().empty());
    EXPECT_EQ(f.Text1->text(), "nichts");
    EXPECT_TRUE(f.alle->gewaehlt());
    const std::pair<std::string, std::string> texte[] = {
        {f.Label1->text(), "L76"}, {f.Label5->text(), "L31"},     {f.tastenbelegung->text(), "L9"},
        {f.tastenbelegung->tipp(), "L11"}, {f.ok->tipp(), "L4"}, {f.abbruch->text(), "L5"},
        {f.abbruch->tipp(), "L6"}, {f.Frame1->text(), "L77"}, {f.alle->text(), "L78"},
        {f.team->text(), "L79"},   {f.ok->text(), "OK"},
        {f.text->tipp(), "Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben wollen."},
        {f.Frame1->tipp(), "Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) ausgeben?"},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    EXPECT_EQ(tabfolge(widgets({f.text, f.tastenbelegung, f.alle, f.team, f.ok, f.abbruch, f.Text1})),
              widgets({f.text, f.tastenbelegung, f.alle, f.team, f.ok, f.abbruch, f.Text1}));
    EXPECT_EQ(qtFlaeche(f).windowType(), Qt::Tool);
    EXPECT_TRUE(festeGroesse(qtFlaeche(f)));
    EXPECT_FALSE(qtFlaeche(f).windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(qtElement(*f.text)->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(qtElement(*f.team)->cursor().shape(), Qt::CrossCursor);
}

// Traced: with neither text nor key, then with only the key, the missing text is reported both
// times; a single blank counts as text, so next the key is reported missing; with both filled, No
// cancels, the key stays and no file is created.
TEST(Chatscripte, ReihenfolgeDerPruefungenVorDerFrage) {
    Scriptfensterumgebung u;
    u.zustand.Catalogdatei = "Englisch.txt";
    Chatscripte& f = u.oeffne<Chatscripte>();
    f.ok->klicke();
    f.Text1->setzeText("k");
    f.ok->klicke();
    f.Text1->setzeText("nichts");
    f.text->setzeText(" ");
    f.ok->klicke();
    f.Text1->setzeText("k");
    u.plattform.antworte({IDNO});
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kTextFehlt, kTextFehlt, kChattasteFehlt, kFesteFrage, kFestAbgebrochen}));
    EXPECT_EQ(f.Text1->text(), "k");
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

// Each click writes one line with no leading CR LF; "bind \"k\" \"say_team Hallo\"\r\n" is
// 4+1+3+1+1+14+1+2 = 27 bytes.
TEST(Chatscripte, TeamDannAlleMitDerselbenNachricht) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    f.text->setzeText("Hallo");
    f.team->klicke();
    f.Text1->setzeText("k");
    // One question per click, so the second Yes is still queued for the second click.
    u.plattform.antworte({IDYES, IDYES});
    f.ok->klicke();
    EXPECT_EQ(u.wolfconfig(), "bind \"k\" \"say_team Hallo\"\r\n");
    EXPECT_EQ(u.wolfconfig().size(), 27u);
    // After writing, only the key field is reset; the message and the team choice stay for the
    // next line.
    EXPECT_EQ(f.Text1->text(), "nichts");
    EXPECT_EQ(f.text->text(), "Hallo");
    EXPECT_TRUE(f.team->gewaehlt());
    f.alle->klicke();
    f.Text1->setzeText("l");
    f.ok->klicke();
    // The "alle" line with the same message is appended after the team line.
    EXPECT_EQ(u.wolfconfig(), "bind \"k\" \"say_team Hallo\"\r\nbind \"l\" \"say Hallo\"\r\n");
    EXPECT_EQ(u.meldungen(), (M{kFesteFrage, kFesteFrage}));
}

// The game reads umlauts in a chat line as blanks: the box offers its
// spelling; No keeps the text and writes nothing, Yes puts the spelling into
// the box and writes it. A key keeps its Windows-1252 byte.
TEST(Chatscripte, UmlauteInDerSchreibweiseDesSpiels) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    // The typed text is handed over as Windows-1252 bytes, as the window holds it.
    const std::string getippt = cp1252("Grüße 'alle' €");
    f.text->setzeText(getippt);
    f.Text1->setzeText(cp1252("o"));
    const Meldung angebot = schreibweisenFrage("L76", {Zeichenart::Fremdzeichen, 0xFC}, Feldart::Text,
                                               "Gruesse 'alle' EUR", "Deutsch.txt");
    // Yes to the usual question, No to the spelling offer: the text and key stay and the file is
    // never created.
    u.plattform.antworte({IDYES, IDNO});
    f.ok->klicke();
    EXPECT_EQ(f.text->text(), getippt);
    EXPECT_EQ(f.Text1->text(), cp1252("o"));
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));

    // Yes to both: the offered spelling replaces the box text and is what gets written.
    u.plattform.antworte({IDYES, IDYES});
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kFesteFrage, angebot, kFesteFrage, angebot}));
    EXPECT_EQ(f.text->text(), "Gruesse 'alle' EUR");
    EXPECT_EQ(u.wolfconfig(), "bind \"o\" \"say Gruesse 'alle' EUR\"\r\n");
}

// The game carries 149 characters of a chat line: typing stops there, a
// pasted text that would go beyond is not taken and the box names the limit,
// and a longer text set into the box is refused before anything is written.
TEST(Chatscripte, HoechstensSovielWieDasSpielUebertraegt) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    f.Text1->setzeText("k");
    // 160 typed characters stop at 149 without any box.
    QTest::keyClicks(qtElement(*f.text), QString(160, 'a'));
    EXPECT_EQ(f.text->text(), std::string(149, 'a'));
    EXPECT_TRUE(u.meldungen().empty());

    // 140 + 20 pasted = 160, above 149: the paste is refused as a whole, and the box names the
    // limit.
    f.text->setzeText(std::string(140, 'a'));
    QGuiApplication::clipboard()->setText(QString(20, 'b'));
    QTest::keySequence(qtElement(*f.text), QKeySequence::Paste);
    // Lets the events queued by the paste run before the text is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.text->text(), std::string(140, 'a'));
    EXPECT_EQ(u.meldungen(), M{laengenMeldung("L76", 149, "Deutsch.txt")});

    // 140 + 9 = 149 fits exactly, so this paste is taken and no new box appears.
    QGuiApplication::clipboard()->setText(QString(9, 'b'));
    QTest::keySequence(qtElement(*f.text), QKeySequence::Paste);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.text->text(), std::string(140, 'a') + std::string(9, 'b'));
    EXPECT_EQ(u.meldungen().size(), 1u);

    // Set directly, 150 characters get past the typing limit; the length box follows the usual
    // question, so the check comes after Yes and nothing is written.
    f.text->setzeText(std::string(150, 'a'));
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{laengenMeldung("L76", 149, "Deutsch.txt"), kFesteFrage,
                                laengenMeldung("L76", 149, "Deutsch.txt")}));
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

// Return in the message field acts as OK: "bind \"k\" \"say Hallo\"\r\n" is 4+1+3+1+1+9+1+2 = 22
// bytes.
TEST(Chatscripte, EnterImTextfeldDruecktOk) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    QTest::keyClicks(qtElement(*f.text), "Hallo");
    f.Text1->setzeText("k");
    u.plattform.antworte({IDYES});
    QTest::keyClick(qtElement(*f.text), Qt::Key_Return);
    EXPECT_EQ(u.wolfconfig(), "bind \"k\" \"say Hallo\"\r\n");
    EXPECT_EQ(u.wolfconfig().size(), 22u);
}

}  // namespace

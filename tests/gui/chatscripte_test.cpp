// The chat window: its own order of checks and its fixed German boxes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "scriptfensterhilfe.h"
#include "scripts/fenster/chatscripte.h"

namespace {

using M = std::vector<Meldung>;

const Meldung kTextFehlt{"Sie m\xFC" "ssen schon eine Nachricht eingeben, die sie den anderen Spielern mitteilen wollen",
                         "Text fehlt!", Symbol::Warnung, Knoepfe::OK};
const Meldung kChattasteFehlt{"Sie m\xFC" "ssen noch eine Taste belegen, mit der sie das Skript ausf\xFC" "hren wollen",
                              "Tastenbelegung fehlt", Symbol::Warnung, Knoepfe::OK};

TEST(Chatscripte, LadezustandUndCatalogzeilen) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    EXPECT_EQ(f.titel(), "L75");
    EXPECT_TRUE(f.text->text().isEmpty());
    EXPECT_EQ(f.Text1->text(), "nichts");
    EXPECT_TRUE(f.alle->isChecked());
    const std::pair<QString, QString> texte[] = {
        {f.Label1->text(), "L76"}, {f.Label5->text(), "L31"},     {f.tastenbelegung->text(), "L9"},
        {f.tastenbelegung->toolTip(), "L11"}, {f.ok->toolTip(), "L4"}, {f.abbruch->text(), "L5"},
        {f.abbruch->toolTip(), "L6"}, {f.Frame1->title(), "L77"}, {f.alle->text(), "L78"},
        {f.team->text(), "L79"},   {f.ok->text(), "OK"},
        {f.text->toolTip(), "Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben wollen."},
        {f.Frame1->toolTip(), "Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) ausgeben?"},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    EXPECT_EQ(tabfolge({f.text, f.tastenbelegung, f.alle, f.team, f.ok, f.abbruch, f.Text1}),
              (std::vector<QWidget*>{f.text, f.tastenbelegung, f.alle, f.team, f.ok, f.abbruch, f.Text1}));
    EXPECT_EQ(f.windowType(), Qt::Tool);
    EXPECT_TRUE(festeGroesse(f));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(f.text->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(f.team->cursor().shape(), Qt::CrossCursor);
}

TEST(Chatscripte, ReihenfolgeDerPruefungenVorDerFrage) {
    Scriptfensterumgebung u;
    u.zustand.Catalogdatei = "Englisch.txt";
    Chatscripte& f = u.oeffne<Chatscripte>();
    f.ok->click();
    f.Text1->setText("k");
    f.ok->click();
    f.Text1->setText("nichts");
    f.text->setText(" ");
    f.ok->click();
    f.Text1->setText("k");
    u.plattform.antworte({IDNO});
    f.ok->click();
    EXPECT_EQ(u.meldungen(), (M{kTextFehlt, kTextFehlt, kChattasteFehlt, kFesteFrage, kFestAbgebrochen}));
    EXPECT_EQ(f.Text1->text(), "k");
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

TEST(Chatscripte, TeamDannAlleMitDerselbenNachricht) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    f.text->setText("Hallo");
    f.team->click();
    f.Text1->setText("k");
    u.plattform.antworte({IDYES, IDYES});
    f.ok->click();
    EXPECT_EQ(u.wolfconfig(), "bind \"k\" \"say_team Hallo\"\r\n");
    EXPECT_EQ(u.wolfconfig().size(), 27u);
    EXPECT_EQ(f.Text1->text(), "nichts");
    EXPECT_EQ(f.text->text(), "Hallo");
    EXPECT_TRUE(f.team->isChecked());
    f.alle->click();
    f.Text1->setText("l");
    f.ok->click();
    EXPECT_EQ(u.wolfconfig(), "bind \"k\" \"say_team Hallo\"\r\nbind \"l\" \"say Hallo\"\r\n");
    EXPECT_EQ(u.meldungen(), (M{kFesteFrage, kFesteFrage}));
}

// The game reads umlauts in a chat line as blanks: the box offers its
// spelling; No keeps the text and writes nothing, Yes puts the spelling into
// the box and writes it. A key keeps its Windows-1252 byte.
TEST(Chatscripte, UmlauteInDerSchreibweiseDesSpiels) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    const QString getippt = QString::fromUtf8("Grüße 'alle' €");
    f.text->setText(getippt);
    f.Text1->setText(QString::fromUtf8("o"));
    const Meldung angebot = schreibweisenFrage("L76", {Zeichenart::Fremdzeichen, 0xFC}, Feldart::Text,
                                               "Gruesse 'alle' EUR", "Deutsch.txt");
    u.plattform.antworte({IDYES, IDNO});
    f.ok->click();
    EXPECT_EQ(f.text->text(), getippt);
    EXPECT_EQ(f.Text1->text(), QString::fromUtf8("o"));
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));

    u.plattform.antworte({IDYES, IDYES});
    f.ok->click();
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
    f.Text1->setText("k");
    QTest::keyClicks(f.text, QString(160, 'a'));
    EXPECT_EQ(f.text->text(), QString(149, 'a'));
    EXPECT_TRUE(u.meldungen().empty());

    f.text->setText(QString(140, 'a'));
    QGuiApplication::clipboard()->setText(QString(20, 'b'));
    QTest::keySequence(f.text, QKeySequence::Paste);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.text->text(), QString(140, 'a'));
    EXPECT_EQ(u.meldungen(), M{laengenMeldung("L76", 149, "Deutsch.txt")});

    QGuiApplication::clipboard()->setText(QString(9, 'b'));
    QTest::keySequence(f.text, QKeySequence::Paste);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.text->text(), QString(140, 'a') + QString(9, 'b'));
    EXPECT_EQ(u.meldungen().size(), 1u);

    f.text->setText(QString(150, 'a'));
    u.plattform.antworte({IDYES});
    f.ok->click();
    EXPECT_EQ(u.meldungen(), (M{laengenMeldung("L76", 149, "Deutsch.txt"), kFesteFrage,
                                laengenMeldung("L76", 149, "Deutsch.txt")}));
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

TEST(Chatscripte, EnterImTextfeldDruecktOk) {
    Scriptfensterumgebung u;
    Chatscripte& f = u.oeffne<Chatscripte>();
    QTest::keyClicks(f.text, "Hallo");
    f.Text1->setText("k");
    u.plattform.antworte({IDYES});
    QTest::keyClick(f.text, Qt::Key_Return);
    EXPECT_EQ(u.wolfconfig(), "bind \"k\" \"say Hallo\"\r\n");
    EXPECT_EQ(u.wolfconfig().size(), 22u);
}

}  // namespace

// The real message box: Yes and No in the language of the catalog, a Yes/No
// box that only an answer closes, and an OK box that Esc closes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/meldungsbox.h"
#include "platform/qt_plattform.h"

namespace {

const Meldung kFrage{"Weiter?", std::nullopt, Symbol::Frage, Knoepfe::JaNein};

TEST(Meldungsbox, JaUndNeinInDerSpracheDesCatalogs) {
    QtPlattform plattform({});
    const struct {
        const char* sprache;
        const char* ja;
        const char* nein;
        Qt::Key jaTaste, neinTaste;
    } faelle[] = {
        {"de", "&Ja", "&Nein", Qt::Key_J, Qt::Key_N},
        {"en", "&Yes", "&No", Qt::Key_Y, Qt::Key_N},
        {"de", "&Ja", "&Nein", Qt::Key_J, Qt::Key_N},
    };
    for (const auto& fall : faelle) {
        plattform.setzeSprache(fall.sprache);
        Meldungsbox box(kFrage, "QuorvelRTCW");
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), fall.ja);
        EXPECT_EQ(box.button(QMessageBox::No)->text(), fall.nein);
        EXPECT_EQ(box.button(QMessageBox::Yes)->shortcut(), QKeySequence(Qt::ALT | fall.jaTaste));
        EXPECT_EQ(box.button(QMessageBox::No)->shortcut(), QKeySequence(Qt::ALT | fall.neinTaste));
    }
    plattform.setzeSprache("en");
}

TEST(Meldungsbox, JaNeinSchliesstNurEineAntwort) {
    for (const auto& [knopf, antwort] : {std::pair{QMessageBox::Yes, IDYES}, std::pair{QMessageBox::No, IDNO}}) {
        Meldungsbox box(kFrage, "QuorvelRTCW");
        box.show();
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QTest::keyClick(box.defaultButton(), Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "Esc";
        EXPECT_FALSE(box.close()) << "close box";
        EXPECT_TRUE(box.isVisible()) << "close box";
        box.button(knopf)->click();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.antwort(), antwort);
    }
}

TEST(Meldungsbox, EnterDruecktDenStandardknopf) {
    for (const auto& [standard, antwort] :
         {std::pair{Standardknopf::Erster, IDYES}, std::pair{Standardknopf::Zweiter, IDNO}}) {
        Meldung frage = kFrage;
        frage.standard = standard;
        Meldungsbox box(frage, "QuorvelRTCW");
        box.show();
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.antwort(), antwort);
    }
}

TEST(Meldungsbox, JaNeinAbbrechenMitEscIstAbbrechen) {
    const Meldung frage{"Ge\xE4ndert.", "Titel", Symbol::Frage, Knoepfe::JaNeinAbbrechen};
    for (const auto& [knopf, antwort] : {std::pair{QMessageBox::Yes, IDYES}, std::pair{QMessageBox::No, IDNO},
                                        std::pair{QMessageBox::Cancel, IDCANCEL}}) {
        Meldungsbox box(frage, "QuorvelRTCW");
        box.show();
        box.button(knopf)->click();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.antwort(), antwort);
    }
    Meldungsbox box(frage, "QuorvelRTCW");
    box.show();
    QTest::keyClick(box.defaultButton(), Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.antwort(), IDCANCEL);
}

TEST(Meldungsbox, OkSchliesstAuchMitEsc) {
    Meldungsbox box({"Fertig.", "Titel", Symbol::Information, Knoepfe::OK}, "QuorvelRTCW");
    EXPECT_EQ(box.windowTitle(), "Titel");
    box.show();
    QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.antwort(), IDOK);
}

}  // namespace

// The real message box: Yes and No in the language of the catalog, Esc
// answering a question with No or Cancel, and an OK box that Esc closes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/qt/meldungsbox.h"
#include "platform/qt/qt_plattform.h"

namespace {

// A Yes/No question with a question symbol and no title. The tests that check buttons, keys and
// answers share it.
const Meldung kFrage{"Weiter?", std::nullopt, Symbol::Frage, Knoepfe::JaNein};

TEST(Meldungsbox, JaUndNeinInDerSpracheDesCatalogs) {
    QtPlattform plattform({});
    // Each case gives the labels with the ampersand before their access letter, and the key that
    // Alt must combine with for each shortcut.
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
    // The language is switched before each box is built. The list goes back to "de" after "en", so
    // a box built after switching back is checked as well.
    for (const auto& fall : faelle) {
        plattform.setzeSprache(fall.sprache);
        Meldungsbox box(kFrage, "QuorvelRTCW");
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), fall.ja);
        EXPECT_EQ(box.button(QMessageBox::No)->text(), fall.nein);
        EXPECT_EQ(box.button(QMessageBox::Yes)->shortcut(), QKeySequence(Qt::ALT | fall.jaTaste));
        EXPECT_EQ(box.button(QMessageBox::No)->shortcut(), QKeySequence(Qt::ALT | fall.neinTaste));
    }
    // The loop ends on "de", so this leaves the language at "en" afterwards.
    plattform.setzeSprache("en");
}

TEST(Meldungsbox, JaNeinMitEscOderSchliessenIstNein) {
    // Clicking either button hides the box and records that button's ID as antwort().
    for (const auto& [knopf, antwort] : {std::pair{QMessageBox::Yes, IDYES}, std::pair{QMessageBox::No, IDNO}}) {
        Meldungsbox box(kFrage, "QuorvelRTCW");
        box.show();
        box.button(knopf)->click();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.antwort(), antwort);
    }
    // Esc answers No as on every Linux desktop, also where Yes is the default;
    // closing the box by the window manager (Alt+F4) does too.
    const std::function<void(Meldungsbox&)> wege[] = {
        [](Meldungsbox& box) { QTest::keyClick(box.defaultButton(), Qt::Key_Escape); },
        [](Meldungsbox& box) { box.close(); },
    };
    for (const auto& weg : wege) {
        Meldungsbox box(kFrage, "QuorvelRTCW");
        // The box shows no title-bar close button, yet the second way below still expects close()
        // to answer No.
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        box.show();
        // Yes is the default here, so Esc giving IDNO shows that Esc does not press the default
        // button.
        ASSERT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
        weg(box);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.antwort(), IDNO);
    }
}

TEST(Meldungsbox, EnterDruecktDenStandardknopf) {
    // Return presses whichever button the Meldung's standard field names: Erster gives IDYES and
    // Zweiter gives IDNO.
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
    // With a Cancel button present, each of the three buttons still maps to its own ID.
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
    // Here Esc gives IDCANCEL rather than IDNO, because this box has a Cancel button.
    QTest::keyClick(box.defaultButton(), Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.antwort(), IDCANCEL);
}

// The editor's question about unsaved text: the desktop's Save, Discard and
// Cancel; Return saves, Esc cancels.
TEST(Meldungsbox, SpeichernVerwerfenAbbrechen) {
    QtPlattform plattform({});
    plattform.setzeSprache("de");
    const Meldung frage{"Ge\xE4ndert.", "Titel", Symbol::Warnung, Knoepfe::SpeichernVerwerfenAbbrechen};
    {
        Meldungsbox box(frage, "QuorvelRTCW");
        // Under "de" the standard Save, Discard and Cancel buttons carry German labels, with no
        // ampersand.
        EXPECT_EQ(box.button(QMessageBox::Save)->text(), "Speichern");
        EXPECT_EQ(box.button(QMessageBox::Discard)->text(), "Verwerfen");
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
    }
    plattform.setzeSprache("en");
    const std::function<void(Meldungsbox&)> wege[] = {
        [](Meldungsbox& box) { box.button(QMessageBox::Save)->click(); },
        [](Meldungsbox& box) { box.button(QMessageBox::Discard)->click(); },
        [](Meldungsbox& box) { box.button(QMessageBox::Cancel)->click(); },
        [](Meldungsbox& box) { QTest::keyClick(&box, Qt::Key_Return); },
        [](Meldungsbox& box) { QTest::keyClick(box.defaultButton(), Qt::Key_Escape); },
        [](Meldungsbox& box) { box.close(); },
    };
    // Each answer belongs to the way at the same index. Save gives IDYES, Discard IDNO and Cancel
    // IDCANCEL; Return counts as Save, and both Esc and close() count as Cancel.
    const int antworten[] = {IDYES, IDNO, IDCANCEL, IDYES, IDCANCEL, IDCANCEL};
    for (std::size_t i = 0; i < std::size(wege); ++i) {
        Meldungsbox box(frage, "QuorvelRTCW");
        box.show();
        wege[i](box);
        EXPECT_FALSE(box.isVisible()) << i;
        EXPECT_EQ(box.antwort(), antworten[i]) << i;
    }
}

TEST(Meldungsbox, OkSchliesstAuchMitEsc) {
    Meldungsbox box({"Fertig.", "Titel", Symbol::Information, Knoepfe::OK}, "QuorvelRTCW");
    // The Meldung's second field becomes the window title.
    EXPECT_EQ(box.windowTitle(), "Titel");
    box.show();
    // With only an OK button, Esc on that button still hides the box, and the answer is IDOK.
    QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.antwort(), IDOK);
}

}  // namespace

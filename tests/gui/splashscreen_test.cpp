// The About window closes on the logo, the background and keys that type a character.
#include <gtest/gtest.h>

#include "start/fenster/splashscreen.h"
#include "gui/programmumgebung.h"

namespace {

// The fixture is both the gtest fixture and the program environment. offen() is true only while a
// Splashscreen is loaded, so a closed window counts as gone.
struct Ueber : ::testing::Test, Programmumgebung {
    Splashscreen& oeffne() {
        fenster.zeigeNichtmodal<Splashscreen>();
        return geladen<Splashscreen>();
    }
    bool offen() const { return fenster.geladen<Splashscreen>() != nullptr; }
};

TEST_F(Ueber, KlickAufLabelsOderRandLaesstEsOffen) {
    Splashscreen& ueber = oeffne();
    for (QLabel* label : {ueber.lblProductName, ueber.lblVersion, ueber.lblPlatform, ueber.lblCopyright})
        QTest::mouseClick(label, Qt::LeftButton);
    // The margin between the window's edge and the panel.
    for (const QPoint rand : {QPoint(2, 2), QPoint(ueber.width() - 3, ueber.height() - 2)}) {
        ASSERT_FALSE(ueber.Frame1->geometry().contains(rand));
        QTest::mouseClick(&ueber, Qt::LeftButton, {}, rand);
    }
    EXPECT_TRUE(offen());
}

TEST_F(Ueber, KlickAufLogoOderHintergrundSchliesst) {
    QTest::mouseClick(oeffne().imgLogo, Qt::LeftButton);
    EXPECT_FALSE(offen());
    Splashscreen& ueber = oeffne();
    // A point 3 pixels inside Frame1's top-right corner, on the panel's background and clear of
    // its labels.
    QTest::mouseClick(ueber.Frame1, Qt::LeftButton, {}, QPoint(ueber.Frame1->width() - 3, 3));
    EXPECT_FALSE(offen());
}

TEST_F(Ueber, NurTastenMitZeichenSchliessen) {
    Splashscreen& ueber = oeffne();
    for (Qt::Key taste : {Qt::Key_Left, Qt::Key_F5, Qt::Key_Shift, Qt::Key_Control}) QTest::keyClick(&ueber, taste);
    EXPECT_TRUE(offen());

    const std::pair<Qt::Key, const char*> zeichentasten[] = {
        {Qt::Key_Return, "\r"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Space, " "}, {Qt::Key_A, "a"}, {Qt::Key_7, "7"}};
    for (const auto& [taste, text] : zeichentasten) {
        // Each press event carries its text, and each round opens a new window, because the press
        // must close the previous one.
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(&oeffne(), &druck);
        EXPECT_FALSE(offen()) << text;
    }
}

}  // namespace

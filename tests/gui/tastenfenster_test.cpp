// The capture window driven with the key and mouse events a desktop delivers,
// native scan codes included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <functional>

#include "capture/fenster/tastenfenster.h"
#include "fangumgebung.h"
#include "meldungsvergleich.h"
#include "tastenhilfe.h"

namespace {

using namespace x11taste;
using Aktion = std::function<void(Fenster&)>;

const Qt::KeyboardModifiers kKeine = Qt::NoModifier;

Aktion taste(quint32 x11, Qt::Key taste, QString text = {}, Qt::KeyboardModifiers mods = kKeine) {
    return [=](Fenster& f) { tippe(f, x11, taste, text, mods); };
}

Aktion runter(quint32 x11, Qt::Key taste, QString text = {}, Qt::KeyboardModifiers mods = kKeine,
              bool wiederholt = false) {
    return [=](Fenster& f) { sendeTaste(f, QEvent::KeyPress, x11, taste, text, mods, wiederholt); };
}

Aktion hoch(quint32 x11, Qt::Key taste, QString text = {}, Qt::KeyboardModifiers mods = kKeine,
            bool wiederholt = false) {
    return [=](Fenster& f) { sendeTaste(f, QEvent::KeyRelease, x11, taste, text, mods, wiederholt); };
}

Aktion maus(Qt::MouseButton knopf, Qt::KeyboardModifiers mods = kKeine) {
    return [=](Fenster& f) { klicke(f, knopf, mods); };
}

// The desktop reports Shift as held at its own release; the event's
// modifiers then leave the released key out.
const Aktion kUmschaltRunter = runter(UmschaltLinks, Qt::Key_Shift);
const Aktion kUmschaltHoch = hoch(UmschaltLinks, Qt::Key_Shift, {}, Qt::ShiftModifier);
// AltGr likewise, as a modifier of its own on X11 desktops.
const Aktion kAltGrRunter = runter(AltGr, Qt::Key_AltGr);
const Aktion kAltGrHoch = hoch(AltGr, Qt::Key_AltGr, {}, Qt::GroupSwitchModifier);

struct Fall {
    const char* was;
    std::int16_t tastatur;
    std::vector<Aktion> schritte;  // each but the last leaves the window waiting
    std::string name;
};

const Fall kFaelle[] = {
    {"A", 0, {taste(A, Qt::Key_A, "a")}, "a"},
    {"A, English layout", 1, {taste(A, Qt::Key_A, "a")}, "a"},
    {"Z", 0, {taste(Z, Qt::Key_Z, "z")}, "z"},
    {"Z, English layout", 1, {taste(Z, Qt::Key_Z, "z")}, "y"},
    {"Z on a US desktop", 0, {taste(Z, Qt::Key_Y, "y")}, "z"},
    {"Y", 0, {taste(Y, Qt::Key_Y, "y")}, "y"},
    {"Y, English layout", 1, {taste(Y, Qt::Key_Y, "y")}, "z"},
    {"right of P", 0, {taste(Ue, Qt::Key_Udiaeresis, "\u00FC")}, "\xFC"},
    {"right of P, English layout on a US desktop", 1, {taste(Ue, Qt::Key_BracketLeft, "[")}, "["},
    {"Esc", 0, {taste(Esc, Qt::Key_Escape, "\x1b")}, "ESC"},
    {"Enter", 0, {taste(Enter, Qt::Key_Return, "\r")}, "ENTER"},
    {"keypad Enter", 0, {taste(ZiffernblockEnter, Qt::Key_Enter, "\r", Qt::KeypadModifier)}, "KP_ENTER"},
    {"Ctrl+M gives character 13", 1, {taste(M, Qt::Key_M, "\r", Qt::ControlModifier)}, "ENTER"},
    {"keypad 7 with Num Lock", 0, {taste(Ziffernblock7, Qt::Key_7, "7", Qt::KeypadModifier)}, "KP_HOME"},
    {"keypad 7 without Num Lock", 0, {taste(Ziffernblock7, Qt::Key_Home, {}, Qt::KeypadModifier)}, "HOME"},
    {"no scan code: the Qt key", 0, {taste(0, Qt::Key_Y, "y")}, "y"},
    {"a layout number other than 0 and 1", 9, {taste(Z, Qt::Key_Z, "z")}, "z"},
    {"Shift alone", 0, {kUmschaltRunter, kUmschaltHoch}, "SHIFT"},
    {"A with Shift held: the release of Shift names the key", 0,
     {kUmschaltRunter, taste(A, Qt::Key_A, "A", Qt::ShiftModifier), kUmschaltHoch}, "SHIFT"},
    {"A held: its repeats leave the window waiting, its release names it", 0,
     {runter(A, Qt::Key_A, "a"), hoch(A, Qt::Key_A, "a", kKeine, true), runter(A, Qt::Key_A, "a", kKeine, true),
      hoch(A, Qt::Key_A, "a")},
     "a"},
    {"Enter held from the key button: its first repeat names it", 0,
     {hoch(Enter, Qt::Key_Return, "\r", kKeine, true), runter(Enter, Qt::Key_Return, "\r", kKeine, true)}, "ENTER"},
    {"Q released with AltGr held is ignored, the release of AltGr names it", 0,
     {kAltGrRunter, taste(Q, Qt::Key_Q, "@", Qt::GroupSwitchModifier), kAltGrHoch}, "ALT"},
    {"Q released with Ctrl and Alt held, as Windows reports AltGr", 0,
     {taste(Q, Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier), taste(A, Qt::Key_A, "a")}, "a"},
    {"left click on the label", 0, {maus(Qt::LeftButton)}, "MOUSE1"},
    {"middle button ignored, right click with Ctrl", 1,
     {maus(Qt::MiddleButton), maus(Qt::RightButton, Qt::ControlModifier)}, "MOUSE2"},
};

TEST(Tastenfenster, NenntDieTaste) {
    for (const Fall& fall : kFaelle) {
        Fangumgebung u;
        u.zustand.Tastatur = fall.tastatur;
        u.plattform.beiModal([&](Fenster& f) {
            QPointer<Fenster> wache(&f);
            for (std::size_t i = 0; i < fall.schritte.size(); ++i) {
                fall.schritte[i](f);
                if (i + 1 == fall.schritte.size()) break;
                ASSERT_TRUE(wache && wache->isVisible()) << fall.was << ": step " << i << " unloaded the window";
                ASSERT_EQ(u.zustand.Taste, "nichts") << fall.was << ": step " << i;
            }
        });
        EXPECT_EQ(u.fange(), fall.name) << fall.was;
        EXPECT_EQ(u.plattform.modalGezeigt(), 1) << fall.was;
        EXPECT_TRUE(u.plattform.meldungen().empty()) << fall.was;
    }
}

TEST(Tastenfenster, TabMitZweiMeldungen) {
    for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
        Fangumgebung u;
        fangeTaste(u.plattform, Tab, tab, "\t", tab == Qt::Key_Backtab ? Qt::ShiftModifier : kKeine);
        EXPECT_EQ(u.fange(), "TAB");
        const std::vector<Meldung> erwartet = {{"Taste:9", std::nullopt, Symbol::Keins, Knoepfe::OK},
                                               {"TAB", std::nullopt, Symbol::Keins, Knoepfe::OK}};
        EXPECT_EQ(u.plattform.meldungen(), erwartet);
    }
}

// Tab reaches the window through the focus as the desktop delivers it, and
// the focus stays where it is.
TEST(Tastenfenster, TabErreichtDasFensterUeberDenFokus) {
    Fangumgebung u;
    u.plattform.beiModal([](Fenster& f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(QApplication::focusWidget(), &f);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, nativerScancode(Tab), 0, 0, "\t");
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
    });
    EXPECT_EQ(u.fange(), "TAB");
    EXPECT_EQ(u.plattform.meldungen().size(), 2u);
}

TEST(Tastenfenster, WarnungUndNeuesFenster) {
    const struct {
        std::int16_t tastatur;
        Aktion aktion;
        Meldung warnung;
    } faelle[] = {
        {0, taste(NumLock, Qt::Key_NumLock), {"L58 144 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK}},
        {1, taste(Kleiner, Qt::Key_Less, "<"), {"L58 226 L59", "Unknown Key", Symbol::Warnung, Knoepfe::OK}},
        // The release of an Enter whose press went to another window.
        {0, hoch(Enter, Qt::Key_Return, "\r"), {"L58 13 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK}},
    };
    for (const auto& fall : faelle) {
        Fangumgebung u;
        u.zustand.Tastatur = fall.tastatur;
        QPointer<Fenster> erstes;
        u.plattform.beiModal([&](Fenster& f) {
            erstes = &f;
            fall.aktion(f);
        });
        u.plattform.beiModal([&](Fenster& f) {
            EXPECT_NE(&f, erstes.data());
            EXPECT_EQ(u.zustand.Taste, "nichts");
            tippe(f, A, Qt::Key_A, "a");
        });
        EXPECT_EQ(u.fange(), "a");
        EXPECT_EQ(u.plattform.modalGezeigt(), 2);
        EXPECT_EQ(u.plattform.meldungen(), std::vector<Meldung>{fall.warnung});
    }
}

TEST(Tastenfenster, Ladeschritt) {
    for (const std::int16_t tastatur : {0, 1}) {
        Fangumgebung u;
        u.zustand.Tastatur = tastatur;
        u.zustand.Taste = "a";
        u.plattform.beiModal([&](Fenster& f) {
            auto& fenster = dynamic_cast<Tastenfenster&>(f);
            EXPECT_EQ(u.zustand.Taste, "nichts");
            EXPECT_EQ(fenster.objectName(), tastatur ? "taste_eng" : "taste_ger");
            EXPECT_EQ(fenster.titel(), "L22");
            EXPECT_EQ(fenster.Label1->text(), "L23");
            klicke(f, Qt::LeftButton);
        });
        u.fange();
    }
}

TEST(Tastenfenster, NimmtJedeTasteUndJedenKlickSelbst) {
    Fangumgebung u;
    u.plattform.beiModal([](Fenster& f) {
        auto& fenster = dynamic_cast<Tastenfenster&>(f);
        EXPECT_NE(fenster.focusPolicy(), Qt::NoFocus);
        for (const QWidget* kind : fenster.findChildren<QWidget*>()) EXPECT_EQ(kind->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(fenster.Label1->isEnabled());
        EXPECT_TRUE(fenster.Label1->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(fenster.Label1->geometry().contains(fenster.rect().center()));
        EXPECT_EQ(fenster.cursor().shape(), Qt::CrossCursor);
        EXPECT_EQ(fenster.Label1->cursor().shape(), Qt::CrossCursor);
        klicke(f, Qt::RightButton);
    });
    EXPECT_EQ(u.fange(), "MOUSE2");
}

TEST(Tastenfenster, GroesseSchriftUndRahmen) {
    Fangumgebung u;
    u.plattform.beiModal([](Fenster& f) {
        auto& fenster = dynamic_cast<Tastenfenster&>(f);
        EXPECT_EQ(fenster.size(), QSize(433, 48));
        EXPECT_EQ(fenster.Label1->geometry(), QRect(7, 7, 421, 43));
        EXPECT_EQ(fenster.Label1->font().families().value(0), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(fenster.Label1->font().pointSizeF(), 9.75);
        const Qt::WindowFlags flags = fenster.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        klicke(f, Qt::LeftButton);
    });
    u.fange();
}

}  // namespace

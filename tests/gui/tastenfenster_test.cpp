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

// Each step but the last leaves the window open and waiting, with no key named.
Aktion nacheinander(std::vector<Aktion> schritte, Programmzustand& zustand) {
    return [schritte, &zustand](Fenster& f) {
        QPointer<Fenster> wache(&f);
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            schritte[i](f);
            if (i + 1 < schritte.size()) {
                ASSERT_TRUE(wache && wache->isVisible()) << "step " << i << " unloaded the window";
                ASSERT_EQ(zustand.Taste, "nichts") << "step " << i;
            }
        }
    };
}

struct Fall {
    const char* was;
    std::int16_t tastatur;
    std::function<Aktion(Programmzustand&)> aktion;
    std::string name;
};

Aktion einfach(Aktion a) { return a; }

const Fall kFaelle[] = {
    {"A", 0, [](auto&) { return taste(A, Qt::Key_A, "a"); }, "a"},
    {"A, English layout", 1, [](auto&) { return taste(A, Qt::Key_A, "a"); }, "a"},
    {"Z", 0, [](auto&) { return taste(Z, Qt::Key_Z, "z"); }, "z"},
    {"Z, English layout", 1, [](auto&) { return taste(Z, Qt::Key_Z, "z"); }, "y"},
    {"Z on a US desktop", 0, [](auto&) { return taste(Z, Qt::Key_Y, "y"); }, "z"},
    {"Y", 0, [](auto&) { return taste(Y, Qt::Key_Y, "y"); }, "y"},
    {"Y, English layout", 1, [](auto&) { return taste(Y, Qt::Key_Y, "y"); }, "z"},
    {"right of P", 0, [](auto&) { return taste(Ue, Qt::Key_Udiaeresis, "\u00FC"); }, "\xFC"},
    {"right of P, English layout on a US desktop", 1,
     [](auto&) { return taste(Ue, Qt::Key_BracketLeft, "["); }, "["},
    {"Esc", 0, [](auto&) { return taste(Esc, Qt::Key_Escape, "\x1b"); }, "ESC"},
    {"Enter", 0, [](auto&) { return taste(Enter, Qt::Key_Return, "\r"); }, "ENTER"},
    {"keypad Enter", 0, [](auto&) { return taste(ZiffernblockEnter, Qt::Key_Enter, "\r", Qt::KeypadModifier); },
     "KP_ENTER"},
    {"Ctrl+M gives character 13", 1, [](auto&) { return taste(M, Qt::Key_M, "\r", Qt::ControlModifier); },
     "ENTER"},
    {"keypad 7 with Num Lock", 0, [](auto&) { return taste(Ziffernblock7, Qt::Key_7, "7", Qt::KeypadModifier); },
     "KP_HOME"},
    {"keypad 7 without Num Lock", 0,
     [](auto&) { return taste(Ziffernblock7, Qt::Key_Home, {}, Qt::KeypadModifier); }, "HOME"},
    {"no scan code: the Qt key", 0, [](auto&) { return taste(0, Qt::Key_Y, "y"); }, "y"},
    {"a layout number other than 0 and 1", 9, [](auto&) { return taste(Z, Qt::Key_Z, "z"); }, "z"},
    {"Shift alone", 0,
     [](Programmzustand& z) {
         return nacheinander({[](Fenster& f) { sendeTaste(f, QEvent::KeyPress, UmschaltLinks, Qt::Key_Shift); },
                              [](Fenster& f) {
                                  sendeTaste(f, QEvent::KeyRelease, UmschaltLinks, Qt::Key_Shift, {},
                                             Qt::ShiftModifier);
                              }},
                             z);
     },
     "SHIFT"},
    {"A with Shift held: the release of Shift names the key", 0,
     [](Programmzustand& z) {
         return nacheinander({[](Fenster& f) { sendeTaste(f, QEvent::KeyPress, UmschaltLinks, Qt::Key_Shift); },
                              taste(A, Qt::Key_A, "A", Qt::ShiftModifier),
                              [](Fenster& f) {
                                  sendeTaste(f, QEvent::KeyRelease, UmschaltLinks, Qt::Key_Shift, {},
                                             Qt::ShiftModifier);
                              }},
                             z);
     },
     "SHIFT"},
    {"auto-repeat is ignored", 0,
     [](Programmzustand& z) {
         return nacheinander(
             {[](Fenster& f) { sendeTaste(f, QEvent::KeyPress, A, Qt::Key_A, "a"); },
              [](Fenster& f) { sendeTaste(f, QEvent::KeyRelease, A, Qt::Key_A, "a", kKeine, true); },
              [](Fenster& f) { sendeTaste(f, QEvent::KeyPress, A, Qt::Key_A, "a", kKeine, true); },
              [](Fenster& f) { sendeTaste(f, QEvent::KeyRelease, A, Qt::Key_A, "a"); }},
             z);
     },
     "a"},
    {"left click on the label", 0, [](auto&) { return einfach([](Fenster& f) { klicke(f, Qt::LeftButton); }); },
     "MOUSE1"},
    {"middle button ignored, right click with Ctrl", 1,
     [](Programmzustand& z) {
         return nacheinander({[](Fenster& f) { klicke(f, Qt::MiddleButton); },
                              [](Fenster& f) { klicke(f, Qt::RightButton, Qt::ControlModifier); }},
                             z);
     },
     "MOUSE2"},
};

TEST(Tastenfenster, NenntDieTaste) {
    for (const Fall& fall : kFaelle) {
        Fangumgebung u;
        u.zustand.Tastatur = fall.tastatur;
        u.plattform.beiModal(fall.aktion(u.zustand));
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
        {0, [](Fenster& f) { sendeTaste(f, QEvent::KeyRelease, Enter, Qt::Key_Return, "\r"); },
         {"L58 13 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK}},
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

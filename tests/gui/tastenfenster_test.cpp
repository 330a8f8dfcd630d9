// The capture window driven with the key and mouse events a desktop delivers,
// native scan codes included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <functional>

#include "capture/fenster/tastenfenster.h"
#include "fangumgebung.h"
#include "meldungsvergleich.h"
#include "tastenhilfe.h"
#include "programm/zusatztexte.h"

namespace {

using namespace x11taste;
using Aktion = std::function<void(Fenster&)>;

// These are the default modifiers for every action builder below.
const Qt::KeyboardModifiers kKeine = Qt::NoModifier;

// This builds a whole keystroke, press and release through tippe, to run once the capture window
// is passed in: x11 is the native scan code, taste is Qt's key, and text is the character the
// desktop would deliver with it.
Aktion taste(quint32 x11, Qt::Key taste, QString text = {}, Qt::KeyboardModifiers mods = kKeine) {
    return [=](Fenster& f) { tippe(f, x11, taste, text, mods); };
}

// This builds only the press; wiederholt marks it as an auto-repeat event. It is combined with
// hoch to model a key that is held down.
Aktion runter(quint32 x11, Qt::Key taste, QString text = {}, Qt::KeyboardModifiers mods = kKeine,
              bool wiederholt = false) {
    return [=](Fenster& f) { sendeTaste(f, QEvent::KeyPress, x11, taste, text, mods, wiederholt); };
}

// This builds only the release, which also models a key pressed before the window opened or the
// Return that closed a box.
Aktion hoch(quint32 x11, Qt::Key taste, QString text = {}, Qt::KeyboardModifiers mods = kKeine,
            bool wiederholt = false) {
    return [=](Fenster& f) { sendeTaste(f, QEvent::KeyRelease, x11, taste, text, mods, wiederholt); };
}

// This builds a click of the given mouse button with the given modifiers through klicke.
Aktion maus(Qt::MouseButton knopf, Qt::KeyboardModifiers mods = kKeine) {
    return [=](Fenster& f) { klicke(f, knopf, mods); };
}

// A turn of the wheel over the window, as the desktop delivers it.
Aktion rad(int drehung) {
    // The event is built at the window's centre with an angle delta of (0, drehung): 120 is one
    // notch up, -120 one notch down, and 0 gives no vertical turn at all.
    return [=](Fenster& fenster) {
        QWidget& f = qtFlaeche(fenster);
        const QPointF mitte = QRectF(f.rect()).center();
        QWheelEvent ereignis(mitte, f.mapToGlobal(mitte), {}, {0, drehung}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
        // sendEvent delivers the event at once, so the window has handled the wheel by the time
        // the action returns.
        QApplication::sendEvent(&f, &ereignis);
    };
}

// The desktop reports Shift as held at its own release; the event's
// modifiers then leave the released key out.
const Aktion kUmschaltRunter = runter(UmschaltLinks, Qt::Key_Shift);
const Aktion kUmschaltHoch = hoch(UmschaltLinks, Qt::Key_Shift, {}, Qt::ShiftModifier);
// AltGr likewise, as a modifier of its own on X11 desktops.
const Aktion kAltGrRunter = runter(AltGr, Qt::Key_AltGr);
const Aktion kAltGrHoch = hoch(AltGr, Qt::Key_AltGr, {}, Qt::GroupSwitchModifier);

// Each case is one capture: was labels the failures, tastatur goes into zustand.Tastatur, the
// steps are applied in order, and name is the key name fange must return.
struct Fall {
    const char* was;
    // The layout number; by the cases' descriptions, 0 goes with the German game, 1 with the
    // English one, 2 the French, 3 the Italian, 4 the Spanish, and 9 with none.
    std::int16_t tastatur;
    std::vector<Aktion> schritte;  // each but the last leaves the window waiting
    std::string name;
};

// This is the layout number the cases call the port. For it, a key in the typing block is named by
// what the desktop's layout puts there, not by its scan code.
constexpr int kPort = 5;

// Away from the port, the scan code decides: "Z on a US desktop" has scan code Z and Qt key Y, yet
// gives "z" with layout 0 and "y" with layout 1. With kPort the same event gives "y". The last
// step of each case must end the capture, and no case may show a message box.
const Fall kFaelle[] = {
    {"A", 0, {taste(A, Qt::Key_A, "a")}, "a"},
    {"A, English layout", 1, {taste(A, Qt::Key_A, "a")}, "a"},
    {"Z", 0, {taste(Z, Qt::Key_Z, "z")}, "z"},
    {"Z, English layout", 1, {taste(Z, Qt::Key_Z, "z")}, "y"},
    {"Z on a US desktop", 0, {taste(Z, Qt::Key_Y, "y")}, "z"},
    {"Y", 0, {taste(Y, Qt::Key_Y, "y")}, "y"},
    {"Y, English layout", 1, {taste(Y, Qt::Key_Y, "y")}, "z"},
    {"right of P: the German game's =", 0, {taste(Ue, Qt::Key_Udiaeresis, "\u00FC")}, "="},
    {"right of P, English layout on a US desktop", 1, {taste(Ue, Qt::Key_BracketLeft, "[")}, "["},
    {"right of P, French game", 2, {taste(Ue, Qt::Key_Udiaeresis, "\u00FC")}, "^"},
    {"right of L, English game: the game's name for ;", 1, {taste(Oe, Qt::Key_Odiaeresis, "\u00F6")}, "SEMICOLON"},
    {"right of L, Italian game", 3, {taste(Oe, Qt::Key_Odiaeresis, "\u00F6")}, "@"},
    {"right of \u00DF, Spanish game", 4, {taste(Akut, Qt::Key_Dead_Acute)}, "!"},
    {"Enter", 0, {taste(Enter, Qt::Key_Return, "\r")}, "ENTER"},
    {"keypad Enter", 0, {taste(ZiffernblockEnter, Qt::Key_Enter, "\r", Qt::KeypadModifier)}, "KP_ENTER"},
    {"Ctrl+M gives character 13", 1, {taste(M, Qt::Key_M, "\r", Qt::ControlModifier)}, "ENTER"},
    {"keypad 7 with Num Lock", 0, {taste(Ziffernblock7, Qt::Key_7, "7", Qt::KeypadModifier)}, "KP_HOME"},
    {"keypad 7 without Num Lock", 0, {taste(Ziffernblock7, Qt::Key_Home, {}, Qt::KeypadModifier)}, "KP_HOME"},
    {"keypad /, German game: the name it shares with -", 0,
     {taste(ZiffernblockSchraeg, Qt::Key_Slash, "/", Qt::KeypadModifier)}, "-"},
    {"keypad /, English game", 1, {taste(ZiffernblockSchraeg, Qt::Key_Slash, "/", Qt::KeypadModifier)}, "KP_SLASH"},
    {"Num Lock", 0, {taste(NumLock, Qt::Key_NumLock)}, "KP_NUMLOCK"},
    {"no scan code: the Qt key", 0, {taste(0, Qt::Key_Y, "y")}, "y"},
    {"a layout number that names no game", 9, {taste(Z, Qt::Key_Z, "z")}, "z"},
    // The port names the typing block by what the desktop's layout puts there.
    {"port, German desktop: right of P", kPort, {taste(Ue, Qt::Key_Udiaeresis, "\u00FC")}, "WORLD_47"},
    {"port, German desktop: Z", kPort, {taste(Z, Qt::Key_Z, "z")}, "z"},
    {"port, US desktop: the Z key", kPort, {taste(Z, Qt::Key_Y, "y")}, "y"},
    {"port, US desktop: right of L", kPort, {taste(Oe, Qt::Key_Semicolon, ";")}, "SEMICOLON"},
    {"port, French desktop: the Q key", kPort, {taste(Q, Qt::Key_A, "a")}, "a"},
    {"port, French desktop: the comma key", kPort, {taste(Komma, Qt::Key_Semicolon, ";")}, "SEMICOLON"},
    {"port, Caps Lock on", kPort, {taste(A, Qt::Key_A, "A")}, "a"},
    {"port: keypad * and / with their own names", kPort,
     {taste(ZiffernblockStern, Qt::Key_Asterisk, "*", Qt::KeypadModifier)}, "KP_STAR"},
    {"port: keypad 7 without Num Lock", kPort, {taste(Ziffernblock7, Qt::Key_Home, {}, Qt::KeypadModifier)},
     "KP_HOME"},
    {"port: the number row stays digits", kPort, {taste(10, Qt::Key_Ampersand, "&")}, "1"},
    {"Shift alone", 0, {kUmschaltRunter, kUmschaltHoch}, "SHIFT"},
    {"A with Shift held: the release of Shift names the key", 0,
     {kUmschaltRunter, taste(A, Qt::Key_A, "A", Qt::ShiftModifier), kUmschaltHoch}, "SHIFT"},
    {"A held: its repeats leave the window waiting, its release names it", 0,
     {runter(A, Qt::Key_A, "a"), hoch(A, Qt::Key_A, "a", kKeine, true), runter(A, Qt::Key_A, "a", kKeine, true),
      hoch(A, Qt::Key_A, "a")},
     "a"},
    {"Enter held from the key button: its first repeat names it", 0,
     {hoch(Enter, Qt::Key_Return, "\r", kKeine, true), runter(Enter, Qt::Key_Return, "\r", kKeine, true)}, "ENTER"},
    {"the release of a key pressed before the window opened is no key", 0,
     {hoch(Enter, Qt::Key_Return, "\r"), hoch(UmschaltLinks, Qt::Key_Shift), taste(K, Qt::Key_K, "k")}, "k"},
    {"Q released with AltGr held is ignored, the release of AltGr names it", 0,
     {kAltGrRunter, taste(Q, Qt::Key_Q, "@", Qt::GroupSwitchModifier), kAltGrHoch}, "ALT"},
    {"Q released with Ctrl and Alt held, as Windows reports AltGr", 0,
     {taste(Q, Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier), taste(A, Qt::Key_A, "a")}, "a"},
    {"left click on the label", 0, {maus(Qt::LeftButton)}, "MOUSE1"},
    {"right click with Ctrl", 1, {maus(Qt::RightButton, Qt::ControlModifier)}, "MOUSE2"},
    {"middle button", 0, {maus(Qt::MiddleButton)}, "MOUSE3"},
    {"back side button", 1, {maus(Qt::BackButton)}, "MOUSE4"},
    {"forward side button", kPort, {maus(Qt::ForwardButton)}, "MOUSE5"},
    {"wheel up", 0, {rad(120)}, "MWHEELUP"},
    {"wheel down", 2, {rad(-120)}, "MWHEELDOWN"},
    {"a sideways wheel is no key", 0, {rad(0), maus(Qt::MiddleButton)}, "MOUSE3"},
};

// Each case gets a fresh environment. Its steps run inside the modal callback, and after every
// step but the last the window must still be visible and hold no key, so only the final step can
// end the capture.
TEST(Tastenfenster, NenntDieTaste) {
    for (const Fall& fall : kFaelle) {
        Fangumgebung u;
        u.zustand.Tastatur = fall.tastatur;
        u.plattform.beiModal([&](Fenster& f) {
            // The guard is tested before each use, since a step that ended the capture too early
            // may have unloaded the window.
            const Fensterwache wache = f.wache();
            for (std::size_t i = 0; i < fall.schritte.size(); ++i) {
                fall.schritte[i](f);
                // The last step is not checked here, because it is meant to close the window;
                // fange's result and the single modal count check it instead.
                if (i + 1 == fall.schritte.size()) break;
                ASSERT_TRUE(wache && wache->kern().sichtbar()) << fall.was << ": step " << i << " unloaded the window";
                ASSERT_EQ(dynamic_cast<Tastenfenster&>(f).taste(), std::nullopt) << fall.was << ": step " << i;
            }
        });
        // One modal window and no messages show that the case needed neither a warning nor a
        // second window.
        EXPECT_EQ(u.fange(), fall.name) << fall.was;
        EXPECT_EQ(u.plattform.modalGezeigt(), 1) << fall.was;
        EXPECT_TRUE(u.plattform.meldungen().empty()) << fall.was;
    }
}

// Tab and Shift+Tab, which Qt reports as Backtab, both give "TAB", and each shows the same two OK
// boxes in the same order.
TEST(Tastenfenster, TabMitZweiMeldungen) {
    for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
        Fangumgebung u;
        // Qt delivers Shift+Tab as Key_Backtab, so that event also carries the Shift modifier, as
        // a desktop would send it.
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
    u.plattform.beiModal([](Fenster& fenster) {
        QWidget& f = qtFlaeche(fenster);
        // The wait makes the window the active one with the focus on itself; the Tab is then sent
        // to whatever widget has the focus, so a child that took the focus would receive it
        // instead.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(QApplication::focusWidget(), &f);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, nativerScancode(Tab), 0, 0, "\t");
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
    });
    EXPECT_EQ(u.fange(), "TAB");
    // The same two boxes appear as when Tab is sent to the window directly.
    EXPECT_EQ(u.plattform.meldungen().size(), 2u);
}

// For each layout a key without a name gives exactly one warning, after which a second, new
// capture window opens and takes the next key.
TEST(Tastenfenster, WarnungUndNeuesFenster) {
    const struct {
        std::int16_t tastatur;
        Aktion aktion;
        Meldung warnung;
    } faelle[] = {
        {0, taste(Druck, Qt::Key_Print), {"L58 44 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK}},
        {1, taste(Kleiner, Qt::Key_Less, "<"), {"L58 226 L59", "Unknown Key", Symbol::Warnung, Knoepfe::OK}},
        // The port gets no key from a dead key of the desktop's layout.
        {kPort, taste(Akut, Qt::Key_Dead_Acute), {"L58 221 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK}},
    };
    for (const auto& fall : faelle) {
        Fangumgebung u;
        u.zustand.Tastatur = fall.tastatur;
        // This holds the first window's guard so the second callback can check that a different
        // window is shown.
        Fensterwache erstes;
        u.plattform.beiModal([&](Fenster& f) {
            erstes = f.wache();
            fall.aktion(f);
        });
        u.plattform.beiModal([&](Fenster& f) {
            EXPECT_NE(&f, erstes.get());
            EXPECT_EQ(dynamic_cast<Tastenfenster&>(f).taste(), std::nullopt);
            // The Return that dismissed the warning is released here: no key, no new warning.
            const Fensterwache wache = f.wache();
            // The released Return must neither name a key nor close the new window; only then is A
            // typed.
            hoch(Enter, Qt::Key_Return, "\r")(f);
            ASSERT_TRUE(wache && wache->kern().sichtbar());
            tippe(f, A, Qt::Key_A, "a");
        });
        EXPECT_EQ(u.fange(), "a");
        EXPECT_EQ(u.plattform.modalGezeigt(), 2);
        EXPECT_EQ(u.plattform.meldungen(), std::vector<Meldung>{fall.warnung});
    }
}

// Esc and the close box end the capture without a key: no check, no new
// window.
TEST(Tastenfenster, EscUndSchliessfeldBeendenOhneTaste) {
    // There are three ways out: the Esc key, QWidget::close, and a bare QCloseEvent sent straight
    // to the window.
    const Aktion wege[] = {taste(Esc, Qt::Key_Escape, "\x1b"), [](Fenster& f) { qtFlaeche(f).close(); },
                           [](Fenster& f) {
                               QCloseEvent schliessen;
                               QApplication::sendEvent(&qtFlaeche(f), &schliessen);
                           }};
    for (const Aktion& weg : wege) {
        for (const int tastatur : {0, 1, kPort}) {
            Fangumgebung u;
            u.zustand.Tastatur = static_cast<std::int16_t>(tastatur);
            // The file binds ESCAPE, so a check after Esc would ask about that line; the empty
            // message list shows that no check ran.
            u.ordner.datei("wolfconfig_mp.cfg", "bind nichts \"x\"\nbind ESCAPE \"togglemenu\"\n");
            u.plattform.beiModal([&](Fenster& f) { weg(f); });
            EXPECT_EQ(u.fange(), std::nullopt);
            EXPECT_EQ(u.plattform.modalGezeigt(), 1);
            EXPECT_TRUE(u.plattform.meldungen().empty());
            // Every action queued with beiModal was used, so no second window was expected.
            EXPECT_EQ(u.plattform.offeneAktionen(), 0u);
        }
    }
}

// The console key gets a box of its own, and the same window waits on (the
// port's console keys are its setting: the core's capture steps test them).
TEST(Tastenfenster, KonsolentasteMeldetUndWartetWeiter) {
    for (const int tastatur : {0, 1, 2}) {
        Fangumgebung u;
        u.zustand.Tastatur = static_cast<std::int16_t>(tastatur);
        u.plattform.beiModal([&](Fenster& f) {
            const Fensterwache wache = f.wache();
            // The circumflex key is taken as the console key for layouts 0 to 2. It shows an
            // information box, leaves the window open and sets no key.
            taste(Zirkumflex, Qt::Key_AsciiCircum, "^")(f);
            ASSERT_TRUE(wache && wache->kern().sichtbar());
            EXPECT_EQ(dynamic_cast<Tastenfenster&>(f).taste(), std::nullopt);
            hoch(Enter, Qt::Key_Return, "\r")(f);  // the Return that closed the box
            tippe(f, K, Qt::Key_K, "k");
        });
        EXPECT_EQ(u.fange(), "k") << tastatur;
        EXPECT_EQ(u.plattform.modalGezeigt(), 1);
        // The expected box text and title come from the German extra-text file.
        const Meldung konsole{zusatztext(Zusatztext::Konsolentaste, "Deutsch.txt"),
                              zusatztext(Zusatztext::KonsolentasteTitel, "Deutsch.txt"), Symbol::Information,
                              Knoepfe::OK};
        EXPECT_EQ(u.plattform.meldungen(), std::vector<Meldung>{konsole});
    }
}

// A newly loaded window has no key yet. Its name is taste_eng only for layout 1, while the port
// gets taste_ger; its title and label are "L22" and "L23" as given. The click ends the capture so
// fange returns.
TEST(Tastenfenster, Ladeschritt) {
    for (const int tastatur : {0, 1, kPort}) {
        Fangumgebung u;
        u.zustand.Tastatur = static_cast<std::int16_t>(tastatur);
        u.plattform.beiModal([&](Fenster& f) {
            auto& fenster = dynamic_cast<Tastenfenster&>(f);
            EXPECT_EQ(fenster.taste(), std::nullopt);
            EXPECT_STREQ(fenster.name(), tastatur == 1 ? "taste_eng" : "taste_ger");
            EXPECT_EQ(fenster.titel(), "L22");
            EXPECT_EQ(fenster.Label1->text(), "L23");
            klicke(f, Qt::LeftButton);
        });
        u.fange();
    }
}

// Only the window itself takes focus, and the label is disabled and transparent to the mouse while
// it covers the centre, so every key and every click reaches the window. Both show a cross cursor.
TEST(Tastenfenster, NimmtJedeTasteUndJedenKlickSelbst) {
    Fangumgebung u;
    u.plattform.beiModal([](Fenster& f) {
        const QWidget& fenster = qtFlaeche(f);
        const QWidget& label = *qtElement(*dynamic_cast<Tastenfenster&>(f).Label1);
        EXPECT_NE(fenster.focusPolicy(), Qt::NoFocus);
        for (const QWidget* kind : fenster.findChildren<QWidget*>()) EXPECT_EQ(kind->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(label.isEnabled());
        EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(label.geometry().contains(fenster.rect().center()));
        EXPECT_EQ(fenster.cursor().shape(), Qt::CrossCursor);
        EXPECT_EQ(label.cursor().shape(), Qt::CrossCursor);
        klicke(f, Qt::RightButton);
    });
    EXPECT_EQ(u.fange(), "MOUSE2");
}

// The window has a fixed size and label geometry, with the label font at 9.75 points. Its flags
// leave only a close button, with no minimise or maximise.
TEST(Tastenfenster, GroesseSchriftUndRahmen) {
    Fangumgebung u;
    u.plattform.beiModal([](Fenster& f) {
        const QWidget& fenster = qtFlaeche(f);
        const QWidget& label = *qtElement(*dynamic_cast<Tastenfenster&>(f).Label1);
        EXPECT_EQ(fenster.size(), QSize(433, 48));
        EXPECT_EQ(label.geometry(), QRect(7, 7, 421, 43));
        EXPECT_EQ(label.font().families().value(0), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 9.75);
        const Qt::WindowFlags flags = fenster.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));  // a way out without a key
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // A click ends the capture so that fange can return.
        klicke(f, Qt::LeftButton);
    });
    u.fange();
}

}  // namespace

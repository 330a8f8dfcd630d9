// Every window's border, title-bar boxes, task-bar entry and place, read from
// the window flags and sizes the desktop is given: a fixed border keeps the
// design size, a sizable one can be resized.
#include <gtest/gtest.h>

#include <QScreen>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "start/fenster/einstellungen_fenster.h"
#include "start/fenster/splashscreen.h"
#include "start/fenster/sprachfenster.h"
#include "start/fenster/startfenster.h"
#include "start/fenster/verzeichnisfenster.h"
#include "belegung/fenster/belegungsfenster.h"
#include "capture/fenster/tastenfenster.h"
#include "editor/fenster/editorfenster.h"
#include "gui/programmumgebung.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"
#include "zusammenbau/fensterliste.h"

namespace {

enum class Ort { System, Mitte, Vorgegeben };

struct Soll {
    const char* name;
    Qt::WindowType art;  // Window: in the task bar; Tool: not; Dialog: a modal box of its owner
    bool fest;           // fixed border, no resizing
    bool titelleiste;
    bool schliessen, minimieren, maximieren;
    Ort ort;
    QPoint platz;  // pixels, for Ort::Vorgegeben
};

// The frames of the windows as designed: fixed single borders without
// minimise and maximise boxes where the design has them, sizable ones with the
// usual boxes.
void pruefe(Fenster& fenster, const Soll& soll) {
    SCOPED_TRACE(soll.name);
    QWidget& f = qtFlaeche(fenster);
    f.show();
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_EQ(f.windowType(), soll.art);
    EXPECT_EQ(!flags.testFlag(Qt::FramelessWindowHint), soll.titelleiste);
    if (soll.titelleiste) {
        // Without the customize hint the desktop would add every box.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    }
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), soll.schliessen);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), soll.minimieren);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), soll.maximieren);
    if (soll.fest) {
        EXPECT_EQ(f.minimumSize(), f.size());
        EXPECT_EQ(f.maximumSize(), f.size());
    } else {
        // Sizable: no upper limit; a window may open at the least size its layout takes.
        EXPECT_EQ(f.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        EXPECT_LE(f.minimumSize().width(), f.width());
    }
    switch (soll.ort) {
        case Ort::System: break;
        case Ort::Vorgegeben: EXPECT_EQ(f.pos(), soll.platz); break;
        case Ort::Mitte: {
            // Centred as far as the frame lets it be known before the window
            // shows; a window larger than the screen begins at its edge, as
            // far as the frame lets that be known.
            const QRect aussen = f.frameGeometry();
            const QRect platz = f.screen()->availableGeometry();
            const QPoint abstand = aussen.center() - platz.center();
            if (aussen.width() <= platz.width())
                EXPECT_LE(std::abs(abstand.x()), (aussen.width() - f.width()) / 2 + 1) << abstand.x();
            else
                EXPECT_LE(std::abs(aussen.left() - platz.left()), aussen.width() - f.width());
            if (aussen.height() <= platz.height())
                EXPECT_LE(std::abs(abstand.y()), (aussen.height() - f.height()) / 2 + 1) << abstand.y();
            else
                EXPECT_LE(std::abs(aussen.top() - platz.top()), aussen.height() - f.height());
            break;
        }
    }
}

TEST(Fensterrahmen, JedesFensterWieEntworfen) {
    constexpr auto W = Qt::Window, T = Qt::Tool;
    const std::map<std::type_index, Soll> fenster = {
        {typeid(Startfenster), {"start", W, true, true, true, false, false, Ort::System, {}}},
        {typeid(Sprachfenster), {"language", W, false, true, true, true, true, Ort::System, {}}},
        {typeid(Verzeichnisfenster), {"verzeichnis", T, false, true, true, true, true, Ort::System, {}}},
        {typeid(Einstellungsfenster), {"Einstellungen", W, true, true, true, false, false, Ort::System, {}}},
        {typeid(Splashscreen), {"splashscreen", T, true, false, false, false, false, Ort::Mitte, {}}},
        {typeid(Waffenscripte), {"waffenscripte", T, true, true, true, false, false, Ort::Vorgegeben, {240, 366}}},
        {typeid(Anderescripte), {"anderescripte", T, false, true, true, true, true, Ort::Vorgegeben, {241, 367}}},
        {typeid(Character), {"character", T, false, true, true, true, true, Ort::System, {}}},
        {typeid(Vol), {"vol", T, false, true, true, true, true, Ort::System, {}}},
        {typeid(Chatscripte), {"chatscripte", T, true, true, true, false, false, Ort::Vorgegeben, {144, 22}}},
        {typeid(Radioscripte), {"radioscripte", T, false, true, true, true, true, Ort::Vorgegeben, {145, 189}}},
        {typeid(Namensscript), {"namensscript", T, false, true, true, true, true, Ort::System, {}}},
        {typeid(Editorfenster), {"editor", W, true, true, true, false, false, Ort::Mitte, {}}},
        {typeid(Belegungsfenster), {"belegung", W, false, true, true, true, true, Ort::Mitte, {}}},
    };
    Programmumgebung p;
    p.eingerichtet();
    p.spiel.datei("wolfconfig_mp.cfg", "");
    for (const Fenstereintrag& eintrag : fensterliste()) {
        const auto soll = fenster.find(eintrag.typ);
        ASSERT_NE(soll, fenster.end()) << "a window of the list without its designed frame: " << eintrag.typ.name();
        pruefe(p.fenster.lade(eintrag.typ), soll->second);
    }
    // The capture window's close box leaves the capture without a key, as Esc does.
    for (const Spielart art : kSpielarten) {
        const auto fang = std::make_unique<Tastenfenster>(p.umgebung, art);
        pruefe(*fang, {"taste_ger/taste_eng", Qt::Dialog, false, true, true, false, false, Ort::Mitte, {}});
    }
}

}  // namespace

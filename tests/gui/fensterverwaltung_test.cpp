// One instance per window; the program ends when its last window is unloaded.
#include <gtest/gtest.h>

#include "start/fenster/splashscreen.h"
#include "start/fenster/startfenster.h"
#include "gui/programmumgebung.h"

namespace {

// The fixture adds Programmumgebung to gtest's Test, so the tests below can call its
// eingerichtet(), fenster and geladen<T>() directly.
struct Fensterwechsel : ::testing::Test, Programmumgebung {};

TEST_F(Fensterwechsel, StartfensterSchliessenLaesstAndereFensterOffen) {
    eingerichtet();
    int beendet = 0;
    fenster.zeigeNichtmodal<Startfenster>();
    // The callback is registered between the two windows. Closing Startfenster leaves Splashscreen
    // loaded, so the counter stays 0; unloading Splashscreen, the last window, raises it to 1.
    fenster.beiLetztemFenster([&beendet] { ++beendet; });
    fenster.zeigeNichtmodal<Splashscreen>();

    fenster.geladen<Startfenster>()->kern().schliesse();
    EXPECT_EQ(fenster.geladen<Startfenster>(), nullptr);
    EXPECT_NE(fenster.geladen<Splashscreen>(), nullptr);
    EXPECT_EQ(beendet, 0);

    fenster.entlade<Splashscreen>();
    EXPECT_EQ(beendet, 1);
}

TEST_F(Fensterwechsel, NeuLadenBeginntMitEntwurfswerten) {
    eingerichtet();
    fenster.zeigeNichtmodal<Startfenster>();
    auto& start = geladen<Startfenster>();
    start.cmd_beenden->setzeText("geaendert");
    // Showing a Startfenster that is already loaded keeps the same instance, so the changed
    // caption survives.
    fenster.zeigeNichtmodal<Startfenster>();
    EXPECT_EQ(geladen<Startfenster>().cmd_beenden->text(), "geaendert");

    fenster.entlade<Startfenster>();
    // Delivering the pending DeferredDelete events destroys the unloaded window now, so the next
    // show builds a fresh instance whose caption is back to its design value "D8".
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenster.zeigeNichtmodal<Startfenster>();
    EXPECT_EQ(geladen<Startfenster>().cmd_beenden->text(), "D8");
}

}  // namespace

// One instance per window; the program ends when its last window is unloaded.
#include <gtest/gtest.h>

#include "app/fenster/startfenster.h"
#include "gui/programmumgebung.h"

namespace {

struct Fensterwechsel : ::testing::Test, Programmumgebung {};

TEST_F(Fensterwechsel, StartfensterSchliessenLaesstAndereFensterOffen) {
    eingerichtet();
    int beendet = 0;
    fenster.zeigeNichtmodal(Fenstername::start);
    fenster.beiLetztemFenster([&beendet] { ++beendet; });
    fenster.zeigeNichtmodal(Fenstername::splashscreen);

    fenster.geladen(Fenstername::start)->close();
    EXPECT_EQ(fenster.geladen(Fenstername::start), nullptr);
    EXPECT_NE(fenster.geladen(Fenstername::splashscreen), nullptr);
    EXPECT_EQ(beendet, 0);

    fenster.entlade(Fenstername::splashscreen);
    EXPECT_EQ(beendet, 1);
}

TEST_F(Fensterwechsel, NeuLadenBeginntMitEntwurfswerten) {
    eingerichtet();
    fenster.zeigeNichtmodal(Fenstername::start);
    auto& start = geladen<Startfenster>(Fenstername::start);
    start.cmd_beenden->setText("geaendert");
    fenster.zeigeNichtmodal(Fenstername::start);
    EXPECT_EQ(geladen<Startfenster>(Fenstername::start).cmd_beenden->text(), "geaendert");

    fenster.entlade(Fenstername::start);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenster.zeigeNichtmodal(Fenstername::start);
    EXPECT_EQ(geladen<Startfenster>(Fenstername::start).cmd_beenden->text(), "D8");
}

}  // namespace

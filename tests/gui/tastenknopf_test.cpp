// The key button of the windows with one key box: it captures a key and puts
// its name into Text1, whatever Text1 held; left with Esc, Text1 stays.
#include <gtest/gtest.h>

#include "scriptfensterhilfe.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/waffenscripte.h"
#include "tastenhilfe.h"

namespace {

template <class F>
class Tastenknopf : public ::testing::Test {};

using Eintastenarten = ::testing::Types<Waffenscripte, Anderescripte, Chatscripte, Radioscripte>;
TYPED_TEST_SUITE(Tastenknopf, Eintastenarten);

TYPED_TEST(Tastenknopf, FaengtInsTastenfeldDerEinzeltastenfenster) {
    Scriptfensterumgebung u;
    TypeParam& f = u.oeffne<TypeParam>();
    f.Text1->setzeText("getippt");
    fangeMaus(u.plattform, Qt::RightButton);
    f.tastenbelegung->klicke();
    EXPECT_EQ(u.plattform.modalGezeigt(), 1);
    EXPECT_EQ(f.Text1->text(), "MOUSE2");
    EXPECT_TRUE(u.meldungen().empty());
}

// Esc leaves the capture without a key: the box keeps what it held.
TYPED_TEST(Tastenknopf, EscLaesstDasTastenfeldWieEsWar) {
    Scriptfensterumgebung u;
    TypeParam& f = u.oeffne<TypeParam>();
    f.Text1->setzeText("F7");
    fangeTaste(u.plattform, x11taste::Esc, Qt::Key_Escape, "\x1b");
    f.tastenbelegung->klicke();
    EXPECT_EQ(u.plattform.modalGezeigt(), 1);
    EXPECT_EQ(f.Text1->text(), "F7");
    EXPECT_TRUE(u.meldungen().empty());
}

}  // namespace

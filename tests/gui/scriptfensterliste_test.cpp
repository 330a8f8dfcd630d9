// The script windows as the start window opens them: registered by name, one
// instance each, shown again with their state, built anew after unloading.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/fenster/fensterliste.h"
#include "scriptfensterhilfe.h"

namespace {

const Fenstername kScriptfenster[] = {Fenstername::waffenscripte, Fenstername::anderescripte,
                                      Fenstername::character,     Fenstername::vol,
                                      Fenstername::chatscripte,   Fenstername::radioscripte,
                                      Fenstername::namensscript};

TEST(Scriptfensterliste, EineInstanzJeFensterBisZumEntladen) {
    for (Fenstername name : kScriptfenster) {
        SCOPED_TRACE(static_cast<int>(name));
        Scriptfensterumgebung u;
        registriereFenster(u.umgebung);
        u.fenster.zeigeNichtmodal(name);
        QPointer<Fenster> erstes = u.fenster.geladen(name);
        ASSERT_TRUE(erstes);
        u.offen.emplace_back(erstes);
        EXPECT_TRUE(erstes->isVisible());
        QLineEdit* taste = erstes->findChildren<QLineEdit*>().back();
        taste->setText("k");

        u.fenster.zeigeNichtmodal(name);
        EXPECT_EQ(u.fenster.geladen(name), erstes.data());
        EXPECT_EQ(taste->text(), "k");

        u.fenster.entlade(name);
        EXPECT_TRUE(Scriptfensterumgebung::entladen(erstes));
        u.fenster.zeigeNichtmodal(name);
        Fenster* neues = u.fenster.geladen(name);
        u.offen.emplace_back(neues);
        for (QLineEdit* feld : neues->findChildren<QLineEdit*>()) EXPECT_NE(feld->text(), "k");
        EXPECT_TRUE(u.meldungen().empty());
    }
}

}  // namespace

// The script windows as the start window opens them: registered by name, one
// instance each, shown again with their state, built anew after unloading.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "zusammenbau/fensterliste.h"
#include "scriptfensterhilfe.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"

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

// Each window opens with the focus on the first control of its tab order.
TEST(Scriptfensterliste, FokusAufDemErstenControlDerTabfolge) {
    const std::pair<Fenstername, std::function<QWidget*(Fenster&)>> faelle[] = {
        {Fenstername::waffenscripte, [](Fenster& f) -> QWidget* { return dynamic_cast<Waffenscripte&>(f).opt_primaer; }},
        {Fenstername::anderescripte, [](Fenster& f) -> QWidget* { return dynamic_cast<Anderescripte&>(f).opt_spawn; }},
        {Fenstername::character, [](Fenster& f) -> QWidget* { return dynamic_cast<Character&>(f).taste1; }},
        {Fenstername::vol, [](Fenster& f) -> QWidget* { return dynamic_cast<Vol&>(f).taste1; }},
        {Fenstername::chatscripte, [](Fenster& f) -> QWidget* { return dynamic_cast<Chatscripte&>(f).text; }},
        {Fenstername::radioscripte, [](Fenster& f) -> QWidget* { return dynamic_cast<Radioscripte&>(f).Auswahl; }},
        {Fenstername::namensscript, [](Fenster& f) -> QWidget* { return dynamic_cast<Namensscript&>(f).Option2; }},
    };
    for (const auto& [name, erstes] : faelle) {
        SCOPED_TRACE(static_cast<int>(name));
        Scriptfensterumgebung u;
        registriereFenster(u.umgebung);
        u.fenster.zeigeNichtmodal(name);
        Fenster* f = u.fenster.geladen(name);
        u.offen.emplace_back(f);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_EQ(QApplication::focusWidget(), erstes(*f));
    }
}

}  // namespace

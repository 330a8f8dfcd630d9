// The script windows as the start window opens them: every window of the window
// list behind a start-window button, one instance each, shown again with its
// state, built anew after unloading.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <map>
#include <typeindex>

#include "start/fenster/startfenster.h"
#include "programmumgebung.h"
#include "scriptfensterhilfe.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"

namespace {

// Every script window of the list: the windows that a start-window button
// opens, but for the editor.
std::vector<const Fenstereintrag*> scriptfenster() {
    // Builds a throwaway environment and opens every window entry that has a start-window button.
    // It keeps the entries whose window is a Scriptfenster. The windows go into u.offen, so u's
    // destructor deletes them. The callers use the returned entries of fensterliste() after u is
    // gone.
    std::vector<const Fenstereintrag*> liste;
    Scriptfensterumgebung u;
    registriereFenster(u.umgebung);
    for (const Fenstereintrag& eintrag : fensterliste()) {
        if (!eintrag.knopf) continue;
        u.fenster.zeigeNichtmodal(eintrag.typ);
        Fenster* f = u.fenster.geladen(eintrag.typ);
        u.offen.push_back(f->wache());
        // The dynamic_cast drops windows that have a button but are not script windows, such as
        // the editor.
        if (dynamic_cast<Scriptfenster*>(f)) liste.push_back(&eintrag);
    }
    return liste;
}

TEST(Scriptfensterliste, EineInstanzJeFensterBisZumEntladen) {
    const auto liste = scriptfenster();
    ASSERT_FALSE(liste.empty());
    for (const Fenstereintrag* eintrag : liste) {
        SCOPED_TRACE(eintrag->typ.name());
        Programmumgebung p;
        p.eingerichtet();
        p.fenster.zeigeNichtmodal<Startfenster>();
        p.plattform.vergiss();
        Startfenster& start = p.geladen<Startfenster>();

        QTest::mouseClick(qtElement(*start.knopf(eintrag->typ)), Qt::LeftButton);
        ASSERT_TRUE(p.fenster.geladen(eintrag->typ));
        const Fensterwache erstes = p.fenster.geladen(eintrag->typ)->wache();
        EXPECT_TRUE(erstes->kern().sichtbar());
        // A marker typed into the last line edit, so the test can tell whether a later click shows
        // the same instance or a new one.
        QLineEdit* taste = qtFlaeche(*erstes.get()).findChildren<QLineEdit*>().back();
        taste->setText("k");

        // A second click on the button reuses the loaded instance and keeps its typed text.
        QTest::mouseClick(qtElement(*start.knopf(eintrag->typ)), Qt::LeftButton);
        EXPECT_EQ(p.fenster.geladen(eintrag->typ), erstes.get());
        EXPECT_EQ(taste->text(), "k");

        p.fenster.entlade(eintrag->typ);
        // entladen flushes deferred deletes before checking the guard, so a window deleted by
        // deleteLater counts as gone.
        EXPECT_TRUE(Scriptfensterumgebung::entladen(erstes));
        QTest::mouseClick(qtElement(*start.knopf(eintrag->typ)), Qt::LeftButton);
        Fenster* neues = p.fenster.geladen(eintrag->typ);
        ASSERT_TRUE(neues);
        // No field of the reloaded window holds the marker, which shows the window was built anew.
        for (QLineEdit* feld : qtFlaeche(*neues).findChildren<QLineEdit*>()) EXPECT_NE(feld->text(), "k");
        EXPECT_TRUE(p.plattform.meldungen().empty());
    }
}

// Each window opens with the focus on the first control of its tab order.
TEST(Scriptfensterliste, FokusAufDemErstenControlDerTabfolge) {
    // A map from each window type to its expected first control. A script window missing from it
    // fails the assertion below, so a new script window must be added here.
    const std::map<std::type_index, std::function<QWidget*(Fenster&)>> erstesControl = {
        {typeid(Waffenscripte), [](Fenster& f) -> QWidget* { return qtElement(*dynamic_cast<Waffenscripte&>(f).opt_primaer); }},
        {typeid(Anderescripte), [](Fenster& f) -> QWidget* { return qtElement(*dynamic_cast<Anderescripte&>(f).opt_spawn); }},
        {typeid(Character), [](Fenster& f) -> QWidget* { return qtElement(*dynamic_cast<Character&>(f).taste1); }},
        {typeid(Vol), [](Fenster& f) -> QWidget* { return qtElement(*dynamic_cast<Vol&>(f).taste1); }},
        {typeid(Chatscripte), [](Fenster& f) -> QWidget* { return qtElement(*dynamic_cast<Chatscripte&>(f).text); }},
        {typeid(Radioscripte), [](Fenster& f) -> QWidget* { return qtElement(*dynamic_cast<Radioscripte&>(f).Auswahl); }},
        {typeid(Namensscript), [](Fenster& f) -> QWidget* { return qtElement(*dynamic_cast<Namensscript&>(f).Option2); }},
    };
    for (const Fenstereintrag* eintrag : scriptfenster()) {
        SCOPED_TRACE(eintrag->typ.name());
        const auto erstes = erstesControl.find(eintrag->typ);
        ASSERT_NE(erstes, erstesControl.end()) << "a script window without its first control in this test";
        Scriptfensterumgebung u;
        registriereFenster(u.umgebung);
        u.fenster.zeigeNichtmodal(eintrag->typ);
        Fenster* f = u.fenster.geladen(eintrag->typ);
        u.offen.push_back(f->wache());
        // The focus widget is checked only after the window is active, because
        // QApplication::focusWidget follows the active window.
        qtFlaeche(*f).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&qtFlaeche(*f)));
        EXPECT_EQ(QApplication::focusWidget(), erstes->second(*f));
    }
}

}  // namespace

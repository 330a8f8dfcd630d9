// Every text that the windows show is in the language of the session: a line
// of its catalog, one of the program's extra texts in that language, or one
// of the few texts that read the same in both (names of files, the program and
// the game's keys). Walked over every window in a German and an English
// session. And the menus open by their access keys in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTableView>
#include <memory>
#include <set>

#include "programm/catalog.h"
#include "fensterumgebung/menuetasten.h"
#include "start/fenster/startfenster.h"
#include "programm/zusatztexte.h"
#include "belegung/fenster/belegungsfenster.h"
#include "capture/fenster/tastenfenster.h"
#include "editor/fenster/editorfenster.h"
#include "gui/programmumgebung.h"

namespace {

// Texts that are the same in either language: names of files, the program
// and its version, and the texts that the windows' designs keep whatever the
// catalog: the first run's language window, the key boxes' "nichts", the
// name-change window's name boxes, options and key tooltips, the chat
// window's tooltips and the weapon window's key tooltip.
const std::set<QString> kBeideSprachen = {
    "QuorvelRTCW", "QuorvelRTCW V0.4.0", "Version 0.4.0", QString::fromUtf8("© 2026 QuorvelRTCW"), "OK",
    "wolfconfig_mp.cfg", "Autoexec.cfg", "Minieditor - autoexec.cfg", "CFG-Editor", "nichts",
    "Please...", "Choose your Language", "Deutsch", "English",
    "Name 1", "Name 2", "Name 3", "Name 4", "Name 5", "2. Name", "3. Name", "4. Name", "5. Name",
    QString::fromUtf8("aktuell gewählte Taste"), QString::fromUtf8("Drücken, um Tastenauswahlfenster zu öffnen"),
    "Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben wollen.",
    "Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) ausgeben?",
    QString::fromUtf8("Klicken, um zu belegenden Taste zu wählen."),
};

// The extra texts as patterns of one language: %1, %2 ... stand for anything.
std::vector<QRegularExpression> zusatzmuster(std::string_view catalogdatei) {
    std::vector<QRegularExpression> muster;
    for (std::size_t i = 0; i < zusatztextanzahl(); ++i) {
        const auto text = static_cast<Zusatztext>(i);
        QStringList teile = qtext(zusatztext(text, catalogdatei)).split(QRegularExpression(QStringLiteral("%\\d")));
        for (QString& teil : teile) teil = QRegularExpression::escape(teil);
        const QString form = teile.join(QStringLiteral(".*"));
        muster.emplace_back(QRegularExpression::anchoredPattern(form), QRegularExpression::DotMatchesEverythingOption);
    }
    return muster;
}

// Every text a window shows or names in a tooltip: its caption, its
// controls, its menus and the headers of its lists.
std::vector<QString> texte(const Fenster& fenster) {
    std::vector<QString> gefunden;
    const auto dazu = [&gefunden](const QString& text) {
        if (!text.trimmed().isEmpty()) gefunden.push_back(qtext(ohneZugriffsmarke(cp1252text(text).bytes)));
    };
    dazu(QString::fromStdString(fenster.titel()));
    for (const QWidget* w : qtFlaeche(fenster).findChildren<QWidget*>()) {
        dazu(w->toolTip());
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) dazu(knopf->text());
        if (const auto* label = qobject_cast<const QLabel*>(w)) dazu(label->text());
        if (const auto* rahmen = qobject_cast<const QGroupBox*>(w)) dazu(rahmen->title());
        if (const auto* feld = qobject_cast<const QLineEdit*>(w)) dazu(feld->text());
        if (const auto* liste = qobject_cast<const QTableView*>(w))
            for (int spalte = 0; spalte < liste->model()->columnCount(); ++spalte)
                dazu(liste->model()->headerData(spalte, Qt::Horizontal).toString());
    }
    for (const QAction* aktion : qtFlaeche(fenster).findChildren<QAction*>()) dazu(aktion->text());
    return gefunden;
}

// What of the window's texts is not in the session's language. Paths in the
// game folder are no language's.
std::string fremd(const Fenster& fenster, std::string_view catalogdatei, const std::string& spielpfad) {
    const bool deutsch = deutscherCatalog(catalogdatei);
    const QRegularExpression catalogzeile(deutsch ? "^D\\d+$" : "^E\\d+$");
    const std::vector<QRegularExpression> eigene = zusatzmuster(catalogdatei);
    std::string befund;
    for (const QString& text : texte(fenster)) {
        const bool eigen = catalogzeile.match(text).hasMatch() || kBeideSprachen.count(text) ||
                           text.startsWith(qtext(spielpfad)) ||
                           std::any_of(eigene.begin(), eigene.end(),
                                       [&text](const QRegularExpression& m) { return m.match(text).hasMatch(); });
        if (!eigen) befund += "\"" + text.toStdString() + "\"\n";
    }
    return befund;
}

TEST(Sprachen, JedesFensterSprichtDieSpracheDerSitzung) {
    for (const std::string_view catalog : {kCatalogDeutsch, kCatalogEnglisch}) {
        SCOPED_TRACE(std::string(catalog));
        Programmumgebung p;
        p.eingerichtet(std::string(catalog));
        p.spiel.datei("wolfconfig_mp.cfg", "bind k \"vstr gren\"\r\n");
        for (const Fenstereintrag& eintrag : fensterliste()) {
            Fenster& f = p.fenster.lade(eintrag.typ);
            if (auto* belegung = dynamic_cast<Belegungsfenster*>(&f)) {
                ASSERT_TRUE(QTest::qWaitFor([belegung] { return !belegung->laedt(); }, 10000));
                belegung->waehleTaste("k");
            }
            EXPECT_EQ(fremd(f, catalog, p.spiel.spielpfad()), "") << "window " << f.titel();
        }
        for (const Spielart art : kSpielarten) {
            const auto fang = std::make_unique<Tastenfenster>(p.umgebung, art);
            EXPECT_EQ(fremd(*fang, catalog, p.spiel.spielpfad()), "") << "window " << fang->titel();
        }
    }
}

// Alt and the first letter of "Datei" or "File" opens the menu, in the start
// window and in the editor, with the catalogs that the program ships.
TEST(Sprachen, MenuesOeffnenMitIhrerZugriffstaste) {
    const std::pair<std::string_view, Qt::Key> faelle[] = {{kCatalogDeutsch, Qt::Key_D}, {kCatalogEnglisch, Qt::Key_F}};
    for (const auto& [catalog, taste] : faelle) {
        SCOPED_TRACE(std::string(catalog));
        Programmumgebung p;
        for (const std::string_view datei : {kCatalogDeutsch, kCatalogEnglisch})
            p.programm.datei("catalogs/" + std::string(datei), lies(catalogpfad(QUORVEL_QUELLE, datei).string()));
        p.eingerichtet(std::string(catalog));
        p.fenster.zeigeNichtmodal<Startfenster>();
        p.fenster.zeigeNichtmodal<Editorfenster>();
        const std::pair<Fenster*, QMenu*> menues[] = {{&p.geladen<Startfenster>(), qtAktion(*p.geladen<Startfenster>().mnu_Datei)->menu()},
                                                      {&p.geladen<Editorfenster>(), p.geladen<Editorfenster>().datei}};
        for (const auto& [fenster, menue] : menues) {
            qtFlaeche(*fenster).activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&qtFlaeche(*fenster)));
            QTest::keyClick(&qtFlaeche(*fenster), taste, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([menue = menue] { return menue->isVisible(); }, 5000))
                << fenster->titel();
            menue->close();
        }
    }
}

}  // namespace

/*
 * Builds the main window with a File menu and a column of buttons that open the program's windows.
 * Only the quit button asks a question instead. The constructor creates every widget before it
 * calls Programmstart. Programmstart reads the settings and catalog and calls Sprache, and Sprache
 * needs all those widgets to exist. The settings menu item unloads the dependent windows before it
 * opens the settings window modally.
 */
#include "app/fenster/startfenster.h"

#include <QMenuBar>
#include <optional>

#include "app/fenster/umgebung.h"
#include "app/zusatztexte.h"

Startfenster::Startfenster(Umgebung& umgebung)
    : Fenster(umgebung.plattform, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint),
      umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("QuorvelRTCW"));

    auto* menueleiste = new QMenuBar(this);
    mnu_Datei = menueleiste->addMenu(QStringLiteral("Datei"));
    mnu_einstellungen = mnu_Datei->addAction(QStringLiteral("Einstellungen"));
    mnu_ueber = mnu_Datei->addAction(QString::fromUtf8("Über"));
    mnu_belegung = new QAction(QStringLiteral("Tastenbelegung"), this);
    // Inserts the key-binding entry before "Über", so it sits between the two other entries.
    mnu_Datei->insertAction(mnu_ueber, mnu_belegung);

    QWidget* flaeche = clientflaecheUnter(menueleiste, 2055, 4470);

    // Holds a reference to the member pointer, so that assigning inside the loop fills the
    // window's own member. A missing window name means the button gets no opening connection.
    struct Knopf {
        QPushButton*& knopf;
        const char* text;
        const char* tooltip;
        std::optional<Fenstername> fenster;
    };
    const Knopf knoepfe[] = {
        {cmd_soldat, "Wähle Soldatenart",
         "Hiermit kannst du im Spiel wählen, mit welcher Art von Soldat und welcher Waffe du in der nächste "
         "Runde beginnen willst",
         Fenstername::character},
        {cmd_waffen, "Waffenscripte", "Waffenwechsel-Scripte", Fenstername::waffenscripte},
        {cmd_name, "Namenswechselscript", "", Fenstername::namensscript},
        {cmd_radio, "Radiomessagescript", "", Fenstername::radioscripte},
        {cmd_chat, "Chatscript", "", Fenstername::chatscripte},
        {cmd_volscript, "Lautstärke-Script", "", Fenstername::vol},
        {cmd_andere, "Andere Scripte", "", Fenstername::anderescripte},
        {cmd_editor, "CFG-Editor",
         "Achtung nur für Fortgeschrittene User: Zum direktem Editieren der wolfconfig_mp.cfg und der autoexec.cfg",
         Fenstername::editor},
        {cmd_beenden, "Beenden", "", std::nullopt},
    };
    // The buttons stand 480 apart, starting at 120. The ninth starts at 120 + 8 × 480 = 3960 and
    // ends at 4335, inside the area's height of 4470.
    int oben = 120;
    for (const Knopf& k : knoepfe) {
        k.knopf = new QPushButton(QString::fromUtf8(k.text), flaeche);
        k.knopf->setToolTip(QString::fromUtf8(k.tooltip));
        k.knopf->setCursor(Qt::CrossCursor);
        platziere(k.knopf, 120, oben, 1815, 375);
        oben += 480;
        // The name is captured by value, so each button keeps its own window after the loop ends.
        if (const auto name = k.fenster)
            connect(k.knopf, &QPushButton::clicked, this, [this, name] { umgebung_.fenster.zeigeNichtmodal(*name); });
    }
    connect(cmd_beenden, &QPushButton::clicked, this, &Startfenster::cmd_beenden_Click);
    connect(mnu_einstellungen, &QAction::triggered, this, &Startfenster::mnu_einstellungen_Click);
    connect(mnu_belegung, &QAction::triggered, this,
            [this] { umgebung_.fenster.zeigeNichtmodal(Fenstername::belegung); });
    connect(mnu_ueber, &QAction::triggered, this,
            [this] { umgebung_.fenster.zeigeNichtmodal(Fenstername::splashscreen); });

    // Must come last, because it relabels widgets created above.
    Programmstart();
}

void Startfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    mnu_Datei->setTitle(qtext(c[13]));
    mnu_einstellungen->setText(qtext(c[14]));
    mnu_ueber->setText(qtext(c[15]));
    // This label comes from the built-in extra texts, not from the catalog.
    mnu_belegung->setText(qtext(zusatztext(Zusatztext::BelegungTitel, umgebung_.zustand.Catalogdatei)));
    cmd_soldat->setText(qtext(c[16]));
    cmd_soldat->setToolTip(qtext(c[17]));
    cmd_waffen->setText(qtext(c[18]));
    cmd_waffen->setToolTip(qtext(c[19]));
    cmd_volscript->setText(qtext(c[65]));
    cmd_volscript->setToolTip(qtext(c[64]));
    // The editor button gets only its tooltip from the catalog; its caption stays "CFG-Editor".
    cmd_editor->setToolTip(qtext(c[21]));
    cmd_beenden->setText(qtext(c[8]));
    cmd_name->setText(qtext(c[70]));
    cmd_name->setToolTip(qtext(c[71]));
    cmd_radio->setText(qtext(c[73]));
    cmd_radio->setToolTip(qtext(c[57]));
    cmd_chat->setText(qtext(c[74]));
    cmd_chat->setToolTip(qtext(c[75]));
    cmd_andere->setText(qtext(c[83]));
    cmd_andere->setToolTip(qtext(c[85]));
}

void Startfenster::cmd_beenden_Click() {
    // Only Yes quits; No or closing the box keeps the program running.
    if (umgebung_.plattform.melde({umgebung_.zustand.Catalog[81], std::nullopt, Symbol::Warnung, Knoepfe::JaNein}) ==
        IDYES)
        umgebung_.plattform.beenden();
}

void Startfenster::mnu_einstellungen_Click() {
    // Unloads each listed window before the modal settings window opens. OK there relabels only
    // the start window.
    for (Fenstername name : {Fenstername::character, Fenstername::editor, Fenstername::taste_eng,
                             Fenstername::taste_ger, Fenstername::verzeichnis, Fenstername::waffenscripte,
                             Fenstername::vol, Fenstername::namensscript, Fenstername::chatscripte,
                             Fenstername::radioscripte, Fenstername::anderescripte, Fenstername::belegung})
        umgebung_.fenster.entlade(name);
    umgebung_.fenster.zeigeModal(Fenstername::Einstellungen);
}

#include "start/fenster/startfenster.h"

#include <QMenuBar>

#include "fensterumgebung/fenstereintrag.h"
#include "fensterumgebung/menuetasten.h"
#include "start/fenster/splashscreen.h"
#include "fensterumgebung/umgebung.h"
#include "programm/zusatztexte.h"

Startfenster::Startfenster(Umgebung& umgebung)
    : Fenster(umgebung.plattform, {.rahmen = Fensterart::Rahmen::Fest, .minimierfeld = false, .maximierfeld = false}),
      umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("QuorvelRTCW"));

    menueleiste = new QMenuBar(this);
    mnu_Datei = menueleiste->addMenu(QStringLiteral("Datei"));
    mnu_einstellungen = mnu_Datei->addAction(QStringLiteral("Einstellungen"));
    mnu_ueber = mnu_Datei->addAction(QString::fromUtf8("Über"));
    mnu_belegung = new QAction(QStringLiteral("Tastenbelegung"), this);
    mnu_Datei->insertAction(mnu_ueber, mnu_belegung);

    QWidget* flaeche = clientflaecheUnter(menueleiste, 2055, 4470);

    struct Knopf {
        QPushButton*& knopf;
        const char* text;
        const char* tooltip;
    };
    const Knopf knoepfe[] = {
        {cmd_soldat, "Wähle Soldatenart",
         "Hiermit kannst du im Spiel wählen, mit welcher Art von Soldat und welcher Waffe du in der nächste "
         "Runde beginnen willst"},
        {cmd_waffen, "Waffenscripte", "Waffenwechsel-Scripte"},
        {cmd_name, "Namenswechselscript", ""},
        {cmd_radio, "Radiomessagescript", ""},
        {cmd_chat, "Chatscript", ""},
        {cmd_volscript, "Lautstärke-Script", ""},
        {cmd_andere, "Andere Scripte", ""},
        {cmd_editor, "CFG-Editor",
         "Achtung nur für Fortgeschrittene User: Zum direktem Editieren der wolfconfig_mp.cfg und der autoexec.cfg"},
        {cmd_beenden, "Beenden", ""},
    };
    int oben = 120;
    for (const Knopf& k : knoepfe) {
        k.knopf = new QPushButton(QString::fromUtf8(k.text), flaeche);
        k.knopf->setToolTip(QString::fromUtf8(k.tooltip));
        k.knopf->setCursor(Qt::CrossCursor);
        platziere(k.knopf, 120, oben, 1815, 375);
        oben += 480;
    }
    // Which button or menu entry opens which window is the window list's.
    for (const Fenstereintrag& eintrag : umgebung_.fensterliste) {
        const auto zeige = [this, typ = eintrag.typ] { umgebung_.fenster.zeigeNichtmodal(typ); };
        if (eintrag.knopf) connect(this->*eintrag.knopf, &QPushButton::clicked, this, zeige);
        if (eintrag.menueeintrag) connect(this->*eintrag.menueeintrag, &QAction::triggered, this, zeige);
    }
    connect(cmd_beenden, &QPushButton::clicked, this, &Startfenster::cmd_beenden_Click);
    connect(mnu_einstellungen, &QAction::triggered, this, &Startfenster::mnu_einstellungen_Click);
    connect(mnu_ueber, &QAction::triggered, this,
            [this] { umgebung_.fenster.zeigeNichtmodal<Splashscreen>(); });

    Programmstart();
}

void Startfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    mnu_Datei->setTitle(qtext(c[13]));
    mnu_einstellungen->setText(qtext(c[14]));
    mnu_ueber->setText(qtext(c[15]));
    mnu_belegung->setText(qtext(zusatztext(Zusatztext::BelegungTitel, umgebung_.zustand.Catalogdatei)));
    cmd_soldat->setText(qtext(c[16]));
    cmd_soldat->setToolTip(qtext(c[17]));
    cmd_waffen->setText(qtext(c[18]));
    cmd_waffen->setToolTip(qtext(c[19]));
    cmd_volscript->setText(qtext(c[65]));
    cmd_volscript->setToolTip(qtext(c[64]));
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
    setzeZugriffstasten(*menueleiste);
}

void Startfenster::cmd_beenden_Click() {
    if (umgebung_.plattform.melde({umgebung_.zustand.Catalog[81], std::nullopt, Symbol::Warnung, Knoepfe::JaNein}) !=
        IDYES)
        return;
    // The other windows close first, so that the editor may ask about its unsaved text.
    if (schliesse([](const Fenstereintrag& eintrag) { return eintrag.typ != typeid(Startfenster); }))
        umgebung_.plattform.beenden();
}

bool Startfenster::schliesse(bool (*welche)(const Fenstereintrag&)) {
    for (const Fenstereintrag& eintrag : umgebung_.fensterliste) {
        if (!welche(eintrag)) continue;
        umgebung_.fenster.entlade(eintrag.typ);
        if (umgebung_.fenster.geladen(eintrag.typ)) return false;
    }
    return true;
}

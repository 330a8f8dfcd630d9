#include "start/fenster/startfenster.h"

#include <QMenuBar>

#include "fensterumgebung/fenstereintrag.h"
#include "fensterumgebung/menuetasten.h"
#include "start/fenster/splashscreen.h"
#include "fensterumgebung/umgebung.h"
#include "programm/zusatztexte.h"

Startfenster::Startfenster(Umgebung& umgebung)
    : Qtfenster(umgebung.plattform, {.rahmen = Fensterart::Rahmen::Fest, .minimierfeld = false, .maximierfeld = false}),
      umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("QuorvelRTCW"));

    menueleiste = new QMenuBar(this);
    mnu_Datei = menueleiste->addMenu(QStringLiteral("Datei"));
    mnu_einstellungen = mnu_Datei->addAction(QStringLiteral("Einstellungen"));
    mnu_ueber = mnu_Datei->addAction(QString::fromUtf8("Über"));
    mnu_belegung = new QAction(QStringLiteral("Tastenbelegung"), this);
    mnu_Datei->insertAction(mnu_ueber, mnu_belegung);

    // The window list's buttons, the script windows' above the tools', then Quit.
    std::vector<const Fenstereintrag*> mitKnopf;
    for (const Startknopf::Reihe reihe : {Startknopf::Reihe::Scripte, Startknopf::Reihe::Werkzeuge})
        for (const Fenstereintrag& eintrag : umgebung_.fensterliste)
            if (eintrag.knopf && eintrag.knopf->reihe == reihe) mitKnopf.push_back(&eintrag);
    constexpr int kKnopfabstand = 480;
    const int knopfzahl = static_cast<int>(mitKnopf.size()) + 1;
    QWidget* flaeche = clientflaecheUnter(menueleiste, 2055, 150 + knopfzahl * kKnopfabstand);

    int oben = 120;
    const auto neuerKnopf = [&](const char* text, const char* tooltip) {
        auto* knopf = new QPushButton(QString::fromUtf8(text), flaeche);
        knopf->setToolTip(QString::fromUtf8(tooltip));
        knopf->setCursor(Qt::CrossCursor);
        platziere(knopf, 120, oben, 1815, 375);
        oben += kKnopfabstand;
        return knopf;
    };
    for (const Fenstereintrag* eintrag : mitKnopf) {
        QPushButton* knopf = neuerKnopf(eintrag->knopf->text, eintrag->knopf->tooltip);
        knoepfe_.emplace_back(eintrag, knopf);
        connect(knopf, &QPushButton::clicked, this,
                [this, typ = eintrag->typ] { umgebung_.fenster.zeigeNichtmodal(typ); });
    }
    cmd_beenden = neuerKnopf("Beenden", "");
    for (const Fenstereintrag& eintrag : umgebung_.fensterliste)
        if (eintrag.menueeintrag)
            connect(this->*eintrag.menueeintrag, &QAction::triggered, this,
                    [this, typ = eintrag.typ] { umgebung_.fenster.zeigeNichtmodal(typ); });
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
    for (const auto& [eintrag, knopf] : knoepfe_) {
        if (eintrag->knopf->textzeile) knopf->setText(qtext(c[*eintrag->knopf->textzeile]));
        knopf->setToolTip(qtext(c[eintrag->knopf->tooltipzeile]));
    }
    cmd_beenden->setText(qtext(c[8]));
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

QPushButton* Startfenster::knopf(std::type_index typ) const {
    for (const auto& [eintrag, knopf] : knoepfe_)
        if (eintrag->typ == typ) return knopf;
    return nullptr;
}

bool Startfenster::schliesse(bool (*welche)(const Fenstereintrag&)) {
    for (const Fenstereintrag& eintrag : umgebung_.fensterliste) {
        if (!welche(eintrag)) continue;
        umgebung_.fenster.entlade(eintrag.typ);
        if (umgebung_.fenster.geladen(eintrag.typ)) return false;
    }
    return true;
}

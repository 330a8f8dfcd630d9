#include "start/fenster/sprachfenster.h"

#include "programm/catalog.h"
#include "fensterumgebung/umgebung.h"

Sprachfenster::Sprachfenster(Umgebung& umgebung) : Fenster(umgebung.plattform, {}), umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("Please..."));
    setzeClientgroesse(2340, 1770);

    Frame1 = new QGroupBox(QStringLiteral("Choose your Language"), this);
    platziere(Frame1, 120, 120, 2055, 1095);
    opt_deutsch = new QRadioButton(QStringLiteral("Deutsch"), Frame1);
    platziere(opt_deutsch, 240, 360, 1455, 255);
    opt_englisch = new QRadioButton(QStringLiteral("English"), Frame1);
    platziere(opt_englisch, 240, 600, 1215, 375);
    opt_englisch->setChecked(true);
    cmd_ok = new QPushButton(QStringLiteral("OK"), this);
    platziere(cmd_ok, 120, 1320, 2055, 375);
    setzeStandardknopf(cmd_ok);

    for (QWidget* w : {static_cast<QWidget*>(opt_deutsch), static_cast<QWidget*>(opt_englisch),
                       static_cast<QWidget*>(cmd_ok)})
        w->setCursor(Qt::CrossCursor);
    setTabOrder(opt_deutsch, opt_englisch);
    setTabOrder(opt_englisch, cmd_ok);

    connect(cmd_ok, &QPushButton::clicked, this, [this] { plattform().entlade(*this); });
}

void Sprachfenster::entladeschritt() {
    if (opt_deutsch->isChecked()) umgebung_.zustand.Catalogdatei = std::string(kCatalogDeutsch);
    if (opt_englisch->isChecked()) umgebung_.zustand.Catalogdatei = std::string(kCatalogEnglisch);
}

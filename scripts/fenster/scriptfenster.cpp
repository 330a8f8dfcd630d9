#include "scripts/fenster/scriptfenster.h"

#include "programm/programmzustand.h"
#include "programm/zusatztexte.h"
#include "capture/fenster/tastenfang.h"
#include "platform/plattform.h"
#include "platform/qt/qttext.h"
#include "fensterumgebung/umgebung.h"
#include "scripts/fenster/textgrenze.h"

Scriptfenster::Scriptfenster(Umgebung& umgebung, const Fensterart& art)
    : Qtfenster(umgebung.plattform, art), umgebung_(umgebung) {}

void Scriptfenster::platziere(QWidget* control, const Platz& platz) {
    platziere(control, platz.links, platz.oben, platz.breite, platz.hoehe);
}

void Scriptfenster::erzeugeKnoepfe(const Platz& okPlatz, const QString& okTipp, const Platz& abbruchPlatz,
                                   const QString& abbruchText, const QString& abbruchTipp, bool standardknoepfe) {
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setToolTip(okTipp);
    platziere(ok, okPlatz);
    abbruch = new QPushButton(abbruchText, this);
    abbruch->setToolTip(abbruchTipp);
    platziere(abbruch, abbruchPlatz);
    if (standardknoepfe) {
        setzeStandardknopf(ok);
        setzeAbbruchknopf(abbruch);
    }
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    erzeugeGeschriebenzeile();
    connect(abbruch, &QPushButton::clicked, this, [this] { plattform().entlade(*this); });
}

void Scriptfenster::erzeugeGeschriebenzeile() {
    const int oben = height();
    const int zeile = fontMetrics().height() + px(60);
    lbl_geschrieben = new QLabel(this);
    lbl_geschrieben->setGeometry(px(120), oben, width() - px(240), zeile);
    lbl_geschrieben->setTextFormat(Qt::PlainText);
    const bool fest = minimumSize() == maximumSize();
    if (fest)
        setFixedSize(width(), oben + zeile + px(60));
    else
        resize(width(), oben + zeile + px(60));
}

void Scriptfenster::zeigeGeschrieben(const std::vector<std::string>& zeilen) {
    std::string liste;
    for (const std::string& zeile : zeilen) liste += (liste.empty() ? "" : "   ") + zeile;
    const QString text = qtext(einsetzen(zusatztext(Zusatztext::Geschrieben, umgebung_.zustand.Catalogdatei), {liste}));
    lbl_geschrieben->setToolTip(text);
    lbl_geschrieben->setText(lbl_geschrieben->fontMetrics().elidedText(text, Qt::ElideRight, lbl_geschrieben->width()));
}

void Scriptfenster::beschrifteKnoepfe() {
    const auto& c = umgebung_.zustand.Catalog;
    ok->setToolTip(qtext(c[4]));
    abbruch->setText(qtext(c[5]));
    abbruch->setToolTip(qtext(c[6]));
}

QLineEdit* Scriptfenster::erzeugeTastenfeld(QWidget* eltern, const Platz& platz) {
    auto* feld = new QLineEdit(eltern);
    leereTastenfeld(feld);
    platziere(feld, platz);
    return feld;
}

QPushButton* Scriptfenster::erzeugeTastenknopf(const QString& text, QWidget* eltern, const Platz& platz,
                                               QLineEdit* tastenfeld) {
    auto* knopf = new QPushButton(text, eltern);
    platziere(knopf, platz);
    connect(knopf, &QPushButton::clicked, this, [this, knopf, tastenfeld] {
        const auto taste = Tastenfang(umgebung_);
        if (!taste) return;  // left without a key: the box stays as it was
        tastenfeld->setText(qtext(taste->name));
        if (taste->frage)
            behalten_[tastenfeld] = *taste->frage;
        else
            behalten_.erase(tastenfeld);
        // The key is set: the focus goes on to the next control, so that the
        // next Return does not open the capture again.
        knopf->setFocus(Qt::OtherFocusReason);
        focusNextChild();
    });
    return knopf;
}

Tasteneingabe Scriptfenster::tasteneingabe(const QLineEdit* tastenfeld) const {
    const auto behalten = behalten_.find(tastenfeld);
    if (behalten == behalten_.end()) return feldtext(tastenfeld);
    return {feldtext(tastenfeld), behalten->second};
}

void Scriptfenster::begrenze(QLineEdit* feld, Feldart art, std::function<std::string()> name) {
    const std::size_t grenze = laengengrenze(art).value_or(0);
    new Textgrenze(feld, static_cast<int>(grenze), [this, grenze, name = std::move(name)] {
        plattform().melde(laengenMeldung(name(), grenze, umgebung_.zustand.Catalogdatei));
    });
}

Eingabe feldtext(const QLineEdit* feld) { return cp1252text(feld->text()); }

void setzeFeldtext(QLineEdit* feld, const Eingabe& text) {
    const Eingabe bisher = feldtext(feld);
    if (bisher.bytes != text.bytes || bisher.ungueltig != text.ungueltig) feld->setText(qtext(text.bytes));
}

void leereTastenfeld(QLineEdit* tastenfeld) { tastenfeld->setText(qtext(kNichts)); }

#include "platform/qt/qtfensterkern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/qttext.h"

namespace {

QWidget* neuesWidget(Elementart art, QWidget* eltern) {
    switch (art) {
        case Elementart::Knopf: return new QPushButton(eltern);
        case Elementart::Optionsknopf: return new QRadioButton(eltern);
        case Elementart::Kontrollkaestchen: return new QCheckBox(eltern);
        case Elementart::Textfeld: return new QLineEdit(eltern);
        case Elementart::Beschriftung: {
            auto* label = new QLabel(eltern);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case Elementart::Rahmen: return new QGroupBox(eltern);
        case Elementart::Auswahlliste: return new QComboBox(eltern);
        case Elementart::Textblock: {
            auto* label = new QLabel(eltern);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
    }
    return nullptr;
}

Qt::CursorShape qtZeiger(Mauszeiger zeiger) {
    switch (zeiger) {
        case Mauszeiger::Kreuz: return Qt::CrossCursor;
        case Mauszeiger::Textcursor: return Qt::IBeamCursor;
        case Mauszeiger::Standard: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

QtElementkern::QtElementkern(Elementart art, QWidget* eltern) : art_(art), widget_(neuesWidget(art, eltern)) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget_))
        QObject::connect(knopf, &QAbstractButton::clicked, widget_, [this] {
            if (klick_) klick_();
        });
}

void QtElementkern::platziere(const Rechteck& twips) {
    const auto px = Fensterflaeche::px;
    widget_->setGeometry(px(twips.links), px(twips.oben), px(twips.breite), px(twips.hoehe));
}

void QtElementkern::setzeText(std::string_view cp1252) {
    const QString text = qtext(cp1252);
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget_)) knopf->setText(text);
    else if (auto* feld = qobject_cast<QLineEdit*>(widget_)) feld->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget_)) label->setText(text);
    else if (auto* rahmen = qobject_cast<QGroupBox*>(widget_)) rahmen->setTitle(text);
}

std::string QtElementkern::text() const {
    QString text;
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget_)) text = knopf->text();
    else if (auto* feld = qobject_cast<QLineEdit*>(widget_)) text = feld->text();
    else if (auto* label = qobject_cast<QLabel*>(widget_)) text = label->text();
    else if (auto* rahmen = qobject_cast<QGroupBox*>(widget_)) text = rahmen->title();
    return cp1252text(text).bytes;
}

void QtElementkern::setzeTipp(std::string_view cp1252) { widget_->setToolTip(qtext(cp1252)); }

std::string QtElementkern::tipp() const { return cp1252text(widget_->toolTip()).bytes; }

void QtElementkern::setzeGewaehlt(bool gewaehlt) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget_)) knopf->setChecked(gewaehlt);
}

bool QtElementkern::gewaehlt() const {
    const auto* knopf = qobject_cast<QAbstractButton*>(widget_);
    return knopf && knopf->isChecked();
}

void QtElementkern::setzeAktiv(bool aktiv) { widget_->setEnabled(aktiv); }

bool QtElementkern::aktiv() const { return widget_->isEnabled(); }

void QtElementkern::setzeZeiger(Mauszeiger zeiger) { widget_->setCursor(qtZeiger(zeiger)); }

void QtElementkern::fokussiere() { widget_->setFocus(Qt::OtherFocusReason); }

void QtElementkern::klicke() {
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget_)) knopf->click();
}

void QtElementkern::beiKlick(std::function<void()> handlung) { klick_ = std::move(handlung); }

void QtElementkern::setzeSchrift(std::string_view familie, double punkte, bool fett) {
    widget_->setFont(Fensterflaeche::windowsSchrift(qtext(familie), punkte, fett));
}

QtFensterkern::QtFensterkern(Fenster& fenster)
    : flaeche_(new Fensterflaeche(fenster.art(), &fenster, true)), eigeneFlaeche_(true) {
    flaeche_->beimAbbau([this] { flaeche_ = nullptr; });
}

QtFensterkern::QtFensterkern(Fensterflaeche& flaeche) : flaeche_(&flaeche), eigeneFlaeche_(false) {
    flaeche_->beimAbbau([this] { flaeche_ = nullptr; });
}

QtFensterkern::~QtFensterkern() {
    elemente_.clear();
    // A window destroyed by its owner before it was closed takes its widget along.
    if (!flaeche_) return;
    flaeche_->beimAbbau({});
    if (eigeneFlaeche_) {
        flaeche_->vergissFenster();
        delete flaeche_;
    }
}

Elementkern& QtFensterkern::neuesElement(Elementart art, Elementkern* rahmen) {
    QWidget* eltern = rahmen ? qtKern(*rahmen).widget() : flaeche_;
    elemente_.push_back(neuesQtElement(art, eltern));
    return *elemente_.back();
}

void QtFensterkern::setzeTitel(std::string_view cp1252) { flaeche_->setWindowTitle(qtext(cp1252)); }

std::string QtFensterkern::titel() const {
    // Without the place of Qt's mark of unsaved changes.
    QString titel = flaeche_->windowTitle();
    titel.remove(QStringLiteral("[*]"));
    return cp1252text(titel).bytes;
}

void QtFensterkern::setzeClientgroesse(int breite, int hoehe) {
    flaeche_->resize(Fensterflaeche::px(breite), Fensterflaeche::px(hoehe));
}

void QtFensterkern::setzeStandardknopf(Elementkern& knopf) {
    flaeche_->setzeStandardknopf(qobject_cast<QPushButton*>(qtKern(knopf).widget()));
}

void QtFensterkern::setzeAbbruchknopf(Elementkern& knopf) {
    flaeche_->setzeAbbruchknopf(qobject_cast<QPushButton*>(qtKern(knopf).widget()));
}

void QtFensterkern::setzeTabfolge(const std::vector<Elementkern*>& folge) {
    for (std::size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(qtKern(*folge[i - 1]).widget(), qtKern(*folge[i]).widget());
    if (!folge.empty()) qtKern(*folge.front()).widget()->setFocus();
}

void QtFensterkern::zeige() { flaeche_->show(); }

void QtFensterkern::schliesse() { flaeche_->close(); }

bool QtFensterkern::sichtbar() const { return flaeche_->isVisible(); }

void QtFensterkern::nimmEingaben(std::function<void(const Tastendruck&)> taste,
                                 std::function<void(const Mausereignis&)> maus) {
    for (auto& element : elemente_) {
        element->widget()->setFocusPolicy(Qt::NoFocus);
        element->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    flaeche_->nimmEingaben(std::move(taste), std::move(maus));
}

void QtFensterkern::setzeZeiger(Mauszeiger zeiger) { flaeche_->setCursor(qtZeiger(zeiger)); }

QWidget& qtFlaeche(const Fenster& fenster) { return static_cast<QtFensterkern&>(fenster.kern()).flaeche(); }

QtElementkern& qtKern(Elementkern& element) { return dynamic_cast<QtElementkern&>(element); }

QWidget* qtElement(const Steuerelement& element) { return qtKern(element.kern()).widget(); }

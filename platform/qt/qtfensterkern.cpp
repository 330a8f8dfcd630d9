/*
 * Puts the platform's window and control kerns on Qt widgets. A QtFensterkern either makes and
 * owns its own Fensterflaeche or wraps one it is given. It owns the kerns of its controls and menu
 * entries, and parents each control's widget to a frame, the client area or the surface. The first
 * menu entry moves the controls placed so far onto a client area below a new menu bar. The
 * surface's teardown callback nulls flaeche_, so the destructor can tell whether Qt already
 * destroyed the widget.
 */
#include "platform/qt/qtfensterkern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/pfadlabel.h"
#include "platform/qt/qtmenue.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtzeitgeber.h"

namespace {

// Makes the bare widget for the generic kern. Labels get plain-text format, so text set later is
// never read as rich text. Zeichenflaeche and Tabelle yield null here, because neuesQtElement
// sends those kinds to kerns that make their own widgets.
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
        case Elementart::Pfadanzeige: return new Pfadlabel(eltern);
        // The same label as Beschriftung; the cutting happens in kuerze, which keeps the whole
        // text aside.
        case Elementart::GekuerzteBeschriftung: {
            auto* label = new QLabel(eltern);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case Elementart::Zeichenflaeche:
        case Elementart::Tabelle: break;  // made by their kerns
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

// Any shape without a case of its own, Standard included, falls back to the arrow.
Qt::CursorShape qtZeiger(Mauszeiger zeiger) {
    switch (zeiger) {
        case Mauszeiger::Kreuz: return Qt::CrossCursor;
        case Mauszeiger::Textcursor: return Qt::IBeamCursor;
        case Mauszeiger::Verboten: return Qt::ForbiddenCursor;
        case Mauszeiger::Standard: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

QtElementkern::QtElementkern(Elementart art, QWidget* eltern) : QtElementkern(neuesWidget(art, eltern), art) {}

// Any button, whether push, radio or check box, forwards clicked to the handler set by beiKlick.
// With widget_ as the connection's context, Qt drops the connection along with the widget.
QtElementkern::QtElementkern(QWidget* widget, Elementart art) : art_(art), widget_(widget) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget_))
        QObject::connect(knopf, &QAbstractButton::clicked, widget_, [this] {
            if (klick_) klick_();
        });
}

// A cut label is cut again after moving, since how much of its text fits depends on the new width.
void QtElementkern::platziere(const Rechteck& twips) {
    const auto px = Fensterflaeche::px;
    widget_->setGeometry(px(twips.links), px(twips.oben), px(twips.breite), px(twips.hoehe));
    if (art_ == Elementart::GekuerzteBeschriftung) kuerze();
}

// The static_cast holds because only GekuerzteBeschriftung calls this, and neuesWidget makes that
// kind a QLabel. The whole text is elided at its end to the label's current width.
void QtElementkern::kuerze() {
    auto* label = static_cast<QLabel*>(widget_);
    label->setText(label->fontMetrics().elidedText(ganzerText_, Qt::ElideRight, label->width()));
}

// The order of the tests matters: Pfadlabel and the cut label come before the general QLabel
// branch so they keep their own handling. A cut label stores the whole text, shows it as its
// tooltip and displays only the part that fits. A widget of none of these kinds keeps its text
// unchanged.
void QtElementkern::setzeText(std::string_view cp1252) {
    const QString text = qtext(cp1252);
    if (auto* pfad = dynamic_cast<Pfadlabel*>(widget_)) pfad->setzePfad(text);
    else if (art_ == Elementart::GekuerzteBeschriftung) {
        ganzerText_ = text;
        widget_->setToolTip(text);
        kuerze();
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(widget_)) knopf->setText(text);
    else if (auto* feld = qobject_cast<QLineEdit*>(widget_)) feld->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget_)) label->setText(text);
    else if (auto* rahmen = qobject_cast<QGroupBox*>(widget_)) rahmen->setTitle(text);
}

// Mirrors setzeText's order, so a cut label answers with its whole text rather than the shortened
// one on screen. For any other widget an empty QString is converted.
std::string QtElementkern::text() const {
    QString text;
    if (const auto* pfad = dynamic_cast<const Pfadlabel*>(widget_)) text = pfad->pfad();
    else if (art_ == Elementart::GekuerzteBeschriftung) text = ganzerText_;
    else if (auto* knopf = qobject_cast<QAbstractButton*>(widget_)) text = knopf->text();
    else if (auto* feld = qobject_cast<QLineEdit*>(widget_)) text = feld->text();
    else if (auto* label = qobject_cast<QLabel*>(widget_)) text = label->text();
    else if (auto* rahmen = qobject_cast<QGroupBox*>(widget_)) text = rahmen->title();
    return cp1252text(text).bytes;
}

void QtElementkern::setzeTipp(std::string_view cp1252) { widget_->setToolTip(qtext(cp1252)); }

std::string QtElementkern::tipp() const { return cp1252text(widget_->toolTip()).bytes; }

// Only buttons take a checked state; Qt ignores setChecked on a button that is not checkable, such
// as a plain push button.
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

// click() emits clicked, so an enabled button runs the beiKlick handler just as for a user's
// click; non-buttons ignore the call.
void QtElementkern::klicke() {
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget_)) knopf->click();
}

void QtElementkern::beiKlick(std::function<void()> handlung) { klick_ = std::move(handlung); }

void QtElementkern::setzeSchrift(std::string_view familie, double punkte, bool fett) {
    widget_->setFont(Fensterflaeche::windowsSchrift(qtext(familie), punkte, fett));
}

QtFensterkern::QtFensterkern(Fenster& fenster)
    : flaeche_(new Fensterflaeche(fenster.art(), &fenster, true)), eigeneFlaeche_(true) {
    // Nulls flaeche_ when Qt destroys the surface, so the destructor does not touch or delete it
    // again.
    flaeche_->beimAbbau([this] { flaeche_ = nullptr; });
}

QtFensterkern::QtFensterkern(Fensterflaeche& flaeche) : flaeche_(&flaeche), eigeneFlaeche_(false) {
    flaeche_->beimAbbau([this] { flaeche_ = nullptr; });
}

QtFensterkern::~QtFensterkern() {
    // Control and menu kerns go first, while their widgets still exist; the widgets themselves
    // belong to their parents.
    elemente_.clear();
    menues_.clear();
    // A window destroyed by its owner before it was closed takes its widget along.
    if (!flaeche_) return;
    // Clearing the callback before the delete keeps the surface from writing into this kern as it
    // is destroyed; only a surface this kern made is deleted.
    flaeche_->beimAbbau({});
    if (eigeneFlaeche_) {
        flaeche_->vergissFenster();
        delete flaeche_;
    }
}

// A control goes into its frame when one is given, else into the client area once a menu bar
// exists, else straight onto the surface. The returned reference stays valid as elemente_ grows,
// since only the unique_ptr moves.
Elementkern& QtFensterkern::neuesElement(Elementart art, Elementkern* rahmen) {
    QWidget* eltern = rahmen ? qtKern(*rahmen).widget() : klient_ ? klient_ : flaeche_;
    elemente_.push_back(neuesQtElement(art, eltern));
    return *elemente_.back();
}

void QtFensterkern::setzeTitel(std::string_view cp1252) { flaeche_->setWindowTitle(qtext(cp1252)); }

std::string QtFensterkern::titel() const {
    // Without the place of Qt's mark of unsaved changes.
    QString titel = flaeche_->windowTitle();
    // Example: a title "Bericht[*]" reads back as "Bericht".
    titel.remove(QStringLiteral("[*]"));
    return cp1252text(titel).bytes;
}

void QtFensterkern::setzeClientgroesse(int breite, int hoehe) {
    // With a menu bar, the client area gets the fixed size and the layout sizes the window to it
    // plus the bar; without one, the surface itself takes the size.
    if (klient_)
        klient_->setFixedSize(Fensterflaeche::px(breite), Fensterflaeche::px(hoehe));
    else
        flaeche_->resize(Fensterflaeche::px(breite), Fensterflaeche::px(hoehe));
}

void QtFensterkern::setzeStandardknopf(Elementkern& knopf) {
    flaeche_->setzeStandardknopf(qobject_cast<QPushButton*>(qtKern(knopf).widget()));
}

void QtFensterkern::setzeAbbruchknopf(Elementkern& knopf) {
    flaeche_->setzeAbbruchknopf(qobject_cast<QPushButton*>(qtKern(knopf).widget()));
}

void QtFensterkern::setzeTabfolge(const std::vector<Elementkern*>& folge) {
    // Links each neighbouring pair, e.g. [a, b, c] puts a before b and b before c, then focuses
    // the first; an empty list changes nothing.
    for (std::size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(qtKern(*folge[i - 1]).widget(), qtKern(*folge[i]).widget());
    if (!folge.empty()) qtKern(*folge.front()).widget()->setFocus();
}

void QtFensterkern::zeige() { flaeche_->show(); }

void QtFensterkern::schliesse() { flaeche_->close(); }

bool QtFensterkern::sichtbar() const { return flaeche_->isVisible(); }

Menuekern& QtFensterkern::neuerMenueeintrag(Menueart art, Menuekern* menue, Tastenkuerzel kuerzel) {
    // The bar is set up on the first entry. A Menue becomes a top-level menu whose own action is
    // the entry. An item with a parent goes into that parent's menu, which must be a Menue entry
    // because its action's menu() is used. An item without a parent sits on the bar itself.
    if (!leiste_) richteMenueleisteEin();
    QAction* aktion = art == Menueart::Menue ? leiste_->addMenu(QString())->menuAction()
                      : menue                ? static_cast<QtMenuekern*>(menue)->aktion()->menu()->addAction(QString())
                                             : leiste_->addAction(QString());
    // kuerzel.strg holds an upper-case letter or zero; its offset from 'A' picks the Qt key, e.g.
    // 'S' gives Key_S and so Ctrl+S.
    if (kuerzel.strg) aktion->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + kuerzel.strg - 'A')));
    menues_.push_back(std::make_unique<QtMenuekern>(aktion));
    return *menues_.back();
}

void QtFensterkern::richteMenueleisteEin() {
    // The bar above a client area of the window's size; the controls made
    // so far move onto it, at their places.
    leiste_ = new QMenuBar(flaeche_);
    klient_ = new QWidget(flaeche_);
    // The client area starts at the surface's current size, so controls already placed keep their
    // room.
    klient_->setFixedSize(flaeche_->size());
    // Only controls sitting directly on the surface move; controls in frames stay with their
    // frame. show() is needed because setParent leaves a widget hidden.
    for (const auto& element : elemente_)
        if (element->widget()->parentWidget() == flaeche_) {
            element->widget()->setParent(klient_);
            element->widget()->show();
        }
    auto* anordnung = new QVBoxLayout(flaeche_);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setMenuBar(leiste_);
    anordnung->addWidget(klient_);
    // The fixed-size constraint makes the window follow the client area's fixed size plus the bar,
    // which setzeClientgroesse relies on.
    anordnung->setSizeConstraint(QLayout::SetFixedSize);
}

// Pixels times 15, the factor clientgroesse uses too: a 16 px font height gives 240.
int QtFensterkern::zeilenhoehe() const { return flaeche_->fontMetrics().height() * 15; }

void QtFensterkern::fokussiereNachfolger(Elementkern& element) {
    // The element takes focus first, so the surface's move to the next control starts from it.
    qtKern(element).widget()->setFocus(Qt::OtherFocusReason);
    flaeche_->fokussiereNachfolger();
}

void QtFensterkern::nimmEingaben(std::function<void(const Tastendruck&)> taste,
                                 std::function<void(const Mausereignis&)> maus) {
    // Controls stop taking focus and let the mouse pass through, so keys and clicks reach the
    // surface's handlers instead.
    for (auto& element : elemente_) {
        element->widget()->setFocusPolicy(Qt::NoFocus);
        element->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    flaeche_->nimmEingaben(std::move(taste), std::move(maus));
}

void QtFensterkern::setzeZeiger(Mauszeiger zeiger) { flaeche_->setCursor(qtZeiger(zeiger)); }

QWidget& qtFlaeche(const Fenster& fenster) { return static_cast<QtFensterkern&>(fenster.kern()).flaeche(); }

// A kern of another type throws std::bad_cast.
QtElementkern& qtKern(Elementkern& element) { return dynamic_cast<QtElementkern&>(element); }

QWidget* qtElement(const Steuerelement& element) { return qtKern(element.kern()).widget(); }
// Measures the whole surface, including a menu bar once there is one; e.g. 400 by 300 px gives
// 6000 by 4500.
Rechteck QtFensterkern::clientgroesse() const { return {0, 0, flaeche_->width() * 15, flaeche_->height() * 15}; }

void QtFensterkern::setzeMindestgroesse(int breite, int hoehe) {
    flaeche_->setMinimumSize(Fensterflaeche::px(breite), Fensterflaeche::px(hoehe));
}

void QtFensterkern::beiGroesse(std::function<void()> handlung) { flaeche_->beiGroesse(std::move(handlung)); }

void QtFensterkern::beiTaste(Fenstertaste taste, std::function<void()> handlung) {
    switch (taste) {
        case Fenstertaste::Entf: flaeche_->beiTaste(Qt::Key_Delete, std::move(handlung)); break;
    }
}

std::unique_ptr<Zeitgeber> QtFensterkern::neuerZeitgeber(std::function<void()> handlung) {
    return std::make_unique<QtZeitgeber>(std::move(handlung));
}

std::unique_ptr<Dateiwache> QtFensterkern::neueDateiwache(std::function<void(bool datei)> geaendert) {
    return std::make_unique<QtDateiwache>(std::move(geaendert));
}

Nebenlauf& QtFensterkern::nebenlauf() {
    // Made on first use and bound to the surface; every later call returns the same object.
    if (!lauf_) lauf_ = std::make_unique<Fadenlauf>(*flaeche_);
    return *lauf_;
}

/*
 * Backs the platform's drawing surface with a Qt widget. QtZeichenwidget turns Qt's paint,
 * mouse-press, arrow-key, tooltip, resize and font or screen events into calls of the callbacks
 * the kern installs, and skips any callback left empty. QtMaler wraps the QPainter of one
 * paintEvent, so the drawing callback paints rectangles, polygons and text in the widget's palette
 * and font. QtZeichenflaechenkern measures text in that font at a given pixel size and passes its
 * setters on to the widget.
 */
#include "platform/qt/qtzeichenflaeche.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "platform/qt/qttext.h"

namespace {

// QColor's alpha defaults to 255, so every colour is fully opaque.
QColor qtFarbe(Farbe farbe) { return QColor(farbe.rot, farbe.gruen, farbe.blau); }

// Fields map one to one, with no unit conversion, so callers give widget coordinates.
QRectF qtRechteck(const Flaeche& f) { return QRectF(f.links, f.oben, f.breite, f.hoehe); }

// Keeps the widget's family and style and sets only the size, so pixel 12 gives a 12-pixel font
// whatever point size the widget uses.
QFont schrift(const QWidget& widget, int pixel) {
    QFont f = widget.font();
    f.setPixelSize(pixel);
    return f;
}

// Holds references to one paintEvent's painter and widget, so it lives only for that drawing
// callback.
class QtMaler : public Maler {
public:
    QtMaler(QPainter& maler, const QWidget& widget) : maler_(maler), widget_(widget) {}

    Farbe systemfarbe(Systemfarbe farbe) const override {
        // Text is only a fallback; each listed value sets its own role.
        QPalette::ColorRole rolle = QPalette::Text;
        switch (farbe) {
            case Systemfarbe::Schatten: rolle = QPalette::Mid; break;
            case Systemfarbe::Knopf: rolle = QPalette::Button; break;
            case Systemfarbe::Markierung: rolle = QPalette::Highlight; break;
            case Systemfarbe::Text: rolle = QPalette::Text; break;
        }
        const QColor c = widget_.palette().color(rolle);
        // The palette colour's alpha is dropped.
        return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
    }

    void rechteck(const Flaeche& flaeche, double rundung, const std::optional<Linie>& rand,
                  const std::optional<Farbe>& fuellung) override {
        // Pen and brush stay set on the painter after the call; only vieleck restores them.
        if (rand)
            maler_.setPen(QPen(qtFarbe(rand->farbe), rand->breite, rand->punktiert ? Qt::DotLine : Qt::SolidLine));
        else
            maler_.setPen(Qt::NoPen);
        if (fuellung)
            maler_.setBrush(qtFarbe(*fuellung));
        else
            maler_.setBrush(Qt::NoBrush);
        // One radius for x and y in the rectangle's units; 0 or less gives square corners.
        if (rundung > 0)
            maler_.drawRoundedRect(qtRechteck(flaeche), rundung, rundung);
        else
            maler_.drawRect(qtRechteck(flaeche));
    }

    void vieleck(const std::vector<Punkt>& ecken, Farbe fuellung) override {
        // With no corners nothing is drawn; one corner gives a path with no area.
        if (ecken.empty()) return;
        QPainterPath pfad;
        pfad.moveTo(ecken.front().x, ecken.front().y);
        for (std::size_t i = 1; i < ecken.size(); ++i) pfad.lineTo(ecken[i].x, ecken[i].y);
        // Joins the last corner back to the first, so callers need not repeat it.
        pfad.closeSubpath();
        // save and restore leave the caller's pen and brush as they were.
        maler_.save();
        maler_.setBrush(qtFarbe(fuellung));
        maler_.setPen(Qt::NoPen);
        maler_.drawPath(pfad);
        maler_.restore();
    }

    void text(const Flaeche& platz, Textausrichtung ausrichtung, std::string_view cp1252, int pixel,
              Farbe farbe) override {
        maler_.setPen(qtFarbe(farbe));
        // The font is built anew on each call, so a font change of the widget shows at the next
        // paint.
        maler_.setFont(schrift(widget_, pixel));
        // Mitte centres both ways; any other alignment draws at the left edge, centred vertically.
        maler_.drawText(qtRechteck(platz),
                        ausrichtung == Textausrichtung::Mitte ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                        qtext(cp1252));
    }

private:
    QPainter& maler_;
    const QWidget& widget_;
};

}  // namespace

QtZeichenwidget::QtZeichenwidget(QWidget* eltern) : QWidget(eltern) {
    // Without focus the widget gets no keys until setzeFokussierbar(true).
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void QtZeichenwidget::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    QtMaler qtMaler(maler, *this);
    // Without a drawing callback the widget paints nothing of its own.
    if (zeichnen) zeichnen(qtMaler);
}

void QtZeichenwidget::mousePressEvent(QMouseEvent* ereignis) {
    // Any button reports only its position; QWidget still handles the event afterwards.
    if (maus) maus({ereignis->position().x(), ereignis->position().y()});
    QWidget::mousePressEvent(ereignis);
}

void QtZeichenwidget::keyPressEvent(QKeyEvent* ereignis) {
    std::optional<Pfeiltaste> taste;
    switch (ereignis->key()) {
        case Qt::Key_Left: taste = Pfeiltaste::Links; break;
        case Qt::Key_Right: taste = Pfeiltaste::Rechts; break;
        case Qt::Key_Up: taste = Pfeiltaste::Hoch; break;
        case Qt::Key_Down: taste = Pfeiltaste::Runter; break;
        default: break;
    }
    // Only bare arrows with a handler are consumed: a keypad arrow carries Qt::KeypadModifier and
    // falls through to QWidget, which ignores the event, so it goes on to the parent.
    if (taste && pfeil && ereignis->modifiers() == Qt::NoModifier) {
        pfeil(*taste);
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

bool QtZeichenwidget::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const std::optional<Flaechentipp> t = tipp ? tipp({double(hilfe->pos().x()), double(hilfe->pos().y())})
                                                   : std::nullopt;
        if (t)
            QToolTip::showText(hilfe->globalPos(), qtext(t->text), this, qtRechteck(t->bereich).toRect());
        else
            QToolTip::hideText();
        // Handled in both branches, so QWidget's own tooltip never shows.
        return true;
    }
    return QWidget::event(ereignis);
}

void QtZeichenwidget::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // Runs after the base handler; breite() and hoehe() already give the new size.
    if (groesse) groesse();
}

void QtZeichenwidget::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // Font and screen changes alter text metrics and the pixel ratio, so they report like a
    // resize.
    if ((ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::ScreenChangeInternal) && groesse)
        groesse();
}

QtZeichenflaechenkern::QtZeichenflaechenkern(QWidget* eltern)
    : QtElementkern(new QtZeichenwidget(eltern), Elementart::Zeichenflaeche) {}

std::unique_ptr<QtElementkern> neueQtZeichenflaeche(QWidget* eltern) {
    return std::make_unique<QtZeichenflaechenkern>(eltern);
}

double QtZeichenflaechenkern::textbreite(std::string_view cp1252, int pixel) const {
    // Measures at the same pixel size that text() draws with, so a width of 12-pixel text fits
    // what is painted at 12.
    return QFontMetricsF(schrift(flaeche(), pixel)).horizontalAdvance(qtext(cp1252));
}

Schriftmass QtZeichenflaechenkern::schriftmass(int pixel) const {
    const QFontMetricsF mass(schrift(flaeche(), pixel));
    // Both values are fractional pixels, in the widget's font at that size.
    return {mass.height(), mass.averageCharWidth()};
}

void QtZeichenflaechenkern::setzeFokussierbar(bool fokussierbar) {
    // StrongFocus takes focus by Tab and by click, which the arrow keys need.
    flaeche().setFocusPolicy(fokussierbar ? Qt::StrongFocus : Qt::NoFocus);
}

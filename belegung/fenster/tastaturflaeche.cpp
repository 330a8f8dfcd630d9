#include "belegung/fenster/tastaturflaeche.h"


#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "spiel/spieltasten.h"

#include "belegung/tastaturbild.h"
#include "belegung/tastenaufschrift.h"
#include "platform/qt/qttext.h"

namespace {

constexpr double kRand = 0.25;  // around the picture, in key widths
constexpr double kGesamtbreite = kBildbreite + 2 * kRand;
constexpr double kGesamthoehe = kBildhoehe + 2 * kRand;
// No label is set smaller than this many pixels of the screen; at twice the
// scale that is half as many of the widget's pixels.
constexpr double kLesbar = 9;
// The small first line (the keypad's "KP") beside the main line.
constexpr double kVorsatzAnteil = 0.75;
// How large labels are set where the key has room: a share of the key width.
constexpr double kSchriftAnteil = 0.36;

QFont schrift(const QFont& basis, int pixel) {
    QFont f = basis;
    f.setPixelSize(pixel);
    return f;
}

// An arrow is as long as this share of its line's size.
double pfeillaenge(int pixel) { return pixel * 0.8; }

struct Aufschriftmasse {
    int vorsatzPixel = 0;
    double vorsatzBreite = 0, vorsatzHoehe = 0;
    double breite = 0, hoehe = 0;  // the main line: text and arrow
};

Aufschriftmasse masse(const Tastenaufschrift& a, const QFont& basis, int pixel, int kleinste) {
    Aufschriftmasse m;
    const QFontMetricsF haupt(schrift(basis, pixel));
    m.breite = a.text.empty() ? 0 : haupt.horizontalAdvance(qtext(a.text));
    if (a.pfeil) m.breite += pfeillaenge(pixel) + (a.text.empty() ? 0 : haupt.averageCharWidth() * 0.4);
    m.hoehe = haupt.height();
    if (!a.vorsatz.empty()) {
        m.vorsatzPixel = std::max(kleinste, static_cast<int>(std::lround(pixel * kVorsatzAnteil)));
        const QFontMetricsF vorsatz(schrift(basis, m.vorsatzPixel));
        m.vorsatzBreite = vorsatz.horizontalAdvance(qtext(a.vorsatz));
        m.vorsatzHoehe = vorsatz.height();
    }
    return m;
}

// The room for the label inside a key.
QRectF innen(const QRectF& feld) { return feld.adjusted(2, 1, -2, -1); }

// A filled arrow in a square, pointing in the direction.
void zeichnePfeil(QPainter& maler, const QRectF& quadrat, Richtung richtung) {
    const double a = quadrat.width();
    QPainterPath pfeil;  // pointing up, then turned
    pfeil.moveTo(a / 2, 0);
    pfeil.lineTo(a, a * 0.5);
    pfeil.lineTo(a * 0.66, a * 0.5);
    pfeil.lineTo(a * 0.66, a);
    pfeil.lineTo(a * 0.34, a);
    pfeil.lineTo(a * 0.34, a * 0.5);
    pfeil.lineTo(0, a * 0.5);
    pfeil.closeSubpath();
    const double winkel = richtung == Richtung::Hoch     ? 0
                          : richtung == Richtung::Rechts ? 90
                          : richtung == Richtung::Runter ? 180
                                                         : 270;
    QTransform drehung;
    drehung.translate(quadrat.center().x(), quadrat.center().y());
    drehung.rotate(winkel);
    drehung.translate(-a / 2, -a / 2);
    maler.save();
    maler.setBrush(maler.pen().color());
    maler.setPen(Qt::NoPen);
    maler.drawPath(drehung.map(pfeil));
    maler.restore();
}

}  // namespace

Tastaturflaeche::Tastaturflaeche(QWidget* eltern) : QWidget(eltern) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    QSizePolicy art(QSizePolicy::Expanding, QSizePolicy::Preferred);
    art.setHeightForWidth(true);
    setSizePolicy(art);
    setzeNamen(0);
}

void Tastaturflaeche::setzeNamen(std::int16_t tastatur, const Tastensymbole& symbole) {
    art_ = spielartAus(tastatur);
    namen_.clear();
    for (const Tastenfeld& feld : Tastaturfelder()) namen_.push_back(Feldname(tastatur, feld, symbole));
    kleinsteEinheit_.reset();
    berechneSchriften();
    updateGeometry();
    update();
}

void Tastaturflaeche::setzeStand(const Belegungsstand* stand) {
    stand_ = stand;
    update();
}

void Tastaturflaeche::waehle(const std::string& taste) {
    gewaehlt_ = Spieltaste(art_, taste);
    // The focus follows a key chosen elsewhere when the picture has it.
    if (!gewaehlt(fokus_))
        for (std::size_t i = 0; i < namen_.size(); ++i)
            if (gewaehlt(i)) {
                fokus_ = i;
                break;
            }
    update();
}

Tastenzustand Tastaturflaeche::zustand(std::size_t feld) const {
    if (!namen_[feld]) return Tastenzustand::OhneName;
    return stand_ ? stand_->zustand(*namen_[feld]) : Tastenzustand::Frei;
}

bool Tastaturflaeche::gewaehlt(std::size_t feld) const {
    return gewaehlt_ && namen_[feld] && Spieltaste(art_, *namen_[feld]) == gewaehlt_;
}

QColor Tastaturflaeche::farbe(Tastenzustand zustand) {
    switch (zustand) {
        case Tastenzustand::OhneName: return QColor(0x9a, 0x9a, 0x9a);
        case Tastenzustand::Frei: return QColor(0xfa, 0xfa, 0xfa);
        case Tastenzustand::Spiel: return QColor(0x9c, 0xc3, 0xf0);
        case Tastenzustand::Programm: return QColor(0x8f, 0xd6, 0x8a);
        case Tastenzustand::Mehrfach: return QColor(0xf2, 0x9a, 0x4e);
    }
    return {};
}

double Tastaturflaeche::einheit() const { return std::min(width() / kGesamtbreite, height() / kGesamthoehe); }

QPointF Tastaturflaeche::ursprung() const { return {(width() - kGesamtbreite * einheit()) / 2, 0}; }

int Tastaturflaeche::kleinsteSchrift() const {
    return static_cast<int>(std::ceil(kLesbar / std::max(1.0, devicePixelRatioF())));
}

QSize Tastaturflaeche::sizeHint() const {
    // Somewhat larger than the smallest: the labels have room at their size.
    const double e = std::max({24.0, fontMetrics().height() * 2.3, kleinsteEinheit() * 1.2});
    return {static_cast<int>(std::ceil(kGesamtbreite * e)), static_cast<int>(std::ceil(kGesamthoehe * e))};
}

QSize Tastaturflaeche::minimumSizeHint() const {
    const double e = kleinsteEinheit();
    return {static_cast<int>(std::ceil(kGesamtbreite * e)), static_cast<int>(std::ceil(kGesamthoehe * e))};
}

bool Tastaturflaeche::hasHeightForWidth() const { return true; }

int Tastaturflaeche::heightForWidth(int breite) const {
    return static_cast<int>(std::ceil(breite / kGesamtbreite * kGesamthoehe));
}

QRectF Tastaturflaeche::feldrechteck(std::size_t feld) const { return feldrechteck(feld, einheit(), ursprung()); }

QRectF Tastaturflaeche::feldrechteck(std::size_t feld, double e, QPointF ursprung) const {
    const Tastenfeld& f = Tastaturfelder()[feld];
    const double abstand = std::max(1.0, e * 0.06);
    return QRectF(ursprung.x() + (f.x + kRand) * e + abstand / 2, ursprung.y() + (f.y + kRand) * e + abstand / 2,
                  f.breite * e - abstand, f.hoehe * e - abstand);
}

std::optional<int> Tastaturflaeche::passendeSchrift(std::size_t feld, const QRectF& rechteck, int hoechstens,
                                                    int mindestens) const {
    if (!namen_[feld]) return mindestens;
    const Tastenaufschrift a = aufschrift(*namen_[feld]);
    const QRectF platz = innen(rechteck);
    for (int pixel = hoechstens; pixel >= mindestens; --pixel) {
        const Aufschriftmasse m = masse(a, font(), pixel, kleinsteSchrift());
        if (std::max(m.breite, m.vorsatzBreite) <= platz.width() && m.hoehe + m.vorsatzHoehe <= platz.height())
            return pixel;
    }
    return std::nullopt;
}

double Tastaturflaeche::kleinsteEinheit() const {
    if (kleinsteEinheit_) return *kleinsteEinheit_;
    // The smallest key width, in steps of half a pixel, at which every label
    // fits at the smallest legible size.
    const int kleinste = kleinsteSchrift();
    double e = 8;
    for (bool alle = false; !alle && e < 400; e += 0.5) {
        alle = true;
        for (std::size_t i = 0; i < namen_.size() && alle; ++i)
            alle = passendeSchrift(i, feldrechteck(i, e, {}), kleinste, kleinste).has_value();
        if (alle) break;
    }
    kleinsteEinheit_ = e;
    return e;
}

void Tastaturflaeche::berechneSchriften() {
    // Each label as large as its key allows, up to a share of the key width;
    // never below the smallest legible size.
    const int kleinste = kleinsteSchrift();
    const int hoechstens = std::max(kleinste, static_cast<int>(std::lround(einheit() * kSchriftAnteil)));
    schriften_.assign(namen_.size(), kleinste);
    for (std::size_t i = 0; i < namen_.size(); ++i)
        schriften_[i] = passendeSchrift(i, feldrechteck(i), hoechstens, kleinste).value_or(kleinste);
}

int Tastaturflaeche::schriftgroesse(std::size_t feld) const { return schriften_[feld]; }

bool Tastaturflaeche::beschriftungPasst(std::size_t feld) const {
    return passendeSchrift(feld, feldrechteck(feld), schriften_[feld], schriften_[feld]).has_value();
}

void Tastaturflaeche::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    berechneSchriften();
}

void Tastaturflaeche::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::ScreenChangeInternal) {
        kleinsteEinheit_.reset();
        berechneSchriften();
        updateGeometry();
    }
}

std::optional<std::size_t> Tastaturflaeche::feldBei(QPointF punkt) const {
    for (std::size_t i = 0; i < namen_.size(); ++i)
        if (feldrechteck(i).contains(punkt)) return i;
    return std::nullopt;
}

void Tastaturflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const double e = einheit();
    const QPalette& palette = this->palette();

    // The mouse's body behind its buttons.
    const QPointF o = ursprung();
    const QRectF koerper(o.x() + (kMauslinks + kRand - 0.15) * e, o.y() + (1.5 + kRand - 0.15) * e,
                         (4.75 + 0.3) * e, (4.75 + 0.3) * e);
    maler.setPen(QPen(palette.color(QPalette::Mid), 1));
    maler.setBrush(palette.color(QPalette::Button));
    maler.drawRoundedRect(koerper, e * 0.6, e * 0.6);

    for (std::size_t i = 0; i < namen_.size(); ++i) {
        const QRectF r = feldrechteck(i);
        const Tastenzustand z = zustand(i);
        const bool markiert = gewaehlt(i);
        maler.setPen(QPen(markiert ? palette.color(QPalette::Highlight) : QColor(0x60, 0x60, 0x60),
                          markiert ? std::max(2.0, e * 0.1) : 1.0));
        maler.setBrush(farbe(z));
        maler.drawRoundedRect(r, e * 0.12, e * 0.12);
        if (hasFocus() && i == fokus_) {
            QPen punkte(palette.color(QPalette::Text), 1, Qt::DotLine);
            maler.setPen(punkte);
            maler.setBrush(Qt::NoBrush);
            maler.drawRoundedRect(r.adjusted(3, 3, -3, -3), e * 0.1, e * 0.1);
        }
        if (namen_[i]) zeichneAufschrift(maler, i);
    }
}

void Tastaturflaeche::zeichneAufschrift(QPainter& maler, std::size_t feld) const {
    // The label stands in the middle of its key: the prefix small above the
    // main line, whose arrow follows its text.
    const Tastenaufschrift a = aufschrift(*namen_[feld]);
    const int pixel = schriften_[feld];
    const Aufschriftmasse m = masse(a, font(), pixel, kleinsteSchrift());
    const QRectF platz = innen(feldrechteck(feld));
    double oben = platz.center().y() - (m.vorsatzHoehe + m.hoehe) / 2;
    maler.setPen(QColor(0x10, 0x10, 0x10));
    if (!a.vorsatz.empty()) {
        maler.setFont(schrift(font(), m.vorsatzPixel));
        maler.drawText(QRectF(platz.left(), oben, platz.width(), m.vorsatzHoehe), Qt::AlignCenter, qtext(a.vorsatz));
        oben += m.vorsatzHoehe;
    }
    const QRectF zeile(platz.center().x() - m.breite / 2, oben, m.breite, m.hoehe);
    maler.setFont(schrift(font(), pixel));
    maler.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, qtext(a.text));
    if (a.pfeil) {
        const double laenge = pfeillaenge(pixel);
        zeichnePfeil(maler, QRectF(zeile.right() - laenge, zeile.center().y() - laenge / 2, laenge, laenge),
                     *a.pfeil);
    }
}

void Tastaturflaeche::fokussiere(std::size_t feld) {
    fokus_ = feld;
    if (namen_[feld]) {
        gewaehlt_ = Spieltaste(art_, *namen_[feld]);
        emit tasteGewaehlt(*namen_[feld]);
    }
    update();
}

void Tastaturflaeche::mousePressEvent(QMouseEvent* ereignis) {
    if (const auto feld = feldBei(ereignis->position())) fokussiere(*feld);
    QWidget::mousePressEvent(ereignis);
}

void Tastaturflaeche::keyPressEvent(QKeyEvent* ereignis) {
    std::optional<Richtung> richtung;
    switch (ereignis->key()) {
        case Qt::Key_Left: richtung = Richtung::Links; break;
        case Qt::Key_Right: richtung = Richtung::Rechts; break;
        case Qt::Key_Up: richtung = Richtung::Hoch; break;
        case Qt::Key_Down: richtung = Richtung::Runter; break;
        default: break;
    }
    if (richtung && ereignis->modifiers() == Qt::NoModifier) {
        fokussiere(Nachbarfeld(fokus_, *richtung));
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

bool Tastaturflaeche::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const auto feld = feldBei(hilfe->pos());
        if (feld && namen_[*feld] && tipptext)
            QToolTip::showText(hilfe->globalPos(), tipptext(*namen_[*feld]), this, feldrechteck(*feld).toRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(ereignis);
}

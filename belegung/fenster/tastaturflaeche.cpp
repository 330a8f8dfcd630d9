#include "belegung/fenster/tastaturflaeche.h"


#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

#include "spiel/spieltasten.h"

#include "belegung/tastaturbild.h"
#include "platform/qttext.h"

namespace {

constexpr double kRand = 0.25;  // around the picture, in key widths

}  // namespace

Tastaturflaeche::Tastaturflaeche(QWidget* eltern) : QWidget(eltern) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setzeNamen(0);
}

void Tastaturflaeche::setzeNamen(std::int16_t tastatur, const Tastensymbole& symbole) {
    art_ = spielartAus(tastatur);
    namen_.clear();
    for (const Tastenfeld& feld : Tastaturfelder()) namen_.push_back(Feldname(tastatur, feld, symbole));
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

double Tastaturflaeche::einheit() const { return std::max(24.0, fontMetrics().height() * 2.3); }

QSize Tastaturflaeche::sizeHint() const {
    const double e = einheit();
    return {static_cast<int>((kBildbreite + 2 * kRand) * e), static_cast<int>((kBildhoehe + 2 * kRand) * e)};
}

QSize Tastaturflaeche::minimumSizeHint() const { return sizeHint(); }

QRectF Tastaturflaeche::feldrechteck(std::size_t feld) const {
    const double e = einheit();
    const Tastenfeld& f = Tastaturfelder()[feld];
    // The picture stands in the middle when the window is wider.
    const double links = std::max(0.0, (width() - (kBildbreite + 2 * kRand) * e) / 2);
    const double abstand = std::max(1.0, e * 0.06);
    return QRectF(links + (f.x + kRand) * e + abstand / 2, (f.y + kRand) * e + abstand / 2, f.breite * e - abstand,
                  f.hoehe * e - abstand);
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
    const double links = std::max(0.0, (width() - (kBildbreite + 2 * kRand) * e) / 2);
    const QRectF koerper(links + (kMauslinks + kRand - 0.15) * e, (1.5 + kRand - 0.15) * e, (4.75 + 0.3) * e,
                         (4.75 + 0.3) * e);
    maler.setPen(QPen(palette.color(QPalette::Mid), 1));
    maler.setBrush(palette.color(QPalette::Button));
    maler.drawRoundedRect(koerper, e * 0.6, e * 0.6);

    QFont schrift = font();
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
        if (!namen_[i]) continue;
        // The name as the game writes it; a long one goes on two lines at its
        // underscore and gets smaller until it fits.
        QString text = qtext(*namen_[i]);
        const int strich = text.indexOf(QLatin1Char('_'));
        if (strich > 0 && r.width() < e * 1.6) text.insert(strich + 1, QLatin1Char('\n'));
        const QRectF innen = r.adjusted(2, 1, -2, -1);
        double groesse = font().pointSizeF();
        schrift.setPointSizeF(groesse);
        while (groesse > 4) {
            schrift.setPointSizeF(groesse);
            const QRect noetig = QFontMetrics(schrift).boundingRect(innen.toRect(), Qt::AlignCenter, text);
            if (noetig.width() <= innen.width() && noetig.height() <= innen.height()) break;
            groesse -= 0.5;
        }
        maler.setFont(schrift);
        maler.setPen(QColor(0x10, 0x10, 0x10));
        maler.drawText(innen, Qt::AlignCenter, text);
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

#include "platform/qt/fensterflaeche.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>

#include "platform/qt/qttastendruck.h"

Qt::WindowFlags Fensterflaeche::flags(const Fensterart& art) {
    Qt::WindowFlags flags = art.dialog ? Qt::Dialog : art.taskleiste ? Qt::Window : Qt::Tool;
    if (art.rahmen == Fensterart::Rahmen::OhneTitel) return flags | Qt::FramelessWindowHint;
    // Only the boxes named here: without the hint the desktop adds all of them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (art.schliessfeld) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (art.minimierfeld) flags |= Qt::WindowMinimizeButtonHint;
    if (art.maximierfeld) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

Fensterflaeche::Fensterflaeche(const Fensterart& art, Fenster* fenster, bool eigenerFenster)
    : QWidget(nullptr, flags(art)), fenster_(fenster), art_(art), eigenerFenster_(eigenerFenster) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowsSchrift(QStringLiteral("MS Sans Serif"), 8.25));
}

Fensterflaeche::~Fensterflaeche() {
    if (abbau_) abbau_();
    if (eigenerFenster_ && fenster_) {
        Fenster* fenster = fenster_;
        fenster_ = nullptr;
        delete fenster;
    }
}

void Fensterflaeche::showEvent(QShowEvent* ereignis) {
    // The window has its design size now; it keeps it where the border is
    // fixed, and opens at its place.
    if (!gezeigt_) {
        gezeigt_ = true;
        if (art_.rahmen != Fensterart::Rahmen::Veraenderbar) setFixedSize(size());
        switch (art_.ort) {
            case Fensterart::Ort::System: break;
            case Fensterart::Ort::Vorgegeben: move(px(art_.links), px(art_.oben)); break;
            case Fensterart::Ort::Bildschirmmitte: platziereInDerMitte(); break;
        }
    }
    QWidget::showEvent(ereignis);
}

void Fensterflaeche::platziereInDerMitte() {
    // The screen of the window the player works in (the start window for the
    // windows it opens), and the frame the window manager gave that window,
    // which this one will get too.
    const QWidget* aktiv = QApplication::activeWindow();
    if (aktiv == this) aktiv = nullptr;
    const QScreen* bildschirm = aktiv ? aktiv->screen() : screen();
    if (!bildschirm) return;
    QMargins rahmen;
    if (aktiv) {
        const QRect aussen = aktiv->frameGeometry(), innen = aktiv->geometry();
        rahmen = {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                  aussen.bottom() - innen.bottom()};
    }
    // Some room to spare on every side: a sizable window's frame may be
    // thicker than the active window's (a handle to resize it), and at a
    // scale above 1 the frame's width is rounded to the program's pixels.
    const int reserve = std::max(1, rahmen.top() / 2);
    const QRect platz =
        bildschirm->availableGeometry().marginsRemoved(rahmen + QMargins(reserve, reserve, reserve, reserve));
    // A sizable window gives up what does not fit on the screen. The place
    // is the client area's (setGeometry): where the frame goes, the desktop
    // knows before the window manager has framed the window only on some systems.
    QRect ziel(QPoint(), art_.rahmen == Fensterart::Rahmen::Veraenderbar
                             ? size().boundedTo(platz.size()).expandedTo(minimumSize())
                             : size());
    ziel.moveCenter(platz.center());
    ziel.moveTopLeft({std::max(ziel.left(), platz.left()), std::max(ziel.top(), platz.top())});
    setGeometry(ziel);
}

void Fensterflaeche::closeEvent(QCloseEvent* ereignis) {
    if (!fenster_ || fenster_->schliessenErbeten())
        ereignis->accept();
    else
        ereignis->ignore();
}

void Fensterflaeche::setzeStandardknopf(QPushButton* knopf) {
    standardknopf_ = knopf;
    knopf->setDefault(true);
}

void Fensterflaeche::keyPressEvent(QKeyEvent* ereignis) {
    const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (enter && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* fokus = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* knopf = fokus ? fokus : standardknopf_.data();
        if (knopf && knopf->isEnabled()) {
            knopf->click();
            return;
        }
    }
    if (ereignis->key() == Qt::Key_Escape && abbruchknopf_ && abbruchknopf_->isEnabled()) {
        abbruchknopf_->click();
        return;
    }
    if (const auto taste = tasten_.find(ereignis->key());
        taste != tasten_.end() && ereignis->modifiers() == Qt::NoModifier) {
        const auto handlung = taste->second;  // it may close the window
        handlung();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void Fensterflaeche::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (groesse_) groesse_();
}

void Fensterflaeche::nimmEingaben(std::function<void(const Tastendruck&)> taste,
                                  std::function<void(const Mausereignis&)> maus) {
    taste_ = std::move(taste);
    maus_ = std::move(maus);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

bool Fensterflaeche::event(QEvent* ereignis) {
    if (!taste_) return QWidget::event(ereignis);
    switch (ereignis->type()) {
        case QEvent::ShortcutOverride:
            // Every key is the window's own, none is a shortcut elsewhere.
            ereignis->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Straight to the window, so that Tab never moves the focus.
            taste_(qtTastendruck(*static_cast<QKeyEvent*>(ereignis)));
            return true;
        case QEvent::MouseButtonRelease:
            maus_(qtMausknopf(static_cast<QMouseEvent*>(ereignis)->button()));
            return true;
        case QEvent::Wheel:
            maus_({0, static_cast<QWheelEvent*>(ereignis)->angleDelta().y()});
            return true;
        default: return QWidget::event(ereignis);
    }
}

int Fensterflaeche::px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QFont Fensterflaeche::windowsSchrift(const QString& familie, double punkte, bool fett) {
    QFont schrift;
    schrift.setFamilies({familie});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    // The Windows fonts that the windows were laid out for are narrower than
    // today's desktop sans-serif faces. Where the named font is missing, its
    // stand-in is set semi-condensed, so that captions fit their controls.
    if (!QFontDatabase::hasFamily(familie)) schrift.setStretch(QFont::SemiCondensed);
    return schrift;
}

#include "platform/fenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>


Qt::WindowFlags Fensterart::flags() const {
    Qt::WindowFlags flags = dialog ? Qt::Dialog : taskleiste ? Qt::Window : Qt::Tool;
    if (rahmen == Rahmen::OhneTitel) return flags | Qt::FramelessWindowHint;
    // Only the boxes named here: without the hint the desktop adds all of them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (schliessfeld) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimierfeld) flags |= Qt::WindowMinimizeButtonHint;
    if (maximierfeld) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

Fenster::Fenster(Plattform& plattform, const Fensterart& art)
    : QWidget(nullptr, art.flags()), plattform_(plattform), art_(art) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowsSchrift(QStringLiteral("MS Sans Serif"), 8.25));
}

void Fenster::showEvent(QShowEvent* ereignis) {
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

void Fenster::platziereInDerMitte() {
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

void Fenster::setzeTitel(std::string_view cp1252) { setWindowTitle(qtext(cp1252)); }

std::string Fenster::titel() const {
    // Without the place of Qt's mark of unsaved changes.
    QString titel = windowTitle();
    titel.remove(QStringLiteral("[*]"));
    return cp1252text(titel).bytes;
}

void Fenster::closeEvent(QCloseEvent* ereignis) {
    if (entladen_) {
        ereignis->accept();
        return;
    }
    if (!entladenErlaubt()) {
        ereignis->ignore();
        return;
    }
    entladen_ = true;
    entladeschritt();
    ereignis->accept();
    emit entladen();
}

void Fenster::setzeStandardknopf(QPushButton* knopf) {
    standardknopf_ = knopf;
    knopf->setDefault(true);
}

void Fenster::keyPressEvent(QKeyEvent* ereignis) {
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
    QWidget::keyPressEvent(ereignis);
}

int Fenster::px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void Fenster::platziere(QWidget* control, int links, int oben, int breite, int hoehe) {
    control->setGeometry(px(links), px(oben), px(breite), px(hoehe));
}

void Fenster::setzeClientgroesse(int breite, int hoehe) { resize(px(breite), px(hoehe)); }

QWidget* Fenster::clientflaecheUnter(QMenuBar* menueleiste, int breite, int hoehe) {
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(px(breite), px(hoehe));
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setMenuBar(menueleiste);
    anordnung->addWidget(flaeche);
    anordnung->setSizeConstraint(QLayout::SetFixedSize);
    return flaeche;
}

void Fenster::setzeTabfolge(std::initializer_list<QWidget*> reihenfolge) {
    for (auto vorher = reihenfolge.begin(), control = vorher + 1; control < reihenfolge.end(); ++vorher, ++control)
        setTabOrder(*vorher, *control);
    if (reihenfolge.size() != 0) (*reihenfolge.begin())->setFocus();
}

void Fenster::setzeZeiger(Qt::CursorShape zeiger, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->setCursor(zeiger);
}

QFont Fenster::windowsSchrift(const QString& familie, double punkte, bool fett) {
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

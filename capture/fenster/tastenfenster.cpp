#include "capture/fenster/tastenfenster.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "capture/bindkonflikt.h"
#include "capture/fenster/tastenereignis.h"
#include "fensterumgebung/umgebung.h"

Tastenfenster::Tastenfenster(Umgebung& umgebung, Spielart art)
    : Qtfenster(umgebung.plattform, {.minimierfeld = false,
                                   .maximierfeld = false,
                                   .taskleiste = false,
                                   .dialog = true,
                                   .ort = Fensterart::Ort::Bildschirmmitte}),
      umgebung_(umgebung),
      schritte_(umgebung.zustand, umgebung.plattform, art) {
    setObjectName(art == Spielart::OriginalEnglisch ? QStringLiteral("taste_eng") : QStringLiteral("taste_ger"));
    setWindowTitle(QStringLiteral("Tasteneingabe"));
    setzeClientgroesse(6495, 720);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);

    Label1 = new QLabel(QStringLiteral("Bitte dr\u00FCcken sie nun die zu belegende Taste! Um die Maustasten zu "
                                       "belegen, klicken sie mit der entsprechenden Taste auf dieses Fenster."),
                        this);
    platziere(Label1, 105, 105, 6315, 645);
    Label1->setFont(windowsSchrift(QStringLiteral("MS Sans Serif"), 9.75));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setCursor(Qt::CrossCursor);
    Label1->setEnabled(false);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    setFocus();

    Sprache();
    schritte_.laden();
}

void Tastenfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Label1->setText(qtext(c[kZeileFanghinweis]));
    setzeTitel(c[kZeileFangtitel]);
}

bool Tastenfenster::event(QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::ShortcutOverride:
            // Every key is the window's own, none is a shortcut elsewhere.
            ereignis->accept();
            return true;
        case QEvent::KeyPress:
            // Straight to the key steps, so that Tab never moves the focus.
            keyPressEvent(static_cast<QKeyEvent*>(ereignis));
            return true;
        default:
            return Qtfenster::event(ereignis);
    }
}

// Key down, then key press: Enter is named at key down, Tab at key press. A
// held key repeats its key down and key press, as on Windows, so Enter held
// from the key button into this window is named at its first repeat.
void Tastenfenster::keyPressEvent(QKeyEvent* ereignis) {
    entladeWenn(schritte_.tasteRunter(fangtaste(*ereignis), entertaste(*ereignis),
                                      ereignis->text() == QStringLiteral("\r")) ||
                schritte_.zeichen(zeichencode(*ereignis)));
}

// The desktop sends a release before each repeated key down; Windows does not.
void Tastenfenster::keyReleaseEvent(QKeyEvent* ereignis) {
    if (ereignis->isAutoRepeat()) return;
    const Fangtaste taste = fangtaste(*ereignis);
    entladeWenn(schritte_.tasteHoch(taste, loslassmaske(taste.code, modifikatormaske(ereignis->modifiers()))));
}

void Tastenfenster::mouseReleaseEvent(QMouseEvent* ereignis) {
    entladeWenn(schritte_.mausHoch(mausknopf(ereignis->button())));
}

void Tastenfenster::wheelEvent(QWheelEvent* ereignis) { entladeWenn(schritte_.rad(ereignis->angleDelta().y())); }

// Closed by the desktop (its close box): the capture ends without a key.
void Tastenfenster::closeEvent(QCloseEvent* ereignis) {
    if (!entlaedtSich_) schritte_.abbrechen();
    Qtfenster::closeEvent(ereignis);
}

void Tastenfenster::entladeschritt() {
    if (schritte_.abgebrochen()) {
        emit ohneTaste();
        return;
    }
    const auto& taste = schritte_.taste();
    if (!taste) return;
    if (const auto behalten = Bindkonflikt(umgebung_.zustand, *taste, plattform())) emit tasteBehalten(*behalten);
}

void Tastenfenster::entladeWenn(bool entladen) {
    if (!entladen) return;
    entlaedtSich_ = true;
    plattform().entlade(*this);
}

/*
 * Builds the About panel on a black window and closes it on clicks or typed keys. The constructor
 * places the frame, logo and labels, fills in title and version from the program values, then
 * shrinks each label to its text. The window filters mouse events on the frame and on every label,
 * and keyPressEvent handles keys.
 */
#include "start/fenster/splashscreen.h"

#include <QKeyEvent>

#include "start/fenster/logo.h"
#include "fensterumgebung/umgebung.h"
#include "programm/zusatztexte.h"

namespace {

// Text in a given colour on the panel's black.
void faerbe(QLabel* label, const QColor& text) {
    // Window matters for the labels that fill their own background, like the product name.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
}

// A label that sizes itself to its text; right-aligned ones keep their right edge.
void passeAn(QLabel* label, bool rechts) {
    const QRect vorher = label->geometry();
    label->adjustSize();
    // QRect::right() is left + width - 1, so a label at x 100, 120 wide and shrunk to 80, moves to
    // x 140 and still ends at 219.
    if (rechts) label->move(vorher.right() + 1 - label->width(), vorher.top());
}

}  // namespace

Splashscreen::Splashscreen(Umgebung& umgebung)
    : Qtfenster(umgebung.plattform, {.rahmen = Fensterart::Rahmen::OhneTitel,
                                   .schliessfeld = false,
                                   .minimierfeld = false,
                                   .maximierfeld = false,
                                   .taskleiste = false,
                                   .ort = Fensterart::Ort::Bildschirmmitte}) {
    setzeClientgroesse(7485, 3030);
    setAutoFillBackground(true);
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);

    Frame1 = new QFrame(this);
    platziere(Frame1, 150, 60, 7185, 2835);
    Frame1->setAutoFillBackground(true);
    Frame1->setPalette(schwarz);
    Frame1->setCursor(Qt::CrossCursor);

    imgLogo = new QLabel(Frame1);
    platziere(imgLogo, 120, 120, 3765, 2205);
    // Painted after placement, so the pixmap takes the label's final size.
    imgLogo->setPixmap(logobild(imgLogo->size()));

    const QString arial = QStringLiteral("Arial");
    lblProductName = new QLabel(QStringLiteral("Produkt"), Frame1);
    platziere(lblProductName, 3840, 720, 1650, 510);
    lblProductName->setFont(windowsSchrift(arial, 21.75, true));
    lblProductName->setAutoFillBackground(true);
    faerbe(lblProductName, QColor(64, 128, 255));

    lblVersion = new QLabel(QStringLiteral("Version"), Frame1);
    platziere(lblVersion, 3960, 2400, 1050, 360);
    lblVersion->setFont(windowsSchrift(arial, 12, true));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    faerbe(lblVersion, Qt::white);

    lblPlatform = new QLabel(qtext(zusatztext(Zusatztext::Plattform, umgebung.zustand.Catalogdatei)), Frame1);
    platziere(lblPlatform, 5160, 2400, 1890, 360);
    lblPlatform->setFont(windowsSchrift(arial, 15.75, true));
    lblPlatform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    faerbe(lblPlatform, Qt::white);

    lblCopyright = new QLabel(QString::fromUtf8("© 2026 QuorvelRTCW"), Frame1);
    platziere(lblCopyright, 120, 2520, 2055, 255);
    lblCopyright->setFont(windowsSchrift(arial, 8.25));
    faerbe(lblCopyright, Qt::white);

    const Programmwerte& werte = umgebung.plattform.werte();
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(werte.major).arg(werte.minor).arg(werte.revision));
    lblProductName->setText(qtext(werte.titel));
    // Sizing runs after the texts are final, since adjustSize measures the current text.
    passeAn(lblProductName, false);
    passeAn(lblVersion, true);
    passeAn(lblPlatform, true);

    // Only these widgets are filtered, so a click on the window's margin reaches no filter and
    // closes nothing.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(imgLogo),
                       static_cast<QWidget*>(lblProductName), static_cast<QWidget*>(lblVersion),
                       static_cast<QWidget*>(lblPlatform), static_cast<QWidget*>(lblCopyright)})
        w->installEventFilter(this);

    // Strong focus lets the window itself receive the keys that keyPressEvent checks.
    setFocusPolicy(Qt::StrongFocus);
}

bool Splashscreen::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonDblClick) {
        // Returning true for the labels keeps their clicks from propagating to Frame1, whose
        // filter would close the window.
        if (ziel == Frame1 || ziel == imgLogo) plattform().entlade(*this);
        return true;  // the labels take clicks and do nothing with them
    }
    return Qtfenster::eventFilter(ziel, ereignis);
}

void Splashscreen::keyPressEvent(QKeyEvent* ereignis) {
    // Keys like Shift or the arrows bring empty text and leave the window open; Enter or a letter
    // closes it.
    if (!ereignis->text().isEmpty()) plattform().entlade(*this);
}

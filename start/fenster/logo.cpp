#include "start/fenster/logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// A key cap with a "Q" under a red sight: a key bound to an action in the game.
QPixmap logobild(QSize groesse) {
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);

    const qreal seite = std::min(groesse.width(), groesse.height());
    const QRectF kappe((groesse.width() - seite) / 2 + seite * 0.06, (groesse.height() - seite) / 2 + seite * 0.06,
                       seite * 0.88, seite * 0.88);
    QLinearGradient verlauf(kappe.topLeft(), kappe.bottomRight());
    verlauf.setColorAt(0, QColor(236, 236, 240));
    verlauf.setColorAt(1, QColor(150, 152, 165));
    maler.setPen(QPen(QColor(40, 40, 48), seite * 0.04));
    maler.setBrush(verlauf);
    maler.drawRoundedRect(kappe, seite * 0.16, seite * 0.16);

    // The "Q" is drawn rather than set in a font, which would cost a font of
    // its own at the program's start: an oval ring and its tail.
    const QColor tinte(30, 40, 70);
    const QPointF mitte = kappe.center();
    maler.setPen(QPen(tinte, seite * 0.085));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(mitte, seite * 0.19, seite * 0.235);
    maler.setPen(QPen(tinte, seite * 0.095, Qt::SolidLine, Qt::SquareCap));
    maler.drawLine(mitte + QPointF(seite * 0.07, seite * 0.13), mitte + QPointF(seite * 0.19, seite * 0.28));

    const qreal radius = seite * 0.30;
    maler.setPen(QPen(QColor(210, 30, 30), std::max(1.0, seite * 0.045)));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(mitte, radius, radius);
    for (const QPointF richtung : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        maler.drawLine(mitte + richtung * radius * 0.55, mitte + richtung * radius * 1.35);
    return bild;
}

// The sizes a title bar and a task bar use; the desktop's menu takes the large
// icon installed beside the program.
QIcon programmsymbol() {
    QIcon symbol;
    for (int seite : {16, 32, 48, 64}) symbol.addPixmap(logobild(QSize(seite, seite)));
    return symbol;
}

#include "app/fenster/logo.h"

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

    QFont schrift;
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setBold(true);
    schrift.setPixelSize(std::max(1, static_cast<int>(seite * 0.62)));
    maler.setFont(schrift);
    maler.setPen(QColor(30, 40, 70));
    maler.drawText(kappe, Qt::AlignCenter, QStringLiteral("Q"));

    const QPointF mitte = kappe.center();
    const qreal radius = seite * 0.30;
    maler.setPen(QPen(QColor(210, 30, 30), std::max(1.0, seite * 0.045)));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(mitte, radius, radius);
    for (const QPointF richtung : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        maler.drawLine(mitte + richtung * radius * 0.55, mitte + richtung * radius * 1.35);
    return bild;
}

// The sizes a title bar and a task bar use; the desktop's menu takes the large
// icon installed beside the program. The logo is painted once and scaled down,
// which keeps the program's start quick.
QIcon programmsymbol() {
    const QImage gross = logobild(QSize(64, 64)).toImage();
    QIcon symbol(QPixmap::fromImage(gross));
    for (int seite : {48, 32, 16})
        symbol.addPixmap(
            QPixmap::fromImage(gross.scaled(seite, seite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return symbol;
}

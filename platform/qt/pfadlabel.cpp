/*
 * Keeps the full path in pfad_ and shows it elided in the middle to the content width, redone on
 * every set and every resize.
 */
#include "platform/qt/pfadlabel.h"

Pfadlabel::Pfadlabel(QWidget* eltern) : QLabel(eltern) { setTextFormat(Qt::PlainText); }

void Pfadlabel::setzePfad(const QString& pfad) {
    pfad_ = pfad;
    kuerze();
}

void Pfadlabel::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    kuerze();
}

void Pfadlabel::kuerze() { setText(fontMetrics().elidedText(pfad_, Qt::ElideMiddle, contentsRect().width())); }

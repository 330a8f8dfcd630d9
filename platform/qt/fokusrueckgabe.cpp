/*
 * On destruction it reactivates the window active at construction, if that window still exists and
 * is visible.
 */
#include "platform/qt/fokusrueckgabe.h"

#include <QApplication>

Fokusrueckgabe::Fokusrueckgabe() : besitzer_(QApplication::activeWindow()) {}

Fokusrueckgabe::~Fokusrueckgabe() {
    if (besitzer_ && besitzer_->isVisible()) besitzer_->activateWindow();
}

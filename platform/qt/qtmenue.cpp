/*
 * Wraps a QAction so that a menu entry can be named, read, chosen from code and answered.
 * Triggering the action, whether by a user or by waehle, runs the handler stored by beiWahl.
 */
#include "platform/qt/qtmenue.h"

#include "platform/qt/qttext.h"

QtMenuekern::QtMenuekern(QAction* aktion) : aktion_(aktion) {
    QObject::connect(aktion_, &QAction::triggered, aktion_, [this] {
        if (wahl_) wahl_();
    });
}

// A menu's title is its action's text.
void QtMenuekern::setzeText(std::string_view cp1252) { aktion_->setText(qtext(cp1252)); }

std::string QtMenuekern::text() const { return cp1252text(aktion_->text()).bytes; }

void QtMenuekern::waehle() { aktion_->trigger(); }

void QtMenuekern::beiWahl(std::function<void()> handlung) { wahl_ = std::move(handlung); }

QAction* qtAktion(const Menueeintrag& eintrag) { return static_cast<QtMenuekern&>(eintrag.kern()).aktion(); }

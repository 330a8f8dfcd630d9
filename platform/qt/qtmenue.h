#pragma once
// The Qt desktop's menu entry behind Menuekern: a QAction of the window's
// QMenuBar (a menu's own action, or an item's).
#include <QAction>
#include <functional>

#include "platform/menue.h"

class QtMenuekern : public Menuekern {
public:
    explicit QtMenuekern(QAction* aktion);

    QAction* aktion() const { return aktion_; }

    void setzeText(std::string_view cp1252) override;
    std::string text() const override;
    void waehle() override;
    void beiWahl(std::function<void()> handlung) override;

private:
    QAction* aktion_;  // its menu or menu bar owns it
    std::function<void()> wahl_;
};

// The action of a menu entry on the Qt desktop (a menu's: its menu()), for
// the tests that drive a menu with Qt's events.
QAction* qtAktion(const Menueeintrag& eintrag);

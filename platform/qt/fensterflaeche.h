#pragma once
// A window of the program as Qt shows it: its flags from the window's art, at
// the first show its fixed size and its place, Enter and Esc for its default
// and cancel buttons, and every close asked of the window first.
#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/fenster.h"
#include "platform/tastendruck.h"

class Fensterflaeche : public QWidget {
public:
    // `eigenerFenster`: the window lives as long as this widget and goes with
    // it (a window written against Fenster); otherwise the window is this
    // widget itself (Qtfenster), which names itself once it is built.
    Fensterflaeche(const Fensterart& art, Fenster* fenster, bool eigenerFenster);
    void setzeFenster(Fenster& fenster) { fenster_ = &fenster; }
    ~Fensterflaeche() override;

    // The window is being destroyed by its own owner: the widget goes without it.
    void vergissFenster() { fenster_ = nullptr; }
    // Runs when the widget goes, before the window that goes with it.
    void beimAbbau(std::function<void()> handlung) { abbau_ = std::move(handlung); }

    void setzeStandardknopf(QPushButton* knopf);
    void setzeAbbruchknopf(QPushButton* knopf) { abbruchknopf_ = knopf; }
    // The focus goes on from the focused control to the next in the focus order.
    void fokussiereNachfolger() { focusNextChild(); }
    // Runs after every change of the window's size.
    void beiGroesse(std::function<void()> handlung) { groesse_ = std::move(handlung); }
    // A key without modifiers that no control took.
    void beiTaste(int taste, std::function<void()> handlung) { tasten_[taste] = std::move(handlung); }
    // Every key and mouse button goes to these (Fensterkern::nimmEingaben); the window takes the focus.
    void nimmEingaben(std::function<void(const Tastendruck&)> taste, std::function<void(const Mausereignis&)> maus);

    static Qt::WindowFlags flags(const Fensterart& art);
    static QFont windowsSchrift(const QString& familie, double punkte, bool fett = false);
    // Places and sizes come in twips: 15 twips are one pixel at 96 dpi.
    static int px(int twips);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // In the middle of the screen that holds the active window, and wholly on
    // it: a sizable window larger than the screen gives up what does not fit.
    void platziereInDerMitte();

    Fenster* fenster_;
    const Fensterart art_;
    const bool eigenerFenster_;
    bool gezeigt_ = false;
    std::function<void()> abbau_;
    QPointer<QPushButton> standardknopf_;
    QPointer<QPushButton> abbruchknopf_;
    std::function<void()> groesse_;
    std::map<int, std::function<void()>> tasten_;
    std::function<void(const Tastendruck&)> taste_;
    std::function<void(const Mausereignis&)> maus_;
};

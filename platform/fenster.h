#pragma once
// Base of every window of the program. Closing a window, by the program or by
// its close box, is its unload: the unload step runs, the window is destroyed,
// and the next show builds it anew from its design-time values.
#include <QCursor>
#include <QFont>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/qttext.h"

class Plattform;

// How a window is framed and where it opens, as its design gives it. The
// desktop layer turns it into the window's flags and, at the first show, into
// a fixed size and the place.
struct Fensterart {
    enum class Rahmen {
        Veraenderbar,  // the player can resize the window
        Fest,          // fixed single border: the size is the design's
        OhneTitel,     // no border and no title bar
    };
    enum class Ort { System, Bildschirmmitte, Vorgegeben };

    Rahmen rahmen = Rahmen::Veraenderbar;
    bool schliessfeld = true;
    bool minimierfeld = true;
    bool maximierfeld = true;
    bool taskleiste = true;
    bool dialog = false;  // a modal box of its owner (never in the task bar)
    Ort ort = Ort::System;
    int links = 0, oben = 0;  // twips, for Ort::Vorgegeben

    Qt::WindowFlags flags() const;
};

class Fenster : public QWidget {
    Q_OBJECT
public:
    Fenster(Plattform& plattform, const Fensterart& art);

    const Fensterart& art() const { return art_; }

    // Shows the window's own caption; the texts of the program are Windows-1252.
    void setzeTitel(std::string_view cp1252);
    std::string titel() const;

signals:
    void entladen();

protected:
    // Asked before a window closes, whatever closes it: a window that holds
    // the player's unsaved work may ask what to do with it, and false keeps
    // the window open as it is.
    virtual bool entladenErlaubt() { return true; }
    virtual void entladeschritt() {}
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

    // Enter presses the default button (or the focused button), Esc the cancel button.
    void setzeStandardknopf(QPushButton* knopf);
    void setzeAbbruchknopf(QPushButton* knopf) { abbruchknopf_ = knopf; }

    Plattform& plattform() const { return plattform_; }

    // Places and sizes come in twips: 15 twips are one pixel at 96 dpi.
    static int px(int twips);
    static void platziere(QWidget* control, int links, int oben, int breite, int hoehe);
    void setzeClientgroesse(int breite, int hoehe);
    // A window with a menu bar: returns its client area of the given size below the bar.
    QWidget* clientflaecheUnter(QMenuBar* menueleiste, int breite, int hoehe);
    // The focus order of the controls, first to last; the first one has the
    // focus when the window opens.
    static void setzeTabfolge(std::initializer_list<QWidget*> reihenfolge);
    // One mouse pointer for several controls.
    static void setzeZeiger(Qt::CursorShape zeiger, std::initializer_list<QWidget*> controls);
    static QFont windowsSchrift(const QString& familie, double punkte, bool fett = false);

private:
    // In the middle of the screen that holds the active window, and wholly on
    // it: a sizable window larger than the screen gives up what does not fit.
    void platziereInDerMitte();

    Plattform& plattform_;
    Fensterart art_;
    bool gezeigt_ = false;
    bool entladen_ = false;
    QPointer<QPushButton> standardknopf_;
    QPointer<QPushButton> abbruchknopf_;
};

#pragma once
// A window whose controls are still Qt's own: it is its own widget and builds
// Qt's controls on itself. A window written against Fenster and its controls
// needs none of this.
#include <QCursor>
#include <QFont>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <initializer_list>

#include "platform/fenster.h"
#include "platform/qt/fensterflaeche.h"
#include "platform/qt/qttext.h"

class Qtfenster : public Fensterflaeche, public Fenster {
    Q_OBJECT
public:
    Qtfenster(Plattform& plattform, const Fensterart& art);

    using Fenster::art;
    using Fenster::setzeTitel;
    using Fenster::titel;

protected:
    void setzeStandardknopf(QPushButton* knopf) { Fensterflaeche::setzeStandardknopf(knopf); }
    void setzeAbbruchknopf(QPushButton* knopf) { Fensterflaeche::setzeAbbruchknopf(knopf); }

    using Fensterflaeche::px;
    using Fensterflaeche::windowsSchrift;
    static void platziere(QWidget* control, int links, int oben, int breite, int hoehe);
    void setzeClientgroesse(int breite, int hoehe);
    // A window with a menu bar: returns its client area of the given size below the bar.
    QWidget* clientflaecheUnter(QMenuBar* menueleiste, int breite, int hoehe);
    // The focus order of the controls, first to last; the first one has the
    // focus when the window opens.
    static void setzeTabfolge(std::initializer_list<QWidget*> reihenfolge);
    // One mouse pointer for several controls.
    static void setzeZeiger(Qt::CursorShape zeiger, std::initializer_list<QWidget*> controls);
};

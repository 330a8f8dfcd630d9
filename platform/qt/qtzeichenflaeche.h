/*
 * Declares the Qt drawing surface in two layers. QtZeichenwidget is the QWidget whose event
 * overrides call its public callback fields. QtZeichenflaechenkern is the Zeichenflaechenkern that
 * sets those fields through its setters and answers size, scale and font queries from the same
 * widget.
 */
#pragma once
// The Qt desktop's drawing surface: a widget painted with QPainter,
// antialiased, in the window's font.
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/qt/qtfensterkern.h"
#include "platform/zeichenflaeche.h"

class QtZeichenwidget : public QWidget {
public:
    explicit QtZeichenwidget(QWidget* eltern);

    // Public fields set by the kern; any may stay empty, and setting one again replaces the
    // earlier handler.
    std::function<void(Maler&)> zeichnen;
    std::function<void(Punkt)> maus;
    std::function<void(Pfeiltaste)> pfeil;
    std::function<std::optional<Flaechentipp>(Punkt)> tipp;
    std::function<void()> groesse;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
};

class QtZeichenflaechenkern : public QtElementkern, public Zeichenflaechenkern {
public:
    explicit QtZeichenflaechenkern(QWidget* eltern);

    double breite() const override { return flaeche().width(); }
    double hoehe() const override { return flaeche().height(); }
    // The device pixel ratio, for example 2.0 on a screen scaled to 200 percent.
    double bildschirmpixel() const override { return flaeche().devicePixelRatioF(); }
    // Fixed whatever the screen: a twip is 1/1440 inch, and 1440 over 96 pixels per inch gives 15.
    double twipsJePixel() const override { return 15; }
    double textbreite(std::string_view cp1252, int pixel) const override;
    Schriftmass schriftmass(int pixel) const override;
    // Uses the widget's own font, not a pixel-sized one as schriftmass does.
    int grundzeilenhoehe() const override { return flaeche().fontMetrics().height(); }
    bool hatFokus() const override { return flaeche().hasFocus(); }
    void setzeFokussierbar(bool fokussierbar) override;
    // update() only schedules a paint, so zeichnen runs later from the event loop, and several
    // calls merge into one paint.
    void neuZeichnen() override { flaeche().update(); }
    void beimZeichnen(std::function<void(Maler&)> zeichnen) override { flaeche().zeichnen = std::move(zeichnen); }
    void beiMaus(std::function<void(Punkt)> handlung) override { flaeche().maus = std::move(handlung); }
    void beiPfeil(std::function<void(Pfeiltaste)> handlung) override { flaeche().pfeil = std::move(handlung); }
    void beiTipp(std::function<std::optional<Flaechentipp>(Punkt)> tipp) override { flaeche().tipp = std::move(tipp); }
    void beiGroesse(std::function<void()> handlung) override { flaeche().groesse = std::move(handlung); }

private:
    // The cast holds because the constructor always hands over a QtZeichenwidget.
    QtZeichenwidget& flaeche() const { return *static_cast<QtZeichenwidget*>(widget()); }
};

#pragma once
// The Qt desktop's window and controls behind Fensterkern and Elementkern.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/fenster.h"
#include "platform/qt/fensterflaeche.h"

class QtElementkern : public virtual Elementkern {
public:
    QtElementkern(Elementart art, QWidget* eltern);

    QWidget* widget() const { return widget_; }

    void platziere(const Rechteck& twips) override;
    void setzeText(std::string_view cp1252) override;
    std::string text() const override;
    void setzeTipp(std::string_view cp1252) override;
    std::string tipp() const override;
    void setzeGewaehlt(bool gewaehlt) override;
    bool gewaehlt() const override;
    void setzeAktiv(bool aktiv) override;
    bool aktiv() const override;
    void setzeZeiger(Mauszeiger zeiger) override;
    void fokussiere() override;
    void klicke() override;
    void beiKlick(std::function<void()> handlung) override;
    void setzeSchrift(std::string_view familie, double punkte, bool fett) override;

private:
    const Elementart art_;
    QWidget* widget_;  // its parent widget owns it
    std::function<void()> klick_;
};

class QtFensterkern : public Fensterkern {
public:
    // A window written against Fenster: the kern makes its widget, which the
    // window goes with once it is closed.
    explicit QtFensterkern(Fenster& fenster);
    // Qtfenster: the widget is the window itself.
    explicit QtFensterkern(Fensterflaeche& flaeche);
    ~QtFensterkern() override;

    Fensterflaeche& flaeche() const { return *flaeche_; }

    Elementkern& neuesElement(Elementart art, Elementkern* rahmen) override;
    void setzeTitel(std::string_view cp1252) override;
    std::string titel() const override;
    void setzeClientgroesse(int breite, int hoehe) override;
    void setzeStandardknopf(Elementkern& knopf) override;
    void setzeAbbruchknopf(Elementkern& knopf) override;
    void setzeTabfolge(const std::vector<Elementkern*>& folge) override;
    void zeige() override;
    void schliesse() override;
    bool sichtbar() const override;
    void nimmEingaben(std::function<void(const Tastendruck&)> taste,
                      std::function<void(const Mausereignis&)> maus) override;
    void setzeZeiger(Mauszeiger zeiger) override;

private:
    Fensterflaeche* flaeche_;  // null once Qt destroyed it
    const bool eigeneFlaeche_;
    std::vector<std::unique_ptr<QtElementkern>> elemente_;
};

// The Qt desktop's kern of a control, whatever its kind.
QtElementkern& qtKern(Elementkern& element);

// The Qt desktop's control of each kind (platform/qt/qtsteuerelemente.cpp:
// the one place that names every kind's kern).
std::unique_ptr<QtElementkern> neuesQtElement(Elementart art, QWidget* eltern);

// The widget of a window, and of a control, on the Qt desktop: for the Qt
// platform and the tests that drive a window with Qt's events.
QWidget& qtFlaeche(const Fenster& fenster);
QWidget* qtElement(const Steuerelement& element);

#pragma once
// The Qt desktop's window and controls behind Fensterkern and Elementkern.
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/fenster.h"
#include "platform/qt/fadenlauf.h"
#include "platform/qt/fensterflaeche.h"
#include "platform/qt/qtmenue.h"

class QtElementkern : public virtual Elementkern {
public:
    QtElementkern(Elementart art, QWidget* eltern);
    // A control whose widget its kind made.
    QtElementkern(QWidget* widget, Elementart art);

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
    // A cut label: its text as much as its width holds.
    void kuerze();

    const Elementart art_;
    QWidget* widget_;  // its parent widget owns it
    QString ganzerText_;  // a cut label's whole text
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
    Menuekern& neuerMenueeintrag(Menueart art, Menuekern* menue, Tastenkuerzel kuerzel) override;
    int zeilenhoehe() const override;
    void fokussiereNachfolger(Elementkern& element) override;
    Rechteck clientgroesse() const override;
    void setzeMindestgroesse(int breite, int hoehe) override;
    void beiGroesse(std::function<void()> handlung) override;
    void beiTaste(Fenstertaste taste, std::function<void()> handlung) override;
    std::unique_ptr<Zeitgeber> neuerZeitgeber(std::function<void()> handlung) override;
    std::unique_ptr<Dateiwache> neueDateiwache(std::function<void(bool datei)> geaendert) override;
    Nebenlauf& nebenlauf() override;
    void nimmEingaben(std::function<void(const Tastendruck&)> taste,
                      std::function<void(const Mausereignis&)> maus) override;
    void setzeZeiger(Mauszeiger zeiger) override;

private:
    void richteMenueleisteEin();

    Fensterflaeche* flaeche_;  // null once Qt destroyed it
    const bool eigeneFlaeche_;
    std::vector<std::unique_ptr<QtElementkern>> elemente_;
    QMenuBar* leiste_ = nullptr;  // with the first menu entry, and the client area below it
    QWidget* klient_ = nullptr;
    std::vector<std::unique_ptr<QtMenuekern>> menues_;
    std::unique_ptr<Fadenlauf> lauf_;
};

// The Qt desktop's kern of a control, whatever its kind.
QtElementkern& qtKern(Elementkern& element);
// The Qt desktop's control of each kind (platform/qt/qtsteuerelemente.cpp:
// the one place that names every kind's kern).
std::unique_ptr<QtElementkern> neuesQtElement(Elementart art, QWidget* eltern);

// The kinds with a kern of their own, made by their files (platform/qt/qt<kind>.cpp).
std::unique_ptr<QtElementkern> neueQtZeichenflaeche(QWidget* eltern);
std::unique_ptr<QtElementkern> neueQtTabelle(QWidget* eltern);

// The Qt desktop's control of each kind (platform/qt/qtsteuerelemente.cpp:
// the one place that names every kind's kern).
std::unique_ptr<QtElementkern> neuesQtElement(Elementart art, QWidget* eltern);

// The widget of a window, and of a control, on the Qt desktop: for the Qt
// platform and the tests that drive a window with Qt's events.
QWidget& qtFlaeche(const Fenster& fenster);
QWidget* qtElement(const Steuerelement& element);

#pragma once
// Base of every window of the program. Closing a window, by the program or by
// its close box, is its unload: the unload step runs, the window is destroyed,
// and the next show builds it anew from its design-time values.
//
// A window is written against this class and the controls it makes
// (platform/steuerelemente.h); its desktop holds it as a Fensterkern, which
// the Plattform makes. Windows not yet written so derive from Qtfenster
// (platform/qt/qtfenster.h) and build Qt's controls themselves.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/auswahlliste.h"
#include "platform/fensterkern.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "platform/tabelle.h"
#include "platform/zeichenflaeche.h"

class Plattform;
class Fenster;

// How a window is framed and where it opens, as its design gives it. The
// desktop turns it into the window's frame and, at the first show, into a
// fixed size and the place.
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
};

// Whether a window still exists: a window is destroyed once it is unloaded.
class Fensterwache {
public:
    Fensterwache() = default;
    Fenster* get() const { return leben_.expired() ? nullptr : fenster_; }
    explicit operator bool() const { return get() != nullptr; }
    Fenster* operator->() const { return get(); }

private:
    friend class Fenster;
    Fensterwache(std::weak_ptr<void> leben, Fenster* fenster) : leben_(std::move(leben)), fenster_(fenster) {}
    std::weak_ptr<void> leben_;
    Fenster* fenster_ = nullptr;
};

class Fenster {
public:
    Fenster(Plattform& plattform, const Fensterart& art);
    virtual ~Fenster();
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    const Fensterart& art() const { return art_; }
    Fensterkern& kern() const { return *kern_; }
    Fensterwache wache() const { return {leben_, const_cast<Fenster*>(this)}; }

    // The window's own caption; the texts of the program are Windows-1252.
    void setzeTitel(std::string_view cp1252);
    std::string titel() const;

    // The desktop asks this before the window closes, whatever closes it.
    // True: the window unloads now (its unload step has run); false: it stays
    // open as it is.
    bool schliessenErbeten();
    // The entries of the menu bar, left to right.
    const std::vector<Menueeintrag*>& menueleiste() const { return menueleiste_; }
    bool entladen() const { return entladen_; }
    // Runs when the window unloads; the number takes the handling back.
    int beiEntladen(std::function<void()> handlung);
    void trenne(int nummer);

protected:
    // For Qtfenster, which is its own kern.
    struct OhneKern {};
    Fenster(Plattform& plattform, const Fensterart& art, OhneKern);
    void setzeKern(std::unique_ptr<Fensterkern> kern) { kern_ = std::move(kern); }

    // Asked before a window closes: a window that holds the player's unsaved
    // work may ask what to do with it, and false keeps the window open.
    virtual bool entladenErlaubt() { return true; }
    virtual void entladeschritt() {}

    Plattform& plattform() const { return plattform_; }

    // The controls, made on the window or in a frame of it; the window keeps them.
    Knopf& knopf(std::string_view text, const Rechteck& platz, Rahmen* rahmen = nullptr);
    Optionsknopf& optionsknopf(std::string_view text, const Rechteck& platz, Rahmen* rahmen = nullptr);
    Rahmen& rahmen(std::string_view titel, const Rechteck& platz);
    Auswahlliste& auswahlliste(const Rechteck& platz, Rahmen* rahmen = nullptr);
    void setzeClientgroesse(int breite, int hoehe) {
        clientbreite_ = breite;
        clienthoehe_ = hoehe;
        kern_->setzeClientgroesse(breite, hoehe);
    }
    void setzeStandardknopf(Knopf& knopf) { kern_->setzeStandardknopf(knopf.kern()); }
    void setzeAbbruchknopf(Knopf& knopf) { kern_->setzeAbbruchknopf(knopf.kern()); }
    // The focus order of the controls, first to last; the first one has the
    // focus when the window opens.
    void setzeTabfolge(std::initializer_list<Steuerelement*> reihenfolge);
    // One mouse pointer for several controls.
    static void setzeZeiger(Mauszeiger zeiger, std::initializer_list<Steuerelement*> controls);
    Beschriftung& beschriftung(std::string_view text, const Rechteck& platz, Rahmen* rahmen = nullptr);
    // A label for a path: what does not fit is left out in its middle.
    Beschriftung& pfadanzeige(std::string_view text, const Rechteck& platz, Rahmen* rahmen = nullptr);
    // The menu bar's entries, in order: its menus and the items of a menu or of the bar.
    Menue& menue(std::string_view text);
    Menuepunkt& menuepunkt(std::string_view text, Menue* menue = nullptr, Tastenkuerzel kuerzel = {});
    Kontrollkaestchen& kontrollkaestchen(std::string_view text, const Rechteck& platz, Rahmen* rahmen = nullptr);
    Textfeld& textfeld(const Rechteck& platz, Rahmen* rahmen = nullptr);
    // A label cut to its width, the whole text its tooltip (Elementart::GekuerzteBeschriftung).
    Beschriftung& gekuerzteBeschriftung(const Rechteck& platz);
    // The client size that setzeClientgroesse gave, in twips.
    int clientbreite() const { return clientbreite_; }
    int clienthoehe() const { return clienthoehe_; }
    // The height of a line of text in the window's font, in twips.
    int zeilenhoehe() const { return kern_->zeilenhoehe(); }
    // The focus goes on to the control after `element` in the focus order.
    void fokussiereNachfolger(Steuerelement& element) { kern_->fokussiereNachfolger(element.kern()); }
    Beschriftung& textblock(std::string_view text, const Rechteck& platz);
    Zeichenflaeche& zeichenflaeche(const Rechteck& platz);
    Tabelle& tabelle(const Rechteck& platz);
    // The mouse pointer over the window's client area.
    void setzeZeiger(Mauszeiger zeiger) { kern_->setzeZeiger(zeiger); }

private:
    template <class Art>
    Art& neu(Elementart art, std::string_view text, const Rechteck& platz, Rahmen* rahmen);
    template <class Art, class Kern>
    Art& neuOhneText(Elementart art, const Rechteck& platz);

    Plattform& plattform_;
    Fensterart art_;
    std::unique_ptr<Fensterkern> kern_;
    std::vector<std::unique_ptr<Steuerelement>> elemente_;
    std::vector<std::unique_ptr<Menueeintrag>> menueeintraege_;
    std::vector<Menueeintrag*> menueleiste_;
    std::vector<std::pair<int, std::function<void()>>> beiEntladen_;
    int naechsteNummer_ = 0;
    bool entladen_ = false;
    int clientbreite_ = 0, clienthoehe_ = 0;
    std::shared_ptr<void> leben_ = std::make_shared<int>(0);
};

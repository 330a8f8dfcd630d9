#pragma once
// The Win32 desktop's window and controls behind Fensterkern and Elementkern:
// a top-level window of the program's own class, its controls child windows
// of the system's classes (BUTTON, EDIT, STATIC). A frame's controls are
// children of the window, not of the group box (which forwards no
// WM_COMMAND), placed from the frame's origin.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grund/nebenlauf.h"
#include "platform/desktoptastatur.h"
#include "platform/fenster.h"
#include "platform/tastendruck.h"
#include "platform/win32/win32menue.h"

class Win32Fensterkern;

class Win32Elementkern : public virtual Elementkern {
public:
    Win32Elementkern(Win32Fensterkern& fenster, Elementart art, Win32Elementkern* rahmen, int id);
    // A control of a window class of its kind's own choosing.
    Win32Elementkern(Win32Fensterkern& fenster, Elementart art, int id, const wchar_t* klasse, DWORD stil,
                     DWORD erweitert);
    ~Win32Elementkern() override;

    HWND hwnd() const { return hwnd_; }
    Win32Fensterkern& fenster() const { return fenster_; }
    Elementart art() const { return art_; }
    const Win32Elementkern* rahmen() const { return rahmen_; }
    Mauszeiger zeiger() const { return zeiger_; }
    // The window's BN_CLICKED of this control.
    void geklickt() const {
        if (klick_) klick_();
    }
    // A notification of the control in the window's WM_COMMAND.
    virtual void befehl(WORD code) const {
        if (code == BN_CLICKED) geklickt();
    }
    // The place again, after the window's DPI or the frame's place changed.
    void ordne();

    void platziere(const Rechteck& twips) override;
    void setzeText(std::string_view cp1252) override;
    std::string text() const override;
    void setzeTipp(std::string_view cp1252) override;
    std::string tipp() const override { return tipp_; }
    void setzeGewaehlt(bool gewaehlt) override;
    bool gewaehlt() const override;
    void setzeAktiv(bool aktiv) override;
    bool aktiv() const override;
    void setzeZeiger(Mauszeiger zeiger) override { zeiger_ = zeiger; }
    void fokussiere() override;
    void klicke() override;
    void beiKlick(std::function<void()> handlung) override { klick_ = std::move(handlung); }
    void setzeSchrift(std::string_view familie, double punkte, bool fett) override;

protected:
    // What the control takes below its place: a drop-down list's open list.
    virtual int klapphoehe() const { return 0; }

private:
    Win32Fensterkern& fenster_;
    const Elementart art_;
    Win32Elementkern* const rahmen_;
    HWND hwnd_;  // a child of the window, destroyed with it
    Rechteck twips_;
    std::string tipp_;
    Mauszeiger zeiger_ = Mauszeiger::Standard;
    std::function<void()> klick_;
    HFONT schrift_ = nullptr;  // a font of its own, else the window's
};

class Win32Fensterkern : public Fensterkern {
public:
    // The window's native window, made now and hidden; the window goes with
    // it once it is closed.
    explicit Win32Fensterkern(Fenster& fenster);
    // A window destroyed by its owner first destroys its native window.
    ~Win32Fensterkern() override;

    HWND hwnd() const { return hwnd_; }
    // Twips to the window's pixels (15 twips are a pixel at 96 dpi), and back.
    int px(int twips) const { return MulDiv(twips, static_cast<int>(dpi_), 1440); }
    int twips(int px) const { return MulDiv(px, 1440, static_cast<int>(dpi_)); }
    UINT dpi() const { return dpi_; }
    HFONT schrift() const { return schrift_; }
    HWND tippfenster();
    // The controls made in a frame.
    std::vector<Win32Elementkern*> inhalt(const Win32Elementkern& rahmen) const;
    // Each frame's options (and the window's own) are a group of their own.
    void ordneGruppen();

    Elementkern& neuesElement(Elementart art, Elementkern* rahmen) override;
    void setzeTitel(std::string_view cp1252) override;
    std::string titel() const override;
    void setzeClientgroesse(int breite, int hoehe) override;
    void setzeStandardknopf(Elementkern& knopf) override;
    void setzeAbbruchknopf(Elementkern& knopf) override;
    void setzeTabfolge(const std::vector<Elementkern*>& folge) override;
    void zeige() override;
    // WM_CLOSE, as the close box sends it.
    void schliesse() override;
    bool sichtbar() const override;
    Menuekern& neuerMenueeintrag(Menueart art, Menuekern* menue, Tastenkuerzel kuerzel) override;
    HACCEL beschleuniger() const { return menues_ ? menues_->beschleuniger() : nullptr; }
    int zeilenhoehe() const override;
    void fokussiereNachfolger(Elementkern& element) override;
    Rechteck clientgroesse() const override;
    void setzeMindestgroesse(int breite, int hoehe) override;
    void beiGroesse(std::function<void()> handlung) override { groesse_ = std::move(handlung); }
    void beiTaste(Fenstertaste taste, std::function<void()> handlung) override;
    std::unique_ptr<Zeitgeber> neuerZeitgeber(std::function<void()> handlung) override;
    std::unique_ptr<Dateiwache> neueDateiwache(std::function<void(bool datei)> geaendert) override;
    Nebenlauf& nebenlauf() override;

    // A handler of the window's messages, for its timers, watches and
    // controls (WM_TIMER, WM_NOTIFY, messages posted from other threads): it
    // answers a message it takes. The number takes it back.
    using Empfaenger = std::function<std::optional<LRESULT>(UINT nachricht, WPARAM w, LPARAM l)>;
    int empfange(Empfaenger empfaenger);
    void vergiss(int nummer) { empfaenger_.erase(nummer); }
    // A number for what a message posted to a window names (a work, a watch): never the same twice
    // in the process, so that a message reaching another window (its handle used again) names nothing of it.
    static WPARAM neueNachrichtennummer();
    // A key of beiTaste, pressed without modifiers while no text box has the focus: true when it was taken.
    bool nimmTaste(const MSG& nachricht);
    void nimmEingaben(std::function<void(const Tastendruck&)> taste,
                      std::function<void(const Mausereignis&)> maus) override;
    void setzeZeiger(Mauszeiger zeiger) override { zeiger_ = zeiger; }

private:
    friend LRESULT CALLBACK fensterprozedur(HWND, UINT, WPARAM, LPARAM);
    LRESULT behandle(UINT nachricht, WPARAM w, LPARAM l);
    // WM_NCDESTROY: the native window is gone, and the window with it.
    void abgebaut();
    Win32Elementkern* element(HWND hwnd) const;
    void platziereBeimErstenZeigen();
    void platziereInDerMitte();
    void druecke(const Win32Elementkern* knopf);

    Fenster* fenster_;  // null once the window goes without its native window
    HWND hwnd_ = nullptr;
    UINT dpi_ = 96;
    HFONT schrift_ = nullptr;
    HWND tipps_ = nullptr;
    bool gezeigt_ = false;
    bool abbau_ = false;
    HWND zuletztFokus_ = nullptr;
    Win32Elementkern* standardknopf_ = nullptr;
    Win32Elementkern* abbruchknopf_ = nullptr;
    Win32Elementkern* erstes_ = nullptr;
    std::vector<std::unique_ptr<Win32Elementkern>> elemente_;
    int klientBreite_ = 0, klientHoehe_ = 0;  // twips, kept below a menu bar that comes later
    std::unique_ptr<Win32Menueleiste> menues_;
    std::function<void()> groesse_;
    SIZE mindestens_{};  // twips
    std::map<UINT, std::function<void()>> tasten_;
    std::map<int, Empfaenger> empfaenger_;
    int naechsterEmpfaenger_ = 0;
    std::unique_ptr<Nebenlauf> lauf_;
    Mauszeiger zeiger_ = Mauszeiger::Standard;
    std::function<void(const Tastendruck&)> taste_;
    std::function<void(const Mausereignis&)> maus_;
    std::vector<Desktopzeichen> tastenzeichen_;  // the active layout's, for taste_
};

// The Win32 desktop's kern of a control, whatever its kind.
Win32Elementkern& win32Kern(Elementkern& element);
// The Win32 desktop's control of each kind (platform/win32/win32steuerelemente.cpp:
// the one place that names every kind's kern).
std::unique_ptr<Win32Elementkern> neuesWin32Element(Win32Fensterkern& fenster, Elementart art,
                                                    Win32Elementkern* rahmen, int id);

// The kinds with a kern of their own, made by their files (platform/win32/win32<kind>.cpp).
std::unique_ptr<Win32Elementkern> neueWin32Zeichenflaeche(Win32Fensterkern& fenster, int id);
std::unique_ptr<Win32Elementkern> neueWin32Tabelle(Win32Fensterkern& fenster, int id);

// The Win32 desktop's control of each kind (platform/win32/win32steuerelemente.cpp:
// the one place that names every kind's kern).
std::unique_ptr<Win32Elementkern> neuesWin32Element(Win32Fensterkern& fenster, Elementart art,
                                                    Win32Elementkern* rahmen, int id);

// The native window of a window, and of a control: for the Win32 platform
// and the tests that drive a window with Windows' messages.
HWND win32Fenster(const Fenster& fenster);
HWND win32Element(const Steuerelement& element);

// Dispatches a message of the thread's queue; Enter, Esc, Tab and the arrow
// keys of the program's windows go through the dialog manager first. Every
// message loop of the program takes its messages through it.
void verarbeiteNachricht(MSG& nachricht);

#pragma once
// What a desktop holds of a window and of each of its controls. A window is
// written once, against Fenster and its controls (platform/steuerelemente.h);
// each desktop (platform/qt/, platform/win32/) implements these two
// interfaces, and no window names a toolkit. Texts are Windows-1252 bytes;
// places and sizes are twips (15 twips are one pixel at 96 dpi, scaled with
// the screen).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/menue.h"
struct Tastendruck;
struct Mausereignis;

struct Rechteck {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
};

enum class Elementart {
    Knopf,              // a command button
    Optionsknopf,       // one of the option buttons of its window or frame
    Kontrollkaestchen,  // a check box
    Textfeld,           // a one-line text box
    Beschriftung,       // a label
    Rahmen,             // a frame with a caption, holding controls
    Auswahlliste,       // a drop-down list without typing (platform/auswahlliste.h)
    Pfadanzeige,        // a label showing a path, shortened in its middle where it does not fit
    // A one-line label that shows as much of its text as its width holds,
    // cut off with an ellipsis, and the whole text as its tooltip.
    GekuerzteBeschriftung,
    Zeichenflaeche,     // a surface the window draws on (platform/zeichenflaeche.h)
    Tabelle,            // a list of rows and columns (platform/tabelle.h)
    Textblock,          // a label of several lines: its text wraps at words and starts at the top left
};

enum class Mauszeiger { Standard, Kreuz, Textcursor, Verboten };

// A kind with operations of its own has a kern interface deriving from this
// one (virtually: each desktop's kern of that kind is also its desktop's Elementkern).
class Elementkern {
public:
    virtual ~Elementkern() = default;

    virtual void platziere(const Rechteck& twips) = 0;
    // The caption of a button, an option, a check box, a label or a frame, or a text box's text.
    virtual void setzeText(std::string_view cp1252) = 0;
    virtual std::string text() const = 0;
    virtual void setzeTipp(std::string_view cp1252) = 0;
    virtual std::string tipp() const = 0;
    // An option button's or a check box's mark.
    virtual void setzeGewaehlt(bool gewaehlt) = 0;
    virtual bool gewaehlt() const = 0;
    virtual void setzeAktiv(bool aktiv) = 0;
    virtual bool aktiv() const = 0;
    virtual void setzeZeiger(Mauszeiger zeiger) = 0;
    virtual void fokussiere() = 0;
    // What the player's click does: a button runs its handler, an option is
    // selected, a check box changes its mark.
    virtual void klicke() = 0;
    // Runs after every click of the player (or klicke()).
    virtual void beiKlick(std::function<void()> handlung) = 0;
    // A font of its own in place of the window's (a Windows font, its size in points).
    virtual void setzeSchrift(std::string_view familie, double punkte, bool fett) = 0;
};

class Nebenlauf;
class Zeitgeber;
class Dateiwache;

// A key that a window takes wherever its focus is, pressed without modifiers.
enum class Fenstertaste { Entf };

class Fensterkern {
public:
    virtual ~Fensterkern() = default;

    // A new control on the window or in one of its frames; the kern keeps it.
    virtual Elementkern& neuesElement(Elementart art, Elementkern* rahmen) = 0;
    virtual void setzeTitel(std::string_view cp1252) = 0;
    virtual std::string titel() const = 0;
    virtual void setzeClientgroesse(int breite, int hoehe) = 0;
    // Enter presses the default button (or the focused button), Esc the cancel button.
    virtual void setzeStandardknopf(Elementkern& knopf) = 0;
    virtual void setzeAbbruchknopf(Elementkern& knopf) = 0;
    // The focus order, first to last; the first control has the focus when the window opens.
    virtual void setzeTabfolge(const std::vector<Elementkern*>& folge) = 0;
    // Shows the window, modeless; the desktop's Plattform makes a show modal.
    virtual void zeige() = 0;
    // Asks the window to close as its close box does: Fenster::schliessenErbeten decides.
    virtual void schliesse() = 0;
    virtual bool sichtbar() const = 0;

    // An entry of the window's menu bar, after those made before: a menu of
    // the bar, or an item of the menu `menue` (or, without one, of the bar).
    // The bar appears with its first entry; the client area keeps its size below it.
    virtual Menuekern& neuerMenueeintrag(Menueart art, Menuekern* menue, Tastenkuerzel kuerzel) = 0;
    // The height of a line of text in the window's font, in twips.
    virtual int zeilenhoehe() const = 0;
    // The focus goes to the control that follows `element` in the focus order.
    virtual void fokussiereNachfolger(Elementkern& element) = 0;
    // A window that places its controls itself: its client area's size now
    // (twips, links and oben 0), the least size the player can give it, and
    // a handler that runs whenever its size changed.
    virtual Rechteck clientgroesse() const = 0;
    virtual void setzeMindestgroesse(int breite, int hoehe) = 0;
    virtual void beiGroesse(std::function<void()> handlung) = 0;
    virtual void beiTaste(Fenstertaste taste, std::function<void()> handlung) = 0;
    // Timers, a watch of a file and work beside the window's thread, each
    // handing back to the window's thread and silent once the window is gone.
    virtual std::unique_ptr<Zeitgeber> neuerZeitgeber(std::function<void()> handlung) = 0;
    virtual std::unique_ptr<Dateiwache> neueDateiwache(std::function<void(bool datei)> geaendert) = 0;
    virtual Nebenlauf& nebenlauf() = 0;
    // The window takes every key and mouse button of the player itself: each
    // key down and up (Tab, Enter, Esc, Alt and F10 among them) goes to
    // `taste`, none to a control, the dialog keys or the menu; each button
    // released over the client area, its controls too, and each turn of the
    // wheel to `maus`. Its controls take neither the focus nor the mouse.
    virtual void nimmEingaben(std::function<void(const Tastendruck&)> taste,
                              std::function<void(const Mausereignis&)> maus) = 0;
    // The mouse pointer over the client area.
    virtual void setzeZeiger(Mauszeiger zeiger) = 0;
};

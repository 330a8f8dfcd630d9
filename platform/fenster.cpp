/*
 * Implements Fenster. The window gets its kern from the Plattform and hands titles, sizes and
 * focus calls to it. Each control is made the same way: the kern makes an Elementkern, gets its
 * text and place, and is wrapped in the control class that elemente_ keeps. Menus work alike;
 * menueleiste_ holds the bar's order and menueeintraege_ owns the entries. Closing goes through
 * schliessenErbeten: it asks entladenErlaubt, runs the unload step once, then runs the handlings
 * registered with beiEntladen.
 */
#include "platform/fenster.h"

#include <algorithm>

#include "platform/plattform.h"

// plattform.fensterkern receives this window while its constructor is still running, with only
// plattform_ and art_ set so far.
Fenster::Fenster(Plattform& plattform, const Fensterart& art) : plattform_(plattform), art_(art) {
    kern_ = plattform.fensterkern(*this);
}

// kern_ stays empty here, so every call that reaches kern_ needs setzeKern first.
Fenster::Fenster(Plattform& plattform, const Fensterart& art, OhneKern) : plattform_(plattform), art_(art) {}

// The controls go before the kern that holds their desktop's controls (members' order).
Fenster::~Fenster() = default;

void Fenster::setzeTitel(std::string_view cp1252) { kern_->setzeTitel(cp1252); }

std::string Fenster::titel() const { return kern_->titel(); }

// Once unloaded, the window answers true at once and runs nothing again. entladen_ is set before
// the unload step, so a close asked for during that step or a handling also returns true without
// running twice. A refusal by entladenErlaubt changes nothing.
bool Fenster::schliessenErbeten() {
    if (entladen_) return true;
    if (!entladenErlaubt()) return false;
    entladen_ = true;
    entladeschritt();
    // A handling may take itself or another back while the list is walked.
    const auto handlungen = beiEntladen_;
    // Handlings run in the order they were registered. One taken back during this walk still runs,
    // since the copy still holds it.
    for (const auto& [nummer, handlung] : handlungen) handlung();
    return true;
}

// Numbers count up from 1, one per registration, so the first call returns 1 and 0 is never handed
// out.
int Fenster::beiEntladen(std::function<void()> handlung) {
    beiEntladen_.emplace_back(++naechsteNummer_, std::move(handlung));
    return naechsteNummer_;
}

// Removes every entry with that number; an unknown or already removed number leaves the list
// unchanged.
void Fenster::trenne(int nummer) {
    std::erase_if(beiEntladen_, [nummer](const auto& eintrag) { return eintrag.first == nummer; });
}

// With a frame, the kern is made inside the frame's kern. The control sits on the heap, so the
// reference handed back stays valid when elemente_ grows.
template <class Art>
Art& Fenster::neu(Elementart art, std::string_view text, const Rechteck& platz, Rahmen* rahmen) {
    Elementkern& kern = kern_->neuesElement(art, rahmen ? &rahmen->kern() : nullptr);
    kern.setzeText(text);
    kern.platziere(platz);
    auto element = std::make_unique<Art>(kern);
    Art& ergebnis = *element;
    elemente_.push_back(std::move(element));
    return ergebnis;
}

Knopf& Fenster::knopf(std::string_view text, const Rechteck& platz, Rahmen* rahmen) {
    return neu<Knopf>(Elementart::Knopf, text, platz, rahmen);
}

Optionsknopf& Fenster::optionsknopf(std::string_view text, const Rechteck& platz, Rahmen* rahmen) {
    return neu<Optionsknopf>(Elementart::Optionsknopf, text, platz, rahmen);
}

Rahmen& Fenster::rahmen(std::string_view titel, const Rechteck& platz) {
    return neu<Rahmen>(Elementart::Rahmen, titel, platz, nullptr);
}

// A drop-down list starts with empty text, so no entry shows until one is selected.
Auswahlliste& Fenster::auswahlliste(const Rechteck& platz, Rahmen* rahmen) {
    return neu<Auswahlliste>(Elementart::Auswahlliste, {}, platz, rahmen);
}

Beschriftung& Fenster::textblock(std::string_view text, const Rechteck& platz) {
    return neu<Beschriftung>(Elementart::Textblock, text, platz, nullptr);
}

// The kerns are passed on in the order given; the kern itself sets the focus order.
void Fenster::setzeTabfolge(std::initializer_list<Steuerelement*> reihenfolge) {
    std::vector<Elementkern*> folge;
    for (Steuerelement* element : reihenfolge) folge.push_back(&element->kern());
    kern_->setzeTabfolge(folge);
}

// Only the listed controls change; the pointer over the window's client area stays as it is.
void Fenster::setzeZeiger(Mauszeiger zeiger, std::initializer_list<Steuerelement*> controls) {
    for (Steuerelement* control : controls) control->setzeZeiger(zeiger);
}

Kontrollkaestchen& Fenster::kontrollkaestchen(std::string_view text, const Rechteck& platz, Rahmen* rahmen) {
    return neu<Kontrollkaestchen>(Elementart::Kontrollkaestchen, text, platz, rahmen);
}

Textfeld& Fenster::textfeld(const Rechteck& platz, Rahmen* rahmen) {
    return neu<Textfeld>(Elementart::Textfeld, {}, platz, rahmen);
}

Beschriftung& Fenster::beschriftung(std::string_view text, const Rechteck& platz, Rahmen* rahmen) {
    return neu<Beschriftung>(Elementart::Beschriftung, text, platz, rahmen);
}

Beschriftung& Fenster::gekuerzteBeschriftung(const Rechteck& platz) {
    return neu<Beschriftung>(Elementart::GekuerzteBeschriftung, {}, platz, nullptr);
}

Beschriftung& Fenster::pfadanzeige(std::string_view text, const Rechteck& platz, Rahmen* rahmen) {
    return neu<Beschriftung>(Elementart::Pfadanzeige, text, platz, rahmen);
}

// A menu has no parent menu and no shortcut. The bar keeps a plain pointer, while ownership goes
// to menueeintraege_.
Menue& Fenster::menue(std::string_view text) {
    auto menue = std::make_unique<Menue>(kern_->neuerMenueeintrag(Menueart::Menue, nullptr, {}));
    Menue& ergebnis = *menue;
    ergebnis.setzeText(text);
    menueleiste_.push_back(&ergebnis);
    menueeintraege_.push_back(std::move(menue));
    return ergebnis;
}

// Without a menu the item goes straight onto the bar, so menueleiste_ holds menus and bare items
// in the order they were made.
Menuepunkt& Fenster::menuepunkt(std::string_view text, Menue* menue, Tastenkuerzel kuerzel) {
    auto punkt = std::make_unique<Menuepunkt>(
        kern_->neuerMenueeintrag(Menueart::Punkt, menue ? &menue->kern() : nullptr, kuerzel));
    Menuepunkt& ergebnis = *punkt;
    ergebnis.setzeText(text);
    if (menue)
        menue->punkte_.push_back(&ergebnis);
    else
        menueleiste_.push_back(&ergebnis);
    menueeintraege_.push_back(std::move(punkt));
    return ergebnis;
}

// The kern is cast to the kind's own interface because Art's constructor takes that type; a kern
// of another kind makes the cast throw std::bad_cast. No text is set.
template <class Art, class Kern>
Art& Fenster::neuOhneText(Elementart art, const Rechteck& platz) {
    auto& kern = dynamic_cast<Kern&>(kern_->neuesElement(art, nullptr));
    kern.platziere(platz);
    auto element = std::make_unique<Art>(kern);
    Art& ergebnis = *element;
    elemente_.push_back(std::move(element));
    return ergebnis;
}

Zeichenflaeche& Fenster::zeichenflaeche(const Rechteck& platz) {
    return neuOhneText<Zeichenflaeche, Zeichenflaechenkern>(Elementart::Zeichenflaeche, platz);
}

Tabelle& Fenster::tabelle(const Rechteck& platz) {
    return neuOhneText<Tabelle, Tabellenkern>(Elementart::Tabelle, platz);
}

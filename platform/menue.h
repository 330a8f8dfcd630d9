#pragma once
// A window's menu bar: its menus with their items, and items on the bar
// itself. A caption marks its access key with '&' (Alt and the letter opens
// the menu or chooses the item; "&&" is an ampersand); an item may have a
// shortcut, Ctrl and a letter, that chooses it wherever the window's focus is.
// Menuekern is what a desktop holds of an entry; the window sees it through
// the handles Menue and Menuepunkt, which Fenster makes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Ctrl and a letter from 'A' to 'Z'; 0 for none.
struct Tastenkuerzel {
    char strg = 0;
};

enum class Menueart {
    Menue,  // a menu of the bar
    Punkt,  // an item: of a menu, or of the bar itself
};

class Menuekern {
public:
    virtual ~Menuekern() = default;
    virtual void setzeText(std::string_view cp1252) = 0;
    // The caption with its '&', without the shortcut.
    virtual std::string text() const = 0;
    // What the player's choice does: the item's handler runs.
    virtual void waehle() = 0;
    virtual void beiWahl(std::function<void()> handlung) = 0;
};

class Menueeintrag {
public:
    explicit Menueeintrag(Menuekern& kern) : kern_(kern) {}
    virtual ~Menueeintrag() = default;
    Menueeintrag(const Menueeintrag&) = delete;
    Menueeintrag& operator=(const Menueeintrag&) = delete;

    void setzeText(std::string_view cp1252) { kern_.setzeText(cp1252); }
    std::string text() const { return kern_.text(); }
    Menuekern& kern() const { return kern_; }

private:
    Menuekern& kern_;
};

class Menuepunkt : public Menueeintrag {
public:
    using Menueeintrag::Menueeintrag;
    void waehle() { kern().waehle(); }
    void beiWahl(std::function<void()> handlung) { kern().beiWahl(std::move(handlung)); }
};

class Menue : public Menueeintrag {
public:
    using Menueeintrag::Menueeintrag;
    // Its items, top to bottom.
    const std::vector<Menuepunkt*>& punkte() const { return punkte_; }

private:
    friend class Fenster;
    std::vector<Menuepunkt*> punkte_;
};

#pragma once
// A one-line text box: its text as typed, and the length it may have.
#include <cstddef>
#include <functional>

#include "grund/cp1252.h"
#include "platform/steuerelemente.h"

class Textfeldkern : public virtual Elementkern {
public:
    // The text as typed: Windows-1252 up to the first character it cannot
    // hold, and that character.
    virtual Cp1252Umwandlung eingabe() const = 0;
    // At most `zeichen` characters: typing stops at the limit, and an edit
    // that would go beyond it by more than one character (a paste) is
    // refused whole; `zuLang` runs once the box holds its old text again.
    // The program's own setzeText is not limited.
    virtual void begrenze(std::size_t zeichen, std::function<void()> zuLang) = 0;
};

class Textfeld : public Beschrifteteselement {
public:
    using Beschrifteteselement::Beschrifteteselement;
    Cp1252Umwandlung eingabe() const { return kern_().eingabe(); }
    void begrenze(std::size_t zeichen, std::function<void()> zuLang) { kern_().begrenze(zeichen, std::move(zuLang)); }

private:
    Textfeldkern& kern_() const { return dynamic_cast<Textfeldkern&>(kern()); }
};

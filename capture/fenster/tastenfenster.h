#pragma once
// taste_ger and taste_eng: the capture window. It turns one key, mouse
// button or wheel turn into the name the player's game gives it and unloads
// itself; every unload with a key checks it against the binds in
// wolfconfig_mp.cfg and hands the key on when the player keeps it. Esc and the close box leave it without a key. It has no
// control that takes the focus or the mouse, so every key and click is its own.
#include <functional>
#include <optional>
#include <string>

#include "capture/bindkonflikt.h"
#include "capture/fangschritte.h"
#include "platform/fenster.h"
#include "platform/tastendruck.h"

struct Umgebung;

class Tastenfenster : public Fenster {
public:
    // The load step. The English table's window is taste_eng, every other taste_ger.
    Tastenfenster(Umgebung& umgebung, Spielart art);

    void Sprache();
    // The key named so far; none before one is named.
    const std::optional<std::string>& taste() const { return schritte_.taste(); }
    // taste_eng or taste_ger.
    const char* name() const { return name_; }

    // Runs when the window unloads without a key: the capture ends.
    std::function<void()> ohneTaste;
    // Runs when the window unloads with a key that the player keeps.
    std::function<void(const Behaltenetaste&)> tasteBehalten;

    Beschriftung* Label1;

protected:
    void entladeschritt() override;

private:
    void tastenereignis(const Tastendruck& druck);
    void mausereignis(const Mausereignis& ereignis);
    void entladeWenn(bool entladen);

    Umgebung& umgebung_;
    Fangschritte schritte_;
    const char* name_;
    bool entlaedtSich_ = false;  // the window unloads itself, not the desktop
};

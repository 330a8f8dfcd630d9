#pragma once
// taste_ger and taste_eng: the capture window. It turns one key or mouse
// button into the game's key name in Taste and unloads itself; every unload
// checks the key against the binds in wolfconfig_mp.cfg. It has no control
// that takes the focus or the mouse, so every key and click is its own.
#include <QLabel>
#include <cstdint>

#include "capture/fangschritte.h"
#include "platform/fenster.h"

struct Umgebung;

class Tastenfenster : public Fenster {
    Q_OBJECT
public:
    // The load step. layout 0 is taste_ger, 1 is taste_eng.
    Tastenfenster(Umgebung& umgebung, std::int16_t layout);

    void Sprache();

    QLabel* Label1;

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void entladeschritt() override;

private:
    void entladeWenn(bool entladen);

    Umgebung& umgebung_;
    Fangschritte schritte_;
};

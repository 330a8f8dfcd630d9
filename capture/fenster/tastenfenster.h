#pragma once
// taste_ger and taste_eng: the capture window. It turns one key, mouse
// button or wheel turn into the name the player's game gives it and unloads
// itself; every unload with a key checks it against the binds in
// wolfconfig_mp.cfg and hands the key on when the player keeps it. Esc and the close box leave it without a key. It has no
// control that takes the focus or the mouse, so every key and click is its own.
#include <QLabel>

#include "capture/bindkonflikt.h"
#include "capture/fangschritte.h"
#include "platform/qt/qtfenster.h"

struct Umgebung;

class Tastenfenster : public Qtfenster {
    Q_OBJECT
public:
    // The load step. The English table's window is taste_eng, every other taste_ger.
    Tastenfenster(Umgebung& umgebung, Spielart art);

    void Sprache();
    // The key named so far; none before one is named.
    const std::optional<std::string>& taste() const { return schritte_.taste(); }

    QLabel* Label1;

signals:
    // The window unloads without a key: the capture ends.
    void ohneTaste();
    // The window unloads with a key that the player keeps.
    void tasteBehalten(const Behaltenetaste& taste);

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void entladeschritt() override;

private:
    void entladeWenn(bool entladen);

    Umgebung& umgebung_;
    Fangschritte schritte_;
    bool entlaedtSich_ = false;  // the window unloads itself, not the desktop
};

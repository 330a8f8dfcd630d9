#pragma once
// The About window: a panel without title bar with logo, title, version and
// platform, the platform in the catalog's language. A click on the logo or the panel's background, or a key that
// produces a character, closes it; a click on the margin around the panel does not.
#include <QFrame>
#include <QLabel>

#include "platform/qt/qtfenster.h"

struct Umgebung;

class Splashscreen : public Qtfenster {
    Q_OBJECT
public:
    explicit Splashscreen(Umgebung& umgebung);

    QFrame* Frame1;
    QLabel* imgLogo;
    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* lblPlatform;
    QLabel* lblCopyright;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
};

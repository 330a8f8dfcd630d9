#pragma once
// The capture under test: a game directory, the state with a catalog whose
// lines read "L<number>", and the scripted desktop.
#include <QCoreApplication>
#include <QEvent>

#include "capture/fenster/tastenfang.h"
#include "core/scripthilfe.h"
#include "platform/skript_plattform.h"
#include "fensterumgebung/umgebung.h"

struct Fangumgebung : Scriptordner {
    ~Fangumgebung() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::optional<std::string> fange() {
        const auto taste = Tastenfang(umgebung);
        return taste ? std::optional(taste->name) : std::nullopt;
    }

    SkriptPlattform plattform;
    Fensterverwaltung fenster{plattform};
    std::vector<std::string> laufend;  // the programs running on the machine; a test may start the game here
    Umgebung umgebung{zustand, plattform, fenster, [this] { return laufend; }, {}};
};

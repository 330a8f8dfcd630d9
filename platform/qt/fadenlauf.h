#pragma once
// The desktop's Nebenlauf: the work runs on a thread of its own (QThread),
// what follows on the owner's thread through its event loop, and not at all
// once the owner is gone.
#include <QObject>

#include "grund/nebenlauf.h"

class Fadenlauf : public Nebenlauf {
public:
    explicit Fadenlauf(QObject& besitzer) : besitzer_(besitzer) {}
    void starte(std::function<void()> arbeit, std::function<void()> danach) override;

private:
    QObject& besitzer_;
};

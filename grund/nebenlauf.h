#pragma once
// Work that may take long (reading or writing a large file) runs through a
// Nebenlauf: `arbeit` on a thread of its own, so that the window stays
// responsive, then `danach` on the thread that started it, where boxes are
// shown. A runner whose owner is gone drops `danach`. `arbeit` touches only
// what it was given; it must not throw.
#include <functional>

class Nebenlauf {
public:
    virtual ~Nebenlauf() = default;
    virtual void starte(std::function<void()> arbeit, std::function<void()> danach) = 0;
};

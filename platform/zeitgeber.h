#pragma once
// A window's timer: its handler runs on the window's thread once the interval
// has passed, once or again and again, and never after the timer or its
// window is gone.
class Zeitgeber {
public:
    virtual ~Zeitgeber() = default;
    // Starts anew, also when it runs: the handler runs `ms` milliseconds from now.
    virtual void starte(int ms, bool einmal) = 0;
    virtual void halte() = 0;
    virtual bool laeuft() const = 0;
};

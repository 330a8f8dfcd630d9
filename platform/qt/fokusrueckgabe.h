#pragma once
// While it lives, a modal window or box is open. Afterwards the window that
// was active when it opened, the one whose button opened it, is active again
// with its focus where it was, as Windows gives a modal window's owner the
// focus back. Without it the desktop would pick any window of the program.
#include <QPointer>
#include <QWidget>

class Fokusrueckgabe {
public:
    Fokusrueckgabe();
    ~Fokusrueckgabe();
    Fokusrueckgabe(const Fokusrueckgabe&) = delete;
    Fokusrueckgabe& operator=(const Fokusrueckgabe&) = delete;

private:
    QPointer<QWidget> besitzer_;
};

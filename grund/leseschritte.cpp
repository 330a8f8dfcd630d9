/*
 * Keeps one optional observer in an atomic pointer and calls it once per read step.
 */
#include "grund/leseschritte.h"

#include <atomic>

namespace {

std::atomic<Lesebeobachter> beobachter{nullptr};

}  // namespace

void setzeLesebeobachter(Lesebeobachter neu) { beobachter = neu; }

void leseschritt(std::string_view datei) {
    if (const Lesebeobachter b = beobachter) b(datei);
}

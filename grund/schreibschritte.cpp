/*
 * Holds one process-wide observer pointer, set by a test and called with each named write step.
 */
#include "grund/schreibschritte.h"

#include <atomic>

namespace {

std::atomic<Schrittbeobachter> beobachter{nullptr};

}  // namespace

void setzeSchrittbeobachter(Schrittbeobachter neu) { beobachter = neu; }

void schreibschritt(std::string_view schritt) {
    if (const Schrittbeobachter b = beobachter) b(schritt);
}

#pragma once
// The steps of a write, named where they happen, so that a test can end the
// program at any of them as a kill would and look at what the next start
// finds. Nothing watches them in the program itself.
#include <string_view>

using Schrittbeobachter = void (*)(std::string_view schritt);

// The test's observer; null (the default) for none.
void setzeSchrittbeobachter(Schrittbeobachter beobachter);

// Called by the write path after each step.
void schreibschritt(std::string_view schritt);

#pragma once
// Every read of a file, named where it happens, so that a test can watch on
// which thread the program reads, hold a read back, or make it fail as an
// exhausted memory would (by throwing std::bad_alloc). Nothing watches them
// in the program itself.
#include <string_view>

using Lesebeobachter = void (*)(std::string_view datei);

// The test's observer; null (the default) for none.
void setzeLesebeobachter(Lesebeobachter beobachter);

// Called by Lesedatei before each piece it reads of the file.
void leseschritt(std::string_view datei);

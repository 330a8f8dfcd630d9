#pragma once
// A message box of the Win32 desktop: the system's MessageBoxW, whose buttons
// a hook of the calling thread names in the language of the program's
// catalog, whatever the language of Windows. Esc answers a Yes/No question
// No, and a question with Cancel Cancel.
#include <string>
#include <string_view>

#include "grund/meldung.h"

// programmtitel is the caption of a box without a title of its own; sprache
// "de" or "en". Returns IDOK, IDYES, IDNO or IDCANCEL.
int zeigeMeldungsbox(const Meldung& meldung, const std::string& programmtitel, std::string_view sprache);

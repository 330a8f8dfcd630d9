#pragma once
// The active keyboard layout's characters of the typing block's keys (scan
// codes 1 to 83 and the 102nd key), by ToUnicodeEx without modifiers, named
// as X11 names the keys: their scan code + 8.
#include <vector>

#include "platform/desktoptastatur.h"

std::vector<Desktopzeichen> win32Tastenzeichen();

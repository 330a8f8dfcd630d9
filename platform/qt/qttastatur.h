#pragma once
// The keyboard of the Qt desktop on Linux.
#include <string>
#include <vector>

#include "platform/desktoptastatur.h"

// The layout, as Tastaturvorgabe reads it: on X11 the XKB layout of the
// active group, elsewhere (Wayland, no display) the locale of the session.
std::string desktopTastaturlayout();

// Every key's character, on X11 (through libxkbcommon's reading of the key's
// symbol); empty where the desktop does not tell.
std::vector<Desktopzeichen> desktopTastenzeichen();

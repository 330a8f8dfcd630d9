#pragma once
// The desktop's keyboard layout, as Tastaturvorgabe reads it: on Windows the
// active keyboard layout's identifier, on X11 the XKB layout of the active
// group, elsewhere (Wayland, no display) the locale of the session.
#include <string>

std::string desktopTastaturlayout();

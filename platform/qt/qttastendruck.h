#pragma once
// Qt's key and mouse events as the window that takes them itself learns of them.
#include <QKeyEvent>

#include "platform/tastendruck.h"

Tastendruck qtTastendruck(const QKeyEvent& ereignis);

// The button released: 1 left, 2 right, 3 middle, 4 back, 5 forward.
Mausereignis qtMausknopf(Qt::MouseButton knopf);

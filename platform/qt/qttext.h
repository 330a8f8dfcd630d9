#pragma once
// The widget boundary: the program's texts are Windows-1252 bytes, Qt's are UTF-16.
#include <QString>
#include <string_view>

#include "grund/cp1252.h"

QString qtext(std::string_view cp1252);
Cp1252Umwandlung cp1252text(const QString& text);

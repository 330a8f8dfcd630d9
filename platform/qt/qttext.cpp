/*
 * Converts text both ways between the program's Windows-1252 bytes and Qt's UTF-16 QString,
 * through the grund/cp1252 routines.
 */
#include "platform/qt/qttext.h"

QString qtext(std::string_view cp1252) {
    const std::u16string text = cp1252ZuUtf16(cp1252);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

Cp1252Umwandlung cp1252text(const QString& text) {
    return utf16ZuCp1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

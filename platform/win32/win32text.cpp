/*
 * Converts between the program's Windows-1252 bytes and the wide strings of the W functions,
 * through the grund conversions.
 */
#include "platform/win32/win32text.h"

#include "grund/cp1252.h"

std::wstring breittext(std::string_view cp1252) {
    const std::u16string text = cp1252ZuUtf16(cp1252);
    return {text.begin(), text.end()};
}

std::string cp1252AusBreit(std::wstring_view text) {
    return utf16ZuCp1252(std::u16string(text.begin(), text.end())).bytes;
}

std::string fenstertext(HWND fenster) {
    // Room for the terminator, then cut to the copied count.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(fenster)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(fenster, text.data(), static_cast<int>(text.size()))));
    return cp1252AusBreit(text);
}

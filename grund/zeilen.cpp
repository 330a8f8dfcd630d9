/*
 * Appends a line and its CR LF ending to a byte string.
 */
#include "grund/zeilen.h"

void zeileAnhaengen(std::string& bytes, std::string_view zeile) {
    bytes.append(zeile);
    bytes.append(kZeilenende);
}

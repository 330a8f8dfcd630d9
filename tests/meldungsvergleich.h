/*
 * Gives Meldung equality over all five fields and a stream form, so that EXPECT_EQ compares whole
 * boxes and lists of boxes and prints them readably.
 */
#pragma once
// Message boxes compare whole and print readably in test failures.
#include <ostream>
#include <string>

#include "grund/meldung.h"

inline bool operator==(const Meldung& a, const Meldung& b) {
    return a.text == b.text && a.titel == b.titel && a.symbol == b.symbol && a.knoepfe == b.knoepfe &&
           a.standard == b.standard;
}

inline std::ostream& operator<<(std::ostream& aus, const Meldung& m) {
    // A missing title prints as "no title", and the default button is named only when it is the
    // second.
    return aus << "{\"" << m.text << "\", " << (m.titel ? "\"" + *m.titel + "\"" : std::string("no title")) << ", "
               << static_cast<int>(m.symbol) << ", " << static_cast<int>(m.knoepfe)
               << (m.standard == Standardknopf::Zweiter ? ", No is default" : "") << "}";
}

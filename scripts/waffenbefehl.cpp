/*
 * Only the primary weapon has a short command; Granate falls through to the last return.
 */
#include "scripts/waffenbefehl.h"

std::string Waffenbefehl(Waffenart art, bool kurz) {
    switch (art) {
        case Waffenart::Primaer: return kurz ? "vstr primaertogk" : "vstr primaertog";
        case Waffenart::Equipment: return "vstr sekundaertog";
        case Waffenart::Granate: break;
    }
    return "vstr gren";
}

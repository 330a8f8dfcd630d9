/*
 * Builds, once, the fixed list of keyboard and mouse fields in key-width coordinates, names each
 * field for the player's game, and finds the field that an arrow key moves to. Tastaturfelder
 * hands out the one list that baueFelder fills on first use, so a field's index means the same
 * field to Feldname and Nachbarfeld. Mouse fields carry scan code 0 and their own name, and that
 * is how Feldname tells them apart.
 */
#include "belegung/tastaturbild.h"

#include <cmath>
#include <limits>

#include "programm/spielart.h"
#include "capture/tastencode.h"
#include "capture/tastennamen.h"

namespace {

// Each key goes in at its top left corner, one key width square unless given a size; the order of
// the calls is the order of the fields, keyboard row by row and then the mouse.
std::vector<Tastenfeld> baueFelder() {
    std::vector<Tastenfeld> f;
    const auto taste = [&f](std::uint16_t code, double x, double y, double b = 1, double h = 1) {
        f.push_back({code, {}, x, y, b, h});
    };
    // reihe places `anzahl` consecutive scan codes side by side, one key width apart from x;
    // reihe(0x02, 12, 1, 1.5), for example, fills x 1 to 12 of that row.
    const auto reihe = [&taste](std::uint16_t erster, int anzahl, double x, double y) {
        for (int i = 0; i < anzahl; ++i) taste(static_cast<std::uint16_t>(erster + i), x + i, y);
    };
    // Function row.
    taste(0x01, 0, 0);
    reihe(0x3B, 4, 2, 0);
    reihe(0x3F, 4, 6.5, 0);
    reihe(0x43, 2, 11, 0);
    taste(0x57, 13, 0);
    taste(0x58, 14, 0);
    taste(0xE037, 15.25, 0);
    taste(0x46, 16.25, 0);
    taste(0xE11D, 17.25, 0);
    // Number row.
    taste(0x29, 0, 1.5);
    reihe(0x02, 12, 1, 1.5);
    taste(0x0E, 13, 1.5, 2);
    taste(0xE052, 15.25, 1.5);
    taste(0xE047, 16.25, 1.5);
    taste(0xE049, 17.25, 1.5);
    taste(0x45, 18.5, 1.5);
    taste(0xE035, 19.5, 1.5);
    taste(0x37, 20.5, 1.5);
    taste(0x4A, 21.5, 1.5);
    // Top letter row, with the tall Enter key.
    taste(0x0F, 0, 2.5, 1.5);
    reihe(0x10, 12, 1.5, 2.5);
    taste(0x1C, 13.75, 2.5, 1.25, 2);
    taste(0xE053, 15.25, 2.5);
    taste(0xE04F, 16.25, 2.5);
    taste(0xE051, 17.25, 2.5);
    reihe(0x47, 3, 18.5, 2.5);
    taste(0x4E, 21.5, 2.5, 1, 2);
    // Middle letter row.
    taste(0x3A, 0, 3.5, 1.75);
    reihe(0x1E, 11, 1.75, 3.5);
    taste(0x2B, 12.75, 3.5);
    reihe(0x4B, 3, 18.5, 3.5);
    // Bottom letter row.
    taste(0x2A, 0, 4.5, 1.25);
    taste(0x56, 1.25, 4.5);
    reihe(0x2C, 10, 2.25, 4.5);
    taste(0x36, 12.25, 4.5, 2.75);
    taste(0xE048, 16.25, 4.5);
    reihe(0x4F, 3, 18.5, 4.5);
    taste(0xE01C, 21.5, 4.5, 1, 2);
    // Space row.
    taste(0x1D, 0, 5.5, 1.25);
    taste(0xE05B, 1.25, 5.5, 1.25);
    taste(0x38, 2.5, 5.5, 1.25);
    taste(0x39, 3.75, 5.5, 6.25);
    taste(0xE038, 10, 5.5, 1.25);
    taste(0xE05C, 11.25, 5.5, 1.25);
    taste(0xE05D, 12.5, 5.5, 1.25);
    taste(0xE01D, 13.75, 5.5, 1.25);
    taste(0xE04B, 15.25, 5.5);
    taste(0xE050, 16.25, 5.5);
    taste(0xE04D, 17.25, 5.5);
    taste(0x52, 18.5, 5.5, 2);
    taste(0x53, 20.5, 5.5);
    // The mouse: left and right button, the wheel between them, the side buttons below.
    const auto maus = [&f](std::string_view name, double x, double y, double b, double h) {
        f.push_back({0, name, x, y, b, h});
    };
    // The buttons are 2.25 high, as tall as the three 0.75-high wheel fields stacked from y 1.5 to
    // 3.75; the right button ends at 23.5 + 3.25 + 1.5 = 28.25, the picture's width.
    maus("MOUSE1", kMauslinks, 1.5, 1.5, 2.25);
    maus("MWHEELUP", kMauslinks + 1.5, 1.5, 1.75, 0.75);
    maus("MOUSE3", kMauslinks + 1.5, 2.25, 1.75, 0.75);
    maus("MWHEELDOWN", kMauslinks + 1.5, 3, 1.75, 0.75);
    maus("MOUSE2", kMauslinks + 3.25, 1.5, 1.5, 2.25);
    maus("MOUSE5", kMauslinks, 4.25, 1.5, 1);
    maus("MOUSE4", kMauslinks, 5.25, 1.5, 1);
    return f;
}

}  // namespace

const std::vector<Tastenfeld>& Tastaturfelder() {
    // A function-local static, so the list is built on the first call only and then shared by
    // every caller.
    static const std::vector<Tastenfeld> felder = baueFelder();
    return felder;
}

std::optional<std::string> Tastenbeschriftung(std::int16_t tastatur, std::uint16_t scancode, Tastensymbol symbol) {
    // The game's tables decide first; only when they give no name do the two Enter keys get their
    // fixed names, and any other key gets none.
    if (auto name = Tastenname(spielartAus(tastatur), scancode, symbol)) return name;
    // Enter has no name in the tables; the capture window names it at key down.
    if (scancode == kScancodeEnter) return std::string(kNameEnter);
    if (scancode == kScancodeKeypadEnter) return std::string(kNameKeypadEnter);
    return std::nullopt;
}

std::optional<std::string> Feldname(std::int16_t tastatur, const Tastenfeld& feld, const Tastensymbole& symbole) {
    if (feld.scancode == 0) return std::string(feld.mausname);
    // A key with no entry in `symbole` is named with a default Tastensymbol.
    const auto symbol = symbole.find(feld.scancode);
    return Tastenbeschriftung(tastatur, feld.scancode, symbol == symbole.end() ? Tastensymbol{} : symbol->second);
}

std::size_t Nachbarfeld(std::size_t von, Richtung richtung) {
    const std::vector<Tastenfeld>& felder = Tastaturfelder();
    // An index past the list falls back to field 0.
    if (von >= felder.size()) return 0;
    const auto mitte = [](const Tastenfeld& f) { return std::pair{f.x + f.breite / 2, f.y + f.hoehe / 2}; };
    const auto [x0, y0] = mitte(felder[von]);
    std::size_t bestes = von;
    double besterAbstand = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const auto [x, y] = mitte(felder[i]);
        const double dx = x - x0, dy = y - y0;
        double vorwaerts = 0, seitwaerts = 0;
        switch (richtung) {
            case Richtung::Links: vorwaerts = -dx, seitwaerts = dy; break;
            case Richtung::Rechts: vorwaerts = dx, seitwaerts = dy; break;
            case Richtung::Hoch: vorwaerts = -dy, seitwaerts = dx; break;
            case Richtung::Runter: vorwaerts = dy, seitwaerts = dx; break;
        }
        // Fields less than a quarter key width ahead are skipped, which also drops the start field
        // itself, whose forward distance is 0.
        if (vorwaerts < 0.25) continue;
        // Staying in the row or column weighs more than going far.
        const double abstand = vorwaerts + 3 * std::abs(seitwaerts);
        if (abstand < besterAbstand) {
            besterAbstand = abstand;
            bestes = i;
        }
    }
    // Still `von` when no field lay ahead.
    return bestes;
}

// The access keys of the menus: one per caption, first letters of words
// first, each letter once per menu, whatever the case.
#include <gtest/gtest.h>

#include "programm/zugriffstasten.h"

namespace {

TEST(Zugriffstasten, JedeBeschriftungIhrBuchstabe) {
    const struct {
        std::vector<std::string> beschriftungen;
        std::vector<std::string> erwartet;
    } faelle[] = {
        // The start window's and the editor's menus, in both languages.
        {{"Datei", "Taste einf\xFCgen"}, {"&Datei", "&Taste einf\xFCgen"}},
        {{"File", "Insert key"}, {"&File", "&Insert key"}},
        {{"Einstellungen", "Tastenbelegung", "\xDC" "ber"}, {"&Einstellungen", "&Tastenbelegung", "\xDC&ber"}},
        {{"Settings", "Key bindings", "About"}, {"&Settings", "&Key bindings", "&About"}},
        {{"wolfconfig_mp.cfg", "Autoexec.cfg", "Speichern", "Beenden (o. Speichern)"},
         {"&wolfconfig_mp.cfg", "&Autoexec.cfg", "&Speichern", "&Beenden (o. Speichern)"}},
        {{"wolfconfig_mp.cfg", "Autoexec.cfg", "Save", "Exit (without saving)"},
         {"&wolfconfig_mp.cfg", "&Autoexec.cfg", "&Save", "&Exit (without saving)"}},
        // A taken first letter: the next word's, then any other, upper and lower case alike.
        {{"Speichern", "speichern unter", "Suchen"}, {"&Speichern", "speichern &unter", "Su&chen"}},
        {{"Save", "save"}, {"&Save", "s&ave"}},
        // Nothing free: no access key; an own '&' is doubled so that it shows.
        {{"ab", "ba", "AB"}, {"&ab", "&ba", "AB"}},
        {{"Laden & Speichern"}, {"&Laden && Speichern"}},
        {{"", "1. Datei"}, {"", "&1. Datei"}},
    };
    for (const auto& fall : faelle) EXPECT_EQ(mitZugriffstasten(fall.beschriftungen), fall.erwartet);
}

}  // namespace

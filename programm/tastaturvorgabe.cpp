#include "programm/tastaturvorgabe.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::int16_t kDeutsch = 0;
constexpr std::int16_t kEnglisch = 1;
// The primary language of a Windows language identifier, in its low ten bits.
constexpr unsigned kSpracheDeutsch = 0x07;

bool istHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::int16_t Tastaturvorgabe(std::string_view layout) {
    if (layout.size() == 8 && std::all_of(layout.begin(), layout.end(), istHex)) {
        unsigned kennung = 0;
        std::from_chars(layout.data(), layout.data() + layout.size(), kennung, 16);
        return (kennung & 0x3FFu) == kSpracheDeutsch ? kDeutsch : kEnglisch;
    }
    const std::size_t ende = std::min(layout.find_first_of("(_-.@"), layout.size());
    const std::string_view name = layout.substr(0, ende);
    const std::string_view rest = layout.substr(ende);
    if (name == "de" || name == "at") return kDeutsch;
    // Switzerland's XKB layout is the German one unless its variant is French;
    // a locale named ch would be Chamorro.
    if (name == "ch" && (rest.empty() || (rest.starts_with("(") && !rest.starts_with("(fr")))) return kDeutsch;
    return kEnglisch;
}

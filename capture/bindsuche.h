#pragma once
// Looks for a bind line of a key among the fields of wolfconfig_mp.cfg. The
// game ends its lines in LF alone, so one field usually holds many lines; the
// line shown runs from the match to the next line feed within the field.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Lesedatei;

// The quoted form, as the program writes its binds, and the bare form, as the
// game writes them. The game reads key names in either case; the quoted form,
// closed by its quote, matches in any case of its letters, while the bare form
// matches only as the game writes it (exactly our names), so that the key s
// does not find the binds of SPACE and SHIFT.
struct Suchtexte {
    std::string zitiert;   // bind "K"
    std::string schlicht;  // bind K
};
Suchtexte suchtexte(std::string_view taste);

// The first field, in file order, that holds either form decides: the quoted
// form when the field holds it anywhere, else the bare one. The result runs from
// the first match of that form to the first line feed at least two characters
// past the search text, that line feed included; empty when there is none.
// None when no field holds either form.
std::optional<std::string> Bindsuche(std::string_view taste, const std::vector<std::string>& felder);

// At most this much of a found line is kept for showing.
inline constexpr std::size_t kAnzeigegrenze = 64 * 1024;

// The same search over fields that arrive piece by piece, in memory bounded
// whatever the length of a field: only the search texts' length of the field's
// end is kept to find matches across pieces, and of a found line only what can
// still be the result, at most kAnzeigegrenze bytes.
class Bindsucher {
public:
    explicit Bindsucher(std::string_view taste);

    // The next piece of the current field.
    void stueck(std::string_view stueck);
    // The current field has ended: its result when it holds either form, else
    // none and the next field begins.
    std::optional<std::string> feldende();

private:
    struct Fund {
        std::string_view text;
        bool gefunden = false;
        bool fertig = false;       // the closing line feed has been reached
        std::uint64_t stelle = 0;  // where in the field the match starts
        bool ohneGross = false;    // letters match in either case
        std::string zeile;

        std::size_t finde(std::string_view bytes) const;
        void sammle(std::string_view bytes, std::uint64_t ab);
        void vergiss();
    };

    bool suche(Fund& fund, std::string_view stueck);
    void merkeRand(std::string_view stueck);

    Suchtexte texte_;
    Fund zitiert_;
    Fund schlicht_;
    std::string rand_;    // the field's last bytes before the current piece
    std::string grenze_;  // rand_ and the start of the piece
    std::uint64_t pos_ = 0;
};

// Reads the file once, field by field, to the first field that decides.
std::optional<std::string> Bindsuche(std::string_view taste, Lesedatei& datei);

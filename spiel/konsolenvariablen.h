#pragma once
// The game console's variables while the game's files run: by name in any
// letter case (the engine compares names without regard to ASCII case). Most
// lines of a game config set a variable, so a name is folded and hashed in
// one pass, eight bytes at a time, and looked up in an open table.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Konsolenvariablen {
public:
    Konsolenvariablen();

    // The variable's text; nullptr when no variable has that name.
    std::string* finde(std::string_view name);
    // The variable's text, made empty when it is new.
    std::string& eintrag(std::string_view name);
    // Every variable by its lower-case name; empties this table.
    std::unordered_map<std::string, std::string> entnehmen();

private:
    struct Variable {
        std::uint64_t hash;
        std::string name;  // lower case
        std::string text;
    };
    // Folds `name` into `gefaltet_` and returns its hash.
    std::uint64_t falte(std::string_view name);
    // The slot of the folded name, or of the empty slot where it belongs.
    std::size_t platz(std::uint64_t hash) const;
    void wachse();

    struct Platz {
        std::uint32_t marke = 0;   // the hash's low half, compared before the name
        std::uint32_t nummer = 0;  // index + 1 into variablen_; 0 for an empty slot
    };
    int bits_ = 10;  // the table has 2^bits_ slots
    std::vector<Platz> plaetze_;
    std::vector<Variable> variablen_;
    std::string gefaltet_;
};

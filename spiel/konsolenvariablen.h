#pragma once
// The game console's variables while the game's files run: by name in any
// letter case (the engine compares names without regard to ASCII case). Most
// lines of a game config set a variable, so a name is folded and hashed in
// one pass, eight bytes at a time, and looked up in an open table. Names and
// texts lie packed in one store, so that a config of nothing but variables
// takes about twice its size, not a string's overhead for every one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Konsolenvariablen {
public:
    Konsolenvariablen();

    // The variable's text, valid until the next change; none when no
    // variable has that name.
    std::optional<std::string_view> finde(std::string_view name) const;
    // Gives the variable its text, creating it.
    void setze(std::string_view name, std::string_view text);
    // Gives an existing variable its text; false when there is none.
    bool aendere(std::string_view name, std::string_view text);
    // Every variable by its lower-case name.
    std::unordered_map<std::string, std::string> alle() const;

private:
    // Where its lower-case name and its text lie in daten_: each a place
    // (the low 48 bits) and a length (the high 16; a line of the game holds
    // at most 1023 bytes).
    struct Variable {
        std::uint64_t name = 0;
        std::uint64_t text = 0;
    };
    static constexpr int kOrtsbits = 48;
    static constexpr std::size_t kLaengste = 0xFFFF;
    static std::uint64_t stueck(std::size_t ort, std::size_t laenge);
    struct Platz {
        std::uint32_t marke = 0;   // the hash's low half, compared before the name
        std::uint32_t nummer = 0;  // index + 1 into variablen_; 0 for an empty slot
    };
    std::string_view ansicht(std::uint64_t stueck) const {
        return {daten_.data() + (stueck & ((std::uint64_t{1} << kOrtsbits) - 1)), stueck >> kOrtsbits};
    }
    std::string_view name(const Variable& v) const { return ansicht(v.name); }
    std::string_view text(const Variable& v) const { return ansicht(v.text); }
    // The hash of a lower-case name.
    static std::uint64_t streuwert(std::string_view klein);
    // `name` in lower case: itself when it holds no capital, else folded into gefaltet_.
    std::string_view falte(std::string_view name) const;
    // The slot of the lower-case name, or the empty slot where it belongs.
    std::size_t platz(std::string_view klein, std::uint64_t hash) const;
    void schreibe(Variable& v, std::string_view text);
    void wachse();
    void verdichte();

    int bits_ = 10;  // the table has 2^bits_ slots
    std::vector<Platz> plaetze_;
    std::vector<Variable> variablen_;
    std::string daten_;
    std::size_t verworfen_ = 0;  // bytes of daten_ that no variable uses any more
    mutable std::string gefaltet_;
};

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
    // (the low 40 bits), a length (the next 12; a line of the game holds at
    // most 1023 bytes) and, for a text, the room it has there (the high 12):
    // a variable set again and again to texts of about one length keeps its place.
    struct Variable {
        std::uint64_t name = 0;
        std::uint64_t text = 0;
    };
    static constexpr int kOrtsbits = 40;
    static constexpr int kLaengenbits = 12;
    static constexpr std::size_t kLaengste = (std::size_t{1} << kLaengenbits) - 1;
    static std::uint64_t stueck(std::size_t ort, std::size_t laenge, std::size_t raum = 0);
    static std::size_t ort(std::uint64_t stueck) { return stueck & ((std::uint64_t{1} << kOrtsbits) - 1); }
    static std::size_t laenge(std::uint64_t stueck) { return (stueck >> kOrtsbits) & kLaengste; }
    static std::size_t raum(std::uint64_t stueck) { return stueck >> (kOrtsbits + kLaengenbits); }
    struct Platz {
        std::uint32_t marke = 0;   // the hash's low half, compared before the name
        std::uint32_t nummer = 0;  // index + 1 into variablen_; 0 for an empty slot
    };
    std::string_view ansicht(std::uint64_t stueck) const { return {daten_.data() + ort(stueck), laenge(stueck)}; }
    std::string_view name(const Variable& v) const { return ansicht(v.name); }
    std::string_view text(const Variable& v) const { return ansicht(v.text); }
    // The hash of a lower-case name.
    static std::uint64_t streuwert(std::string_view klein);
    // A name in lower case (itself when it holds no capital, else folded
    // into gefaltet_) and its hash, found in one pass.
    struct Gefaltet {
        std::string_view klein;
        std::uint64_t hash = 0;
    };
    Gefaltet falte(std::string_view name) const;
    // The slot of the lower-case name, or the empty slot where it belongs.
    std::size_t platz(std::string_view klein, std::uint64_t hash) const;
    void schreibe(Variable& v, std::string_view text);
    void wachse();
    void verdichte();

    int bits_ = 10;  // the table has 2^bits_ slots
    std::vector<Platz> plaetze_;
    std::vector<Variable> variablen_;
    std::string daten_;
    std::size_t verworfen_ = 0;  // bytes of daten_ that no variable has any more
    mutable std::string gefaltet_;
};

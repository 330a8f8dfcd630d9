#pragma once
// The game console's variables while the game's files run: by name in any
// letter case (the engine compares names without regard to ASCII case). Most
// lines of a game config set a variable, so a name is folded and hashed in
// one pass, eight bytes at a time, and looked up in an open table whose
// slots lead straight to the variable. Each variable is one record in a store
// that grows in pieces, never copied as it grows, so that even a config of
// nothing but variables takes about twice its size at the most.
#include <cstdint>
#include <memory>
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
    // A record: the name's length, the text's length and the room the text
    // has (two bytes each), the lower-case name, then the text and the rest
    // of its room: a variable set again and again to texts of about one
    // length keeps its place. A record lies whole in one piece of the store.
    static constexpr std::size_t kKopf = 6;
    static constexpr std::size_t kLaengste = 0xFFFF;
    // A place in the store: the piece (the high bits) and the byte in it
    // (the low 20, room for the largest record).
    static constexpr int kStueckbits = 20;
    // A slot: the record's place + 1 (the low 40 bits; 0 for an empty slot)
    // and the high 24 bits of the name's hash, compared before the name.
    static constexpr int kOrtsbits = 40;

    char* satz(std::uint64_t ort) const {
        return stuecke_[ort >> kStueckbits].get() + (ort & ((std::uint64_t{1} << kStueckbits) - 1));
    }
    static std::size_t feld(const char* satz, int nummer);
    static void setzeFeld(char* satz, int nummer, std::size_t wert);
    static std::string_view name(const char* satz) { return {satz + kKopf, feld(satz, 0)}; }
    static std::string_view text(const char* satz) { return {satz + kKopf + feld(satz, 0), feld(satz, 1)}; }
    static std::uint64_t ortIn(std::uint64_t platz) { return (platz & ((std::uint64_t{1} << kOrtsbits) - 1)) - 1; }
    static std::uint64_t marke(std::uint64_t hash) { return hash >> kOrtsbits; }
    // A slot with the mark of `mitMarke` (a hash or a slot) leading to the record at `ort`.
    static std::uint64_t platzwert(std::uint64_t mitMarke, std::uint64_t ort) {
        return (marke(mitMarke) << kOrtsbits) | (ort + 1);
    }

    // A name in lower case (itself when it holds no capital, else folded
    // into gefaltet_) and its hash, found in one pass.
    struct Gefaltet {
        std::string_view klein;
        std::uint64_t hash = 0;
    };
    Gefaltet falte(std::string_view name) const;
    // The slot of the lower-case name, or the empty slot where it belongs.
    std::size_t platz(std::string_view klein, std::uint64_t hash) const;
    // A new record; its place.
    std::uint64_t neuerSatz(std::string_view name, std::string_view text);
    void schreibe(std::uint64_t& platz, std::string_view text);
    void wachse();
    void verdichte();

    int bits_ = 10;  // the table has 2^bits_ slots
    std::vector<std::uint64_t> plaetze_;
    std::size_t anzahl_ = 0;
    std::vector<std::unique_ptr<char[]>> stuecke_;
    std::size_t frei_ = 0;       // the first free byte of the last piece
    std::size_t letztes_ = 0;    // the size of the last piece
    std::size_t belegt_ = 0;     // bytes in records
    std::size_t verworfen_ = 0;  // of them, in records no variable has any more
    mutable std::string gefaltet_;
};

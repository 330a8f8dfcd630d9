#pragma once
// The game console's variables while the game's files run: by name in any
// letter case (the engine compares names without regard to ASCII case). Most
// lines of a game config set a variable, so a name is folded and hashed in
// one pass, eight bytes at a time. Each variable is one record in a store
// that grows in pieces, never copied as it grows; the records of one hash
// bucket are chained by four-byte links, so that even a config of nothing but
// variables takes about twice its size at the most.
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
    // Gives the variable its text, creating it. Names and texts are cut
    // after kLaengste bytes (the game's lines are far shorter). Throws
    // std::bad_alloc when memory, or the store's 4 GiB, runs out.
    void setze(std::string_view name, std::string_view text);
    // Gives an existing variable its text; false when there is none.
    bool aendere(std::string_view name, std::string_view text);
    // Every variable by its lower-case name.
    std::unordered_map<std::string, std::string> alle() const;

    static constexpr std::size_t kLaengste = 0x7FFF;

private:
    // A record: the link to the next record of its bucket (0 at the end),
    // the name's length (whose highest bit marks a record that no variable
    // has any more), the text's length and the room the text has (two bytes
    // each), the lower-case name, then the text and the rest of its room: a
    // variable set again and again to texts of about one length keeps its
    // place. Records lie at any byte; their fields are read with memcpy.
    static constexpr std::size_t kVerweis = sizeof(std::uint32_t);
    static constexpr std::size_t kKopf = kVerweis + 6;
    static constexpr std::size_t kVerlassen = 0x8000;
    // A link: a record's place + 1, 0 for none. A place holds the piece (the
    // high 12 bits) and the byte in it (the low 20, room for the largest piece).
    static constexpr int kStueckbits = 20;
    static constexpr std::size_t kStueckzahl = std::size_t{1} << (32 - kStueckbits);

    struct Stueck {
        std::unique_ptr<char[]> daten;
        std::size_t groesse = 0;
        std::size_t voll = 0;
    };

    char* satz(std::uint32_t verweis) const {
        const std::uint32_t ort = verweis - 1;
        return stuecke_[ort >> kStueckbits].daten.get() + (ort & ((std::uint32_t{1} << kStueckbits) - 1));
    }
    static std::uint32_t verweis(const char* stelle);
    static void setzeVerweis(char* stelle, std::uint32_t verweis);
    static std::size_t feld(const char* satz, int nummer);
    static void setzeFeld(char* satz, int nummer, std::size_t wert);
    static std::string_view name(const char* satz) { return {satz + kKopf, feld(satz, 0)}; }
    static std::string_view text(const char* satz) { return {satz + kKopf + feld(satz, 0), feld(satz, 1)}; }

    // A name in lower case (itself when it holds no capital, else folded
    // into gefaltet_) and its hash, found in one pass.
    struct Gefaltet {
        std::string_view klein;
        std::uint64_t hash = 0;
    };
    Gefaltet falte(std::string_view name) const;
    // The link that leads to the record of the lower-case name: its bucket's
    // or that of the record before it. Where no variable has the name, the
    // link at the end of the bucket's chain, which holds 0.
    char* kette(std::string_view klein, std::uint64_t hash) const;
    // A new record leading on to `weiter`; the link to it.
    std::uint32_t neuerSatz(std::string_view name, std::string_view text, std::uint32_t weiter);
    // The text for the variable that `stelle` links to.
    void schreibe(char* stelle, std::string_view text);
    // Calls f(link, record) for every record a variable has, in the store's order.
    template <class F>
    void jederSatz(const std::vector<Stueck>& stuecke, F f) const;
    // Chains every record anew into its bucket.
    void verkette();
    void wachse();
    void verdichte();

    int bits_ = 10;  // 2^bits_ buckets
    std::unique_ptr<std::uint32_t[]> koepfe_;
    std::size_t anzahl_ = 0;
    std::vector<Stueck> stuecke_;
    std::size_t belegt_ = 0;     // bytes in records
    std::size_t verworfen_ = 0;  // of them, in records no variable has any more
    mutable std::string gefaltet_;
};

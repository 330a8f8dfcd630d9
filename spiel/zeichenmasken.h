#pragma once
// Where in a window of the game's text the bytes lie that a line in the
// game's own form looks at, as bit masks over 64 bytes at a time: a run of
// short lines finds its words with a few bit operations, each block of the
// text classified once however many lines it holds.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class Zeichenmasken {
public:
    enum Art : int {
        Wortende = 0,  // a blank as the tokenizer sees it (up to the space, above 127) or a byte the buffer treats apart
        Textende = 1,  // a quote or a line end
    };

    // The window's bytes have changed: every mask is computed anew.
    void vergiss() { block_ = kKeiner; }

    // The first position in [ab, bis) of `daten` whose byte is of that kind;
    // `bis` when there is none. `bis` lies within the `groesse` bytes of `daten`.
    std::size_t naechstes(Art art, const char* daten, std::size_t groesse, std::size_t ab, std::size_t bis) {
        while (ab < bis) {
            const std::size_t block = ab / 64;
            if (block != block_) berechne(daten, groesse, block);
            const std::uint64_t treffer = masken_[art] >> (ab % 64);
            if (treffer) return std::min(ab + static_cast<std::size_t>(std::countr_zero(treffer)), bis);
            ab = (block + 1) * 64;
        }
        return bis;
    }

private:
    static constexpr std::size_t kKeiner = static_cast<std::size_t>(-1);
    using Block = unsigned char __attribute__((vector_size(16)));
    using Vorzeichenblock = signed char __attribute__((vector_size(16)));

    // One bit for each byte of a comparison's result (0 or 0xFF), in order.
    template <class Vektor>
    static std::uint64_t bits(const Vektor& treffer) {
#if defined(__SSE2__)
        __m128i v;
        std::memcpy(&v, &treffer, sizeof v);
        return static_cast<std::uint16_t>(_mm_movemask_epi8(v));
#else
        // The high bit of each of eight bytes gathered by one multiplication.
        constexpr std::uint64_t kHoheBits = 0x8080808080808080ull;
        constexpr std::uint64_t kSammler = 0x0002040810204081ull;
        std::uint64_t haelften[2];
        std::memcpy(haelften, &treffer, sizeof haelften);
        return (((haelften[0] & kHoheBits) * kSammler) >> 56) | ((((haelften[1] & kHoheBits) * kSammler) >> 56) << 8);
#endif
    }

    void berechne(const char* daten, std::size_t groesse, std::size_t block) {
        const std::size_t anfang = block * 64;
        // The last block of the window is read from a copy; what lies past the
        // window is never asked for.
        unsigned char rest[64] = {};
        const unsigned char* quelle = reinterpret_cast<const unsigned char*>(daten) + anfang;
        if (anfang + 64 > groesse) {
            std::memcpy(rest, quelle, groesse - anfang);
            quelle = rest;
        }
        masken_[Wortende] = masken_[Textende] = 0;
        for (int teil = 0; teil < 4; ++teil) {
            Block b;
            std::memcpy(&b, quelle + 16 * teil, sizeof b);
            const auto textende = (b == '"') | (b == '\n') | (b == '\r');
            const auto wortende = textende | (b == '/') | (b == '*') | (b == ';') |
                                  (reinterpret_cast<Vorzeichenblock&>(b) <= ' ');
            masken_[Textende] |= bits(textende) << (16 * teil);
            masken_[Wortende] |= bits(wortende) << (16 * teil);
        }
        block_ = block;
    }

    std::size_t block_ = kKeiner;
    std::uint64_t masken_[2] = {};
};

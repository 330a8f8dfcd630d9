#include "spiel/konsolenvariablen.h"

#include <algorithm>
#include <cstring>

#include "grund/buchstaben.h"

namespace {

constexpr std::uint64_t kJedesByte = 0x0101010101010101ull;
constexpr std::uint64_t kHoheBits = 0x8080808080808080ull;

// ASCII capitals of eight bytes to small letters; every other byte stays.
std::uint64_t kleinAcht(std::uint64_t w) {
    const std::uint64_t sieben = w & ~kHoheBits;  // no carry between bytes below
    const std::uint64_t abA = sieben + kJedesByte * (0x80 - 'A');
    const std::uint64_t nachZ = sieben + kJedesByte * (0x80 - 'Z' - 1);
    return w | ((abA & ~nachZ & ~w & kHoheBits) >> 2);
}

std::uint64_t mische(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

// The slot of a hash in a table of 2^bits slots: the product's high bits
// depend on every bit of the hash.
std::size_t anfang(std::uint64_t hash, int bits) {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

bool gleich(const std::string& a, const std::string& b) {
    const std::size_t laenge = a.size();
    if (laenge != b.size()) return false;
    if (laenge < 8) return a == b;
    // Eight bytes at a time, the last eight overlapping.
    for (std::size_t i = 0;; i += 8) {
        if (i + 8 > laenge) i = laenge - 8;
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) return false;
        if (i + 8 == laenge) return true;
    }
}

}  // namespace

Konsolenvariablen::Konsolenvariablen() : plaetze_(std::size_t{1} << bits_) {}

std::uint64_t Konsolenvariablen::falte(std::string_view name) {
    const std::size_t laenge = name.size();
    gefaltet_.resize(laenge);
    char* ziel = gefaltet_.data();
    std::uint64_t h = laenge;
    if (laenge < 8) {
        std::uint64_t w = 0;
        for (std::size_t k = 0; k < laenge; ++k) {
            ziel[k] = kleinbuchstabe(name[k]);
            w = (w << 8) | static_cast<unsigned char>(ziel[k]);
        }
        return mische(h, w);
    }
    // Eight bytes at a time; the last eight overlap the ones before unless
    // the length is a multiple of eight.
    for (std::size_t i = 0;; i += 8) {
        if (i + 8 > laenge) i = laenge - 8;
        std::uint64_t w;
        std::memcpy(&w, name.data() + i, 8);
        w = kleinAcht(w);
        std::memcpy(ziel + i, &w, 8);
        h = mische(h, w);
        if (i + 8 == laenge) return h;
    }
}

std::size_t Konsolenvariablen::platz(std::uint64_t hash) const {
    const std::size_t maske = plaetze_.size() - 1;
    const auto marke = static_cast<std::uint32_t>(hash);
    for (std::size_t p = anfang(hash, bits_);; p = (p + 1) & maske) {
        const Platz& platz = plaetze_[p];
        if (platz.nummer == 0 || (platz.marke == marke && gleich(variablen_[platz.nummer - 1].name, gefaltet_)))
            return p;
    }
}

std::string* Konsolenvariablen::finde(std::string_view name) {
    const std::uint32_t nummer = plaetze_[platz(falte(name))].nummer;
    return nummer == 0 ? nullptr : &variablen_[nummer - 1].text;
}

std::string& Konsolenvariablen::eintrag(std::string_view name) {
    const std::uint64_t hash = falte(name);
    std::size_t p = platz(hash);
    if (plaetze_[p].nummer == 0) {
        if ((variablen_.size() + 1) * 2 > plaetze_.size()) {
            wachse();
            p = platz(hash);
        }
        variablen_.push_back({hash, gefaltet_, {}});
        plaetze_[p] = {static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(variablen_.size())};
    }
    return variablen_[plaetze_[p].nummer - 1].text;
}

void Konsolenvariablen::wachse() {
    ++bits_;
    std::vector<Platz> neu(std::size_t{1} << bits_);
    const std::size_t maske = neu.size() - 1;
    for (std::size_t v = 0; v < variablen_.size(); ++v) {
        std::size_t p = anfang(variablen_[v].hash, bits_);
        while (neu[p].nummer != 0) p = (p + 1) & maske;
        neu[p] = {static_cast<std::uint32_t>(variablen_[v].hash), static_cast<std::uint32_t>(v + 1)};
    }
    plaetze_ = std::move(neu);
}

std::unordered_map<std::string, std::string> Konsolenvariablen::entnehmen() {
    std::unordered_map<std::string, std::string> alle;
    alle.reserve(variablen_.size());
    for (Variable& v : variablen_) alle.emplace(std::move(v.name), std::move(v.text));
    variablen_.clear();
    std::fill(plaetze_.begin(), plaetze_.end(), Platz{});
    return alle;
}

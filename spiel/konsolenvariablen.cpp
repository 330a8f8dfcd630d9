#include "spiel/konsolenvariablen.h"

#include <algorithm>
#include <cstring>

#include "grund/buchstaben.h"

namespace {

// Pieces of the store grow from the first size to the largest; a piece not
// yet filled is never much beside what the store holds.
constexpr std::size_t kErstesStueck = 4096;
constexpr std::size_t kGroesstesStueck = 1 << 18;

std::uint64_t mische(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

// The slot of a hash in a table of 2^bits slots: the product's high bits
// depend on every bit of the hash.
std::size_t anfang(std::uint64_t hash, int bits) {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// Hands `f` the bytes of `text` eight at a time as one number; the last eight
// overlap the ones before unless the length is a multiple of eight, and a
// shorter text is one number padded with zeros.
template <class F>
void jeAcht(std::string_view text, F f) {
    if (text.size() < 8) {
        std::uint64_t w = 0;
        for (std::size_t k = 0; k < text.size(); ++k) w |= std::uint64_t{static_cast<unsigned char>(text[k])} << (8 * k);
        f(w);
        return;
    }
    for (std::size_t i = 0;; i += 8) {
        if (i + 8 > text.size()) i = text.size() - 8;
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        f(w);
        if (i + 8 == text.size()) return;
    }
}

// Two names of the same length: every lookup compares one, most of them
// longer than eight bytes, so eight bytes at a time without a call.
bool gleich(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n < 8) return a == b;
    for (std::size_t i = 0;; i += 8) {
        if (i + 8 > n) i = n - 8;
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) return false;
        if (i + 8 == n) return true;
    }
}

}  // namespace

Konsolenvariablen::Konsolenvariablen() : plaetze_(std::size_t{1} << bits_) {}

std::size_t Konsolenvariablen::feld(const char* satz, int nummer) {
    std::uint16_t wert;
    std::memcpy(&wert, satz + 2 * nummer, sizeof wert);
    return wert;
}

void Konsolenvariablen::setzeFeld(char* satz, int nummer, std::size_t wert) {
    const auto kurz = static_cast<std::uint16_t>(wert);
    std::memcpy(satz + 2 * nummer, &kurz, sizeof kurz);
}

Konsolenvariablen::Gefaltet Konsolenvariablen::falte(std::string_view name) const {
    // Folding works byte by byte, so the folded words hash as the folded name would.
    bool gross = false;
    std::uint64_t h = name.size();
    jeAcht(name, [&](std::uint64_t w) {
        const std::uint64_t klein = kleinAcht(w);
        gross |= klein != w;
        h = mische(h, klein);
    });
    if (!gross) return {name, h};
    gefaltet_.assign(name);
    for (char& c : gefaltet_) c = kleinbuchstabe(c);
    return {gefaltet_, h};
}

std::size_t Konsolenvariablen::platz(std::string_view klein, std::uint64_t hash) const {
    const std::size_t maske = plaetze_.size() - 1;
    const std::uint64_t gesucht = marke(hash);
    for (std::size_t p = anfang(hash, bits_);; p = (p + 1) & maske) {
        const std::uint64_t platz = plaetze_[p];
        if (platz == 0) return p;
        if (marke(platz) == gesucht) {
            const char* s = satz(ortIn(platz));
            if (feld(s, 0) == klein.size() && gleich(name(s), klein)) return p;
        }
    }
}

std::optional<std::string_view> Konsolenvariablen::finde(std::string_view name) const {
    const Gefaltet f = falte(name);
    const std::uint64_t platz = plaetze_[this->platz(f.klein, f.hash)];
    if (platz == 0) return std::nullopt;
    return text(satz(ortIn(platz)));
}

bool Konsolenvariablen::aendere(std::string_view name, std::string_view text) {
    const Gefaltet f = falte(name);
    std::uint64_t& platz = plaetze_[this->platz(f.klein, f.hash)];
    if (platz == 0) return false;
    schreibe(platz, text);
    return true;
}

void Konsolenvariablen::setze(std::string_view name, std::string_view text) {
    const auto [klein, hash] = falte(name.substr(0, kLaengste));
    std::size_t p = platz(klein, hash);
    if (plaetze_[p] != 0) {
        schreibe(plaetze_[p], text);
        return;
    }
    // At most three quarters of the slots are taken.
    if ((anzahl_ + 1) * 4 > plaetze_.size() * 3) {
        wachse();
        p = platz(klein, hash);
    }
    plaetze_[p] = platzwert(hash, neuerSatz(klein, text.substr(0, kLaengste)));
    ++anzahl_;
}

std::uint64_t Konsolenvariablen::neuerSatz(std::string_view name, std::string_view text) {
    const std::size_t groesse = kKopf + name.size() + text.size();
    if (stuecke_.empty() || frei_ + groesse > letztes_) {
        letztes_ = std::max(groesse, stuecke_.empty() ? kErstesStueck
                                                      : std::min(letztes_ * 2, kGroesstesStueck));
        stuecke_.push_back(std::make_unique_for_overwrite<char[]>(letztes_));
        frei_ = 0;
    }
    const std::uint64_t ort = ((stuecke_.size() - 1) << kStueckbits) | frei_;
    char* s = satz(ort);
    setzeFeld(s, 0, name.size());
    setzeFeld(s, 1, text.size());
    setzeFeld(s, 2, text.size());
    std::memcpy(s + kKopf, name.data(), name.size());
    std::memcpy(s + kKopf + name.size(), text.data(), text.size());
    frei_ += groesse;
    belegt_ += groesse;
    return ort;
}

// A text that fits into the room of the old one goes there; a longer one
// makes a new record, and the store is packed anew once more of its bytes
// lie in records no variable has than in the others.
void Konsolenvariablen::schreibe(std::uint64_t& platz, std::string_view text) {
    text = text.substr(0, kLaengste);
    char* s = satz(ortIn(platz));
    const std::size_t raum = feld(s, 2);
    if (text.size() <= raum) {
        std::memcpy(s + kKopf + feld(s, 0), text.data(), text.size());
        setzeFeld(s, 1, text.size());
        return;
    }
    // The name is read from the old record, which stays where it is.
    const std::uint64_t ort = neuerSatz(name(s), text);
    verworfen_ += kKopf + feld(s, 0) + raum;
    platz = platzwert(platz, ort);
    if (verworfen_ > (1u << 16) && verworfen_ * 2 > belegt_) verdichte();
}

void Konsolenvariablen::verdichte() {
    std::vector<std::unique_ptr<char[]>> alt = std::move(stuecke_);
    stuecke_.clear();
    frei_ = letztes_ = belegt_ = verworfen_ = 0;
    for (std::uint64_t& platz : plaetze_) {
        if (platz == 0) continue;
        const std::uint64_t ort = ortIn(platz);
        const char* s = alt[ort >> kStueckbits].get() + (ort & ((std::uint64_t{1} << kStueckbits) - 1));
        platz = platzwert(platz, neuerSatz(name(s), text(s)));
    }
}

void Konsolenvariablen::wachse() {
    ++bits_;
    std::vector<std::uint64_t> neu(std::size_t{1} << bits_);
    const std::size_t maske = neu.size() - 1;
    for (const std::uint64_t platz : plaetze_) {
        if (platz == 0) continue;
        // Names are kept in lower case: folding finds nothing to change.
        std::size_t p = anfang(falte(name(satz(ortIn(platz)))).hash, bits_);
        while (neu[p] != 0) p = (p + 1) & maske;
        neu[p] = platz;
    }
    plaetze_ = std::move(neu);
}

std::unordered_map<std::string, std::string> Konsolenvariablen::alle() const {
    std::unordered_map<std::string, std::string> alle;
    alle.reserve(anzahl_);
    for (const std::uint64_t platz : plaetze_)
        if (platz != 0) alle.emplace(name(satz(ortIn(platz))), text(satz(ortIn(platz))));
    return alle;
}

#include "spiel/konsolenvariablen.h"

#include <algorithm>
#include <cstring>

#include "grund/buchstaben.h"

namespace {

// A new piece of the store takes an eighth of what the store holds, between
// the first size and the largest: the piece not yet filled is never much
// beside the records.
constexpr std::size_t kErstesStueck = 4096;
constexpr std::size_t kGroesstesStueck = 1 << 20;

std::uint64_t mische(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

// The bucket of a hash among 2^bits buckets: the product's high bits depend
// on every bit of the hash.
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

Konsolenvariablen::Konsolenvariablen() : koepfe_(std::make_unique<std::uint32_t[]>(std::size_t{1} << bits_)) {}

std::uint32_t Konsolenvariablen::verweis(const char* stelle) {
    std::uint32_t wert;
    std::memcpy(&wert, stelle, sizeof wert);
    return wert;
}

void Konsolenvariablen::setzeVerweis(char* stelle, std::uint32_t verweis) { std::memcpy(stelle, &verweis, sizeof verweis); }

std::size_t Konsolenvariablen::feld(const char* satz, int nummer) {
    std::uint16_t wert;
    std::memcpy(&wert, satz + kVerweis + 2 * nummer, sizeof wert);
    return wert;
}

void Konsolenvariablen::setzeFeld(char* satz, int nummer, std::size_t wert) {
    const auto kurz = static_cast<std::uint16_t>(wert);
    std::memcpy(satz + kVerweis + 2 * nummer, &kurz, sizeof kurz);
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

char* Konsolenvariablen::kette(std::string_view klein, std::uint64_t hash) const {
    char* stelle = reinterpret_cast<char*>(&koepfe_[anfang(hash, bits_)]);
    for (std::uint32_t v; (v = verweis(stelle)) != 0;) {
        char* s = satz(v);
        if (feld(s, 0) == klein.size() && gleich(name(s), klein)) break;
        stelle = s;  // a record's link leads on along its chain
    }
    return stelle;
}

std::optional<std::string_view> Konsolenvariablen::finde(std::string_view name) const {
    const Gefaltet f = falte(name);
    const std::uint32_t v = verweis(kette(f.klein, f.hash));
    if (v == 0) return std::nullopt;
    return text(satz(v));
}

bool Konsolenvariablen::aendere(std::string_view name, std::string_view text) {
    const Gefaltet f = falte(name);
    char* stelle = kette(f.klein, f.hash);
    if (verweis(stelle) == 0) return false;
    schreibe(stelle, text);
    return true;
}

void Konsolenvariablen::setze(std::string_view name, std::string_view text) {
    const auto [klein, hash] = falte(name.substr(0, kLaengste));
    char* stelle = kette(klein, hash);
    if (verweis(stelle) != 0) {
        schreibe(stelle, text);
        return;
    }
    // At most one variable per bucket on the average.
    if (anzahl_ >= std::size_t{1} << bits_) {
        wachse();
        stelle = kette(klein, hash);
    }
    // A new piece of the store leaves the link where it is: pieces never move.
    setzeVerweis(stelle, neuerSatz(klein, text.substr(0, kLaengste), 0));
    ++anzahl_;
}

std::uint32_t Konsolenvariablen::neuerSatz(std::string_view name, std::string_view text, std::uint32_t weiter) {
    const std::size_t groesse = kKopf + name.size() + text.size();
    if (stuecke_.empty() || stuecke_.back().voll + groesse > stuecke_.back().groesse) {
        if (stuecke_.size() == kStueckzahl) throw std::bad_alloc();
        const std::size_t neu = std::max(groesse, std::clamp(belegt_ / 8, kErstesStueck, kGroesstesStueck));
        stuecke_.push_back({std::make_unique_for_overwrite<char[]>(neu), neu, 0});
    }
    Stueck& stueck = stuecke_.back();
    const auto v = static_cast<std::uint32_t>((((stuecke_.size() - 1) << kStueckbits) | stueck.voll) + 1);
    char* s = stueck.daten.get() + stueck.voll;
    setzeVerweis(s, weiter);
    setzeFeld(s, 0, name.size());
    setzeFeld(s, 1, text.size());
    setzeFeld(s, 2, text.size());
    std::memcpy(s + kKopf, name.data(), name.size());
    std::memcpy(s + kKopf + name.size(), text.data(), text.size());
    stueck.voll += groesse;
    belegt_ += groesse;
    return v;
}

// A text that fits into the room of the old one goes there; a longer one
// makes a new record in the old one's place in the chain, and the store is
// packed anew once more of its bytes lie in records no variable has than in
// the others.
void Konsolenvariablen::schreibe(char* stelle, std::string_view text) {
    text = text.substr(0, kLaengste);
    char* s = satz(verweis(stelle));
    const std::size_t raum = feld(s, 2);
    if (text.size() <= raum) {
        std::memcpy(s + kKopf + feld(s, 0), text.data(), text.size());
        setzeFeld(s, 1, text.size());
        return;
    }
    // The name is read from the old record, which stays where it is.
    const std::uint32_t neu = neuerSatz(name(s), text, verweis(s));
    verworfen_ += kKopf + feld(s, 0) + raum;
    setzeFeld(s, 0, feld(s, 0) | kVerlassen);
    setzeVerweis(stelle, neu);
    if (verworfen_ > (1u << 16) && verworfen_ * 2 > belegt_) verdichte();
}

template <class F>
void Konsolenvariablen::jederSatz(const std::vector<Stueck>& stuecke, F f) const {
    for (std::size_t i = 0; i < stuecke.size(); ++i)
        for (std::size_t ort = 0; ort < stuecke[i].voll;) {
            char* s = stuecke[i].daten.get() + ort;
            const std::size_t namenslaenge = feld(s, 0) & ~kVerlassen;
            if ((feld(s, 0) & kVerlassen) == 0) f(static_cast<std::uint32_t>(((i << kStueckbits) | ort) + 1), s);
            ort += kKopf + namenslaenge + feld(s, 2);
        }
}

void Konsolenvariablen::verkette() {
    std::fill_n(koepfe_.get(), std::size_t{1} << bits_, 0);
    jederSatz(stuecke_, [&](std::uint32_t v, char* s) {
        // Names are kept in lower case: folding finds nothing to change.
        std::uint32_t& kopf = koepfe_[anfang(falte(name(s)).hash, bits_)];
        setzeVerweis(s, kopf);
        kopf = v;
    });
}

void Konsolenvariablen::wachse() {
    koepfe_ = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t{1} << (bits_ + 1));
    ++bits_;
    verkette();
}

void Konsolenvariablen::verdichte() {
    const std::vector<Stueck> alt = std::move(stuecke_);
    stuecke_.clear();
    belegt_ = verworfen_ = 0;
    jederSatz(alt, [&](std::uint32_t, char* s) { neuerSatz(name(s), text(s), 0); });
    verkette();
}

std::unordered_map<std::string, std::string> Konsolenvariablen::alle() const {
    std::unordered_map<std::string, std::string> alle;
    alle.reserve(anzahl_);
    jederSatz(stuecke_, [&](std::uint32_t, const char* s) { alle.emplace(name(s), text(s)); });
    return alle;
}

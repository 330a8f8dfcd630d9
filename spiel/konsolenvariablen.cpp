#include "spiel/konsolenvariablen.h"

#include <cstring>

#include "grund/buchstaben.h"

namespace {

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

std::uint64_t Konsolenvariablen::streuwert(std::string_view klein) {
    std::uint64_t h = klein.size();
    jeAcht(klein, [&h](std::uint64_t w) { h = mische(h, w); });
    return h;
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
    const auto marke = static_cast<std::uint32_t>(hash);
    for (std::size_t p = anfang(hash, bits_);; p = (p + 1) & maske) {
        const Platz& platz = plaetze_[p];
        if (platz.nummer == 0) return p;
        if (platz.marke == marke) {
            const std::string_view vorhanden = name(variablen_[platz.nummer - 1]);
            if (vorhanden.size() == klein.size() && gleich(vorhanden, klein)) return p;
        }
    }
}

std::optional<std::string_view> Konsolenvariablen::finde(std::string_view name) const {
    const Gefaltet f = falte(name);
    const std::uint32_t nummer = plaetze_[platz(f.klein, f.hash)].nummer;
    if (nummer == 0) return std::nullopt;
    return text(variablen_[nummer - 1]);
}

bool Konsolenvariablen::aendere(std::string_view name, std::string_view text) {
    const Gefaltet f = falte(name);
    const std::uint32_t nummer = plaetze_[platz(f.klein, f.hash)].nummer;
    if (nummer == 0) return false;
    schreibe(variablen_[nummer - 1], text);
    return true;
}

void Konsolenvariablen::setze(std::string_view name, std::string_view text) {
    const auto [klein, hash] = falte(name.substr(0, kLaengste));
    std::size_t p = platz(klein, hash);
    if (plaetze_[p].nummer == 0) {
        if ((variablen_.size() + 1) * 2 > plaetze_.size()) {
            wachse();
            p = platz(klein, hash);
        }
        variablen_.push_back({stueck(daten_.size(), klein.size()), stueck(daten_.size(), 0)});
        daten_ += klein;
        plaetze_[p] = {static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(variablen_.size())};
    }
    schreibe(variablen_[plaetze_[p].nummer - 1], text);
}

// A text that fits into the room of the old one goes there; a longer one
// goes to the end, and the store is packed anew once it holds more bytes
// that no variable has than bytes in use.
void Konsolenvariablen::schreibe(Variable& v, std::string_view text) {
    text = text.substr(0, kLaengste);
    const std::size_t platz = raum(v.text);
    if (text.size() <= platz) {
        std::memcpy(daten_.data() + ort(v.text), text.data(), text.size());
        v.text = stueck(ort(v.text), text.size(), platz);
    } else {
        v.text = stueck(daten_.size(), text.size(), text.size());
        daten_.append(text);
        verworfen_ += platz;
    }
    if (verworfen_ > (1u << 16) && verworfen_ * 2 > daten_.size()) verdichte();
}

std::uint64_t Konsolenvariablen::stueck(std::size_t ort, std::size_t laenge, std::size_t raum) {
    return std::uint64_t{ort} | (std::uint64_t{laenge} << kOrtsbits) | (std::uint64_t{raum} << (kOrtsbits + kLaengenbits));
}

void Konsolenvariablen::verdichte() {
    std::string neu;
    neu.reserve(daten_.size() - verworfen_);
    for (Variable& v : variablen_) {
        const std::string_view name = this->name(v), text = this->text(v);
        v.name = stueck(neu.size(), name.size());
        neu.append(name);
        v.text = stueck(neu.size(), text.size(), text.size());
        neu.append(text);
    }
    daten_ = std::move(neu);
    verworfen_ = 0;
}

void Konsolenvariablen::wachse() {
    ++bits_;
    std::vector<Platz> neu(std::size_t{1} << bits_);
    const std::size_t maske = neu.size() - 1;
    for (std::size_t v = 0; v < variablen_.size(); ++v) {
        const std::uint64_t hash = streuwert(name(variablen_[v]));
        std::size_t p = anfang(hash, bits_);
        while (neu[p].nummer != 0) p = (p + 1) & maske;
        neu[p] = {static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(v + 1)};
    }
    plaetze_ = std::move(neu);
}

std::unordered_map<std::string, std::string> Konsolenvariablen::alle() const {
    std::unordered_map<std::string, std::string> alle;
    alle.reserve(variablen_.size());
    for (const Variable& v : variablen_) alle.emplace(name(v), text(v));
    return alle;
}

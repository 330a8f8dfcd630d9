#include "grund/vorauslesedatei.h"

#include <algorithm>
#include <system_error>

namespace {

// Files up to this size are read in place: a thread would cost more than it saves.
constexpr std::uintmax_t kVorausAb = 1 << 20;
// Each piece the thread reads is a sixteenth of the file, between these
// sizes: with the pieces that wait read (at most kVorrat), the one being
// read and the one being taken, what is read ahead stays a small part of
// the file, and no more than a few MiB.
constexpr std::uintmax_t kKleinstesStueck = 1 << 16;
constexpr std::uintmax_t kGroesstesStueck = 1 << 20;
constexpr std::size_t kVorrat = 2;

}  // namespace

Vorauslesedatei::Vorauslesedatei(const Dateipfad& pfad) : datei_(pfad) {
    if (!datei_.offen() || datei_.groesse() < kVorausAb) return;
    stueck_ = static_cast<std::size_t>(std::clamp(datei_.groesse() / 16, kKleinstesStueck, kGroesstesStueck));
    try {
        leser_ = std::thread([this] { lies(); });
        voraus_ = true;
    } catch (const std::system_error&) {
        // No thread to be had: read in place.
    }
}

Vorauslesedatei::~Vorauslesedatei() {
    if (!voraus_) return;
    {
        const std::lock_guard<std::mutex> halt(sperre_);
        aufhoeren_ = true;
    }
    gewechselt_.notify_all();
    leser_.join();
}

void Vorauslesedatei::lies() {
    while (true) {
        Stueck stueck;
        {
            const std::lock_guard<std::mutex> halt(sperre_);
            stueck.bytes = std::move(frei_);
        }
        stueck.bytes.clear();
        try {
            stueck.bytes.reserve(stueck_);
            while (stueck.bytes.size() < stueck_) {
                const std::string_view teil = datei_.puffer();
                if (teil.empty()) break;
                const std::size_t anzahl = std::min(teil.size(), stueck_ - stueck.bytes.size());
                stueck.bytes.append(teil.substr(0, anzahl));
                datei_.verbrauche(anzahl);
            }
        } catch (...) {
            stueck.fehler = std::current_exception();
        }
        const bool letztes = stueck.bytes.empty() || stueck.fehler;
        std::unique_lock<std::mutex> halt(sperre_);
        gewechselt_.wait(halt, [this] { return aufhoeren_ || fertig_.size() < kVorrat; });
        if (aufhoeren_) return;
        if (stueck.fehler && !stueck.bytes.empty()) {
            // The bytes read before it come first.
            fertig_.push_back({std::move(stueck.bytes), nullptr});
            stueck.bytes.clear();
        }
        fertig_.push_back(std::move(stueck));
        gewechselt_.notify_all();
        if (letztes) return;
    }
}

void Vorauslesedatei::verbrauche(std::size_t anzahl) {
    if (voraus_)
        pos_ += anzahl;
    else
        datei_.verbrauche(anzahl);
}

std::string_view Vorauslesedatei::puffer() {
    if (!voraus_) return datei_.puffer();
    if (pos_ < aktuell_.size() || amEnde_) return std::string_view(aktuell_).substr(pos_);
    Stueck stueck;
    {
        std::unique_lock<std::mutex> halt(sperre_);
        gewechselt_.wait(halt, [this] { return !fertig_.empty(); });
        stueck = std::move(fertig_.front());
        fertig_.pop_front();
        frei_ = std::move(aktuell_);
    }
    gewechselt_.notify_all();
    aktuell_ = std::move(stueck.bytes);
    pos_ = 0;
    if (stueck.fehler) {
        amEnde_ = true;
        std::rethrow_exception(stueck.fehler);
    }
    amEnde_ = aktuell_.empty();
    return aktuell_;
}

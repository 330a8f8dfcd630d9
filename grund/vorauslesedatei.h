#pragma once
// A large file read on a thread of its own, a few pieces ahead of whoever
// takes its bytes: the copying out of the system's cache runs on another core
// while the bytes before are worked through. A small file is read in place.
// What is read ahead is a small part of the file and bounded whatever its size.
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "grund/textdatei.h"

class Vorauslesedatei {
public:
    explicit Vorauslesedatei(const Dateipfad& pfad);
    ~Vorauslesedatei();
    Vorauslesedatei(const Vorauslesedatei&) = delete;
    Vorauslesedatei& operator=(const Vorauslesedatei&) = delete;

    // As Lesedatei's, when the file did not open.
    bool offen() const { return datei_.offen(); }
    bool fehlt() const { return datei_.fehlt(); }
    std::optional<Dateifehler> fehler() const { return datei_.fehler(); }

    // Bytes read and not yet taken; empty at the end. What the reading
    // thread met on its way (std::bad_alloc) is thrown here, where it was in the file.
    std::string_view puffer();
    void verbrauche(std::size_t anzahl);

private:
    struct Stueck {
        std::string bytes;  // empty: the end of the file
        std::exception_ptr fehler;
    };
    void lies();

    Lesedatei datei_;
    bool voraus_ = false;  // a thread reads; a small file is read in place
    std::size_t stueck_ = 0;  // the size of each piece it reads
    std::thread leser_;
    std::mutex sperre_;
    std::condition_variable gewechselt_;
    std::deque<Stueck> fertig_;  // read, in order
    std::string frei_;           // a piece's memory taken through, for the next
    bool aufhoeren_ = false;
    std::string aktuell_;  // the piece being taken
    std::size_t pos_ = 0;
    bool amEnde_ = false;
};

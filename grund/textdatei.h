#pragma once
// The text-file rules that every reader and writer of the program follows.
// Reading: a line ends at CR or CR LF; a lone LF is an ordinary character.
// Writing: every line ends in CR LF. One byte is one Windows-1252 character.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grund/dateifehler.h"
#include "grund/pfad.h"

// A file opened for reading. Reads through a fixed buffer, so a file of any
// size is read in bounded memory. Only a regular file opens: a device or a
// pipe in place of a text file (which may never end) counts as unreadable.
class Lesedatei {
public:
    explicit Lesedatei(const Dateipfad& pfad);
    ~Lesedatei();
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;

    bool offen() const { return datei_ != nullptr; }
    bool amEnde();                           // nothing left to read
    bool fehlerhaft() const { return fehler_; }  // a read error ended the file early
    // Why the file could not be opened or was not read to its end; none while all is well.
    std::optional<Dateifehler> fehler() const;
    bool fehlt() const;  // there is no such file
    std::uintmax_t groesse() const { return groesse_; }  // as the opened file was when it opened

    // The next field or line; nothing at the end of the file, and nothing for
    // one longer than `hoechstens` bytes, which is read past without being held.
    static constexpr std::size_t kUnbegrenzt = static_cast<std::size_t>(-1);
    std::optional<std::string> Feldlesen(std::size_t hoechstens = kUnbegrenzt);
    std::optional<std::string> Zeilelesen(std::size_t hoechstens = kUnbegrenzt);

    // Feldlesen in pieces: hands the next field to `stueck` piece by piece, in
    // order, without holding it whole. False at the end of the file.
    bool Feldlesen(const std::function<void(std::string_view)>& stueck);

    // Buffered bytes not yet consumed; refilled when empty, empty at the end.
    std::string_view puffer();
    void verbrauche(std::size_t anzahl) { pos_ += anzahl; }

private:
    int naechstes();  // the next byte without consuming it, -1 at the end
    void ueberspringeZeilenende();  // CR already consumed: an LF right behind it too
    std::size_t feldende();  // where in the buffer the next comma or CR stands, laenge_ when none

    // Where the next comma and the next CR stand in the buffer, each found
    // once per stretch however many fields the stretch holds; kUnbekannt after
    // a refill.
    static constexpr std::size_t kUnbekannt = static_cast<std::size_t>(-1);
    std::size_t komma_ = kUnbekannt;
    std::size_t cr_ = kUnbekannt;

    std::string pfad_;
    std::FILE* datei_ = nullptr;
    int fehlernummer_ = 0;
    bool keineDatei_ = false;  // something other than a regular file or a folder
    std::uintmax_t groesse_ = 0;
    std::vector<char> speicher_;
    std::size_t pos_ = 0;
    std::size_t laenge_ = 0;
    bool fehler_ = false;
};

// A file opened for writing (emptied, or created) or appending (created when
// missing). Lines are collected and reach the disk as a whole in schliessen():
// an appended block lands completely or not at all, and a rewritten file is
// replaced at once (see ersetzung.h), so a failure never leaves a file emptied
// or half-written. A file that the player protected against writing is never
// written (see dateischutz.h).
class Schreibdatei {
public:
    enum class Modus { Schreiben, Anhaengen };
    Schreibdatei(Dateipfad pfad, Modus modus) : pfad_(std::move(pfad)), modus_(modus) {}

    void Zeileschreiben(std::string_view text = {});
    std::optional<Dateifehler> schliessen();

private:
    Dateipfad pfad_;
    Modus modus_;
    std::string inhalt_;
};

// The two ways a finished text reaches the disk. An append starts on a line of
// its own: a last line without its end first gets the line end that the file's
// lines use (LF, CR LF or CR; CR LF in a file without one), in the same write,
// so that a failed append takes that back too. Appending nothing changes nothing.
std::optional<Dateifehler> anhaengen(const Dateipfad& pfad, std::string_view bytes);
std::optional<Dateifehler> ersetzen(const Dateipfad& pfad, std::string_view bytes);

#pragma once
// A message box as the program's logic describes it, and whoever shows it: the
// interface between the core and the desktop layer. Plain C++, no Qt, so the core may use it.
#include <optional>
#include <string>

enum class Symbol { Keins = 0, Fehler = 16, Frage = 32, Warnung = 48, Information = 64 };
// Save, Discard and Cancel is no Windows box: the desktop's own buttons,
// answered IDYES (Save), IDNO (Discard) and IDCANCEL.
enum class Knoepfe { OK = 0, JaNeinAbbrechen = 3, JaNein = 4, SpeichernVerwerfenAbbrechen = 7 };
// Which button Enter presses: the first (OK or Yes) or the second (No).
enum class Standardknopf { Erster = 0, Zweiter = 256 };

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct Meldung {
    std::string text;                  // Windows-1252 bytes
    std::optional<std::string> titel;  // none: the program title is the caption
    Symbol symbol = Symbol::Keins;
    Knoepfe knoepfe = Knoepfe::OK;
    Standardknopf standard = Standardknopf::Erster;
};

// Whoever can show a message box and return the answer (IDOK, IDYES, IDNO or IDCANCEL).
class Meldungsgeber {
public:
    virtual ~Meldungsgeber() = default;
    virtual int melde(const Meldung& meldung) = 0;
};

#pragma once
// The key-bindings window: the keyboard and mouse as the player's game names
// them, each key marked by how wolfconfig_mp.cfg binds it, the list of every
// bind beside it, and the removal of a key's bind lines. It follows the file:
// whatever writes it (a script, the editor, the game, a removal), the window
// shows it as it now is. The file is read, and a removal reads and writes,
// off the window's thread, so that a file of any size never stops the window.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "belegung/belegungsstand.h"
#include "belegung/fenster/bindliste.h"
#include "belegung/fenster/tastaturflaeche.h"
#include "platform/dateiwache.h"
#include "platform/fenster.h"
#include "platform/zeitgeber.h"

struct Umgebung;

class Belegungsfenster : public Fenster {
public:
    explicit Belegungsfenster(Umgebung& umgebung);
    ~Belegungsfenster() override;

    void Sprache();
    // Reads the file anew; the picture and the list follow when it is read.
    void neuLaden();
    // Chooses a key: the picture marks it, the list selects its rows.
    void waehleTaste(const std::string& taste);
    void entfernen_Click();

    // True while the file is being read.
    bool laedt() const { return laedt_; }
    // True from the click on Remove until the removal is over.
    bool entfernt() const { return entfernt_; }
    const std::string& gewaehlteTaste() const { return taste_; }
    const Belegungsstand& stand() const { return *stand_; }
    // How often the file has been read and shown.
    int gezeigt() const { return gezeigt_; }

    std::unique_ptr<Tastaturflaeche> bild;
    Tabelle* liste;
    Beschriftung* lbl_auswahl;
    Beschriftung* lbl_datei;
    Knopf* cmd_entfernen;
    Knopf* cmd_schliessen;

protected:
    void entladeschritt() override;

private:
    // Places the controls in the client area: the legend, the picture as
    // high as its width asks, the list and the selected key's text beside
    // it taking the rest, the file's name at the bottom.
    void ordne();
    void setzeMindestgroesse();
    void zeigeStand(std::shared_ptr<const Belegungsstand> stand);
    void zeigeAuswahl();
    void setzeDateitext(const std::string& text);
    std::string tipptext(const std::string& taste) const;
    int tastenspalte() const;  // the width of the list's key column, in twips
    int twips(double pixel) const;  // of the picture's pixels
    int dateizeilen() const;        // the lines that the file's text needs at the window's width
    void beobachte();
    // A change in the folder or of the file: read it again once the changes
    // rest, or at the latest kLaengstens after the first.
    void geaendert();
    std::string pfad() const;

    // The file as the folder shows it, to tell a change of the folder that
    // leaves it as it was (another file, the lock file of a write) from one
    // that replaced, created or removed it.
    struct Dateibild {
        bool da = false;
        bool ordner = false;
        std::uintmax_t groesse = 0;
        std::filesystem::file_time_type geaendert{};
        bool operator==(const Dateibild&) const = default;
    };
    Dateibild dateibild() const;

    Umgebung& umgebung_;
    Bindliste modell_;
    std::shared_ptr<const Belegungsstand> stand_;
    std::string taste_;
    bool laedt_ = false;
    bool entfernt_ = false;
    bool nochmal_ = false;   // the file changed while it was being read
    bool synchron_ = false;  // the list's selection is being set from the chosen key
    int gezeigt_ = 0;
    Rechteck mindestens_;  // the least client size, twips
    std::vector<Zeichenflaeche*> legendenfelder_;
    std::vector<Beschriftung*> legendentexte_;
    std::shared_ptr<std::atomic<bool>> abbrechen_;
    std::unique_ptr<Dateiwache> waechter_;
    std::unique_ptr<Zeitgeber> verzoegerung_;
    std::chrono::steady_clock::time_point seitErster_;  // the first change that the timer waits out
    Dateibild gelesenes_;                              // the file when it was last read
};

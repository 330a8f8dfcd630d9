#pragma once
// The key-bindings window: the keyboard and mouse as the player's game names
// them, each key marked by how wolfconfig_mp.cfg binds it, the list of every
// bind beside it, and the removal of a key's bind lines. It follows the file:
// whatever writes it (a script, the editor, the game, a removal), the window
// shows it as it now is. The file is read, and a removal reads and writes,
// off the GUI thread, so that a file of any size never stops the window.
#include <QFileSystemWatcher>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "belegung/belegungsstand.h"
#include "platform/qt/fadenlauf.h"
#include "platform/qt/qtfenster.h"

struct Umgebung;
class Bindliste;
class Tastaturflaeche;

class Belegungsfenster : public Qtfenster {
    Q_OBJECT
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

    Tastaturflaeche* bild;
    QTableView* liste;
    QLabel* lbl_auswahl;
    QLabel* lbl_datei;
    QPushButton* cmd_entfernen;
    QPushButton* cmd_schliessen;

signals:
    // The file has been read and shown.
    void geladen();

protected:
    void entladeschritt() override;
    // Delete removes the chosen key's lines.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void zeigeStand(std::shared_ptr<const Belegungsstand> stand);
    void zeigeAuswahl();
    QString tipptext(const std::string& taste) const;
    int tastenspalte() const;  // the width of the list's key column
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
        qint64 groesse = 0;
        QDateTime geaendert;
        bool operator==(const Dateibild&) const = default;
    };
    Dateibild dateibild() const;

    Umgebung& umgebung_;
    Bindliste* modell_;
    std::shared_ptr<const Belegungsstand> stand_;
    std::string taste_;
    bool laedt_ = false;
    bool entfernt_ = false;
    bool nochmal_ = false;  // the file changed while it was being read
    bool synchron_ = false;  // the list's selection is being set from the chosen key
    std::vector<QLabel*> legendentexte_;
    std::shared_ptr<std::atomic<bool>> abbrechen_;
    QFileSystemWatcher waechter_;
    QTimer verzoegerung_;
    QElapsedTimer seitErster_;  // since the first change that the timer waits out
    Dateibild gelesenes_;       // the file when it was last read
    Fadenlauf lauf_{*this};
};

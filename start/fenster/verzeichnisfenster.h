#pragma once
// The first run's directory window: drive, folder and file list, chained, for
// picking the game's autoexec.cfg. It opens at the current folder and searches
// the machine for the game's folder meanwhile, off the window's thread: the
// folders found head the drive list, and the lists move to the first of them
// unless the player has chosen a folder by then. It offers to create
// autoexec.cfg in a game folder without one.
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/qt/qtfenster.h"

struct Umgebung;

class Verzeichnisfenster : public Qtfenster {
    Q_OBJECT
public:
    explicit Verzeichnisfenster(Umgebung& umgebung);
    ~Verzeichnisfenster() override;  // a search still running is stopped

    QGroupBox* Datei;
    QComboBox* Drive;
    QListWidget* Dir;
    QListWidget* File;
    QPushButton* OK;
    QPushButton* Abbruch;

    // Opened from the settings window: the lists show the game folder and stay
    // there when the search ends, and nothing is written. A folder of the game
    // without autoexec.cfg is chosen once the player agrees that one be made.
    void fuerEinstellungen(const std::string& spielpfad);

    QString pfad() const { return pfad_; }  // the folder that Dir shows and File lists
    bool sucht() const { return sucht_; }   // the search for the game's folder still runs

    void Drive_Change();
    void Dir_Change(const QString& verzeichnis);
    void OK_Click();
    void Abbruch_Click();

signals:
    void sucheFertig();
    // OK with a game folder (ending in its separator); the window unloads after it.
    void ordnerGewaehlt(const std::string& spielpfad);

private:
    void zeigeLaufwerk(const QString& verzeichnis);
    void zeigeOrdner(const QString& verzeichnis);
    void gefunden(const std::vector<std::filesystem::path>& ordner);

    Umgebung& umgebung_;
    QString pfad_;
    bool gewaehlt_ = false;  // the player chose a folder: the search's result does not move the lists
    bool sucht_ = true;
    bool nurWaehlen_ = false;  // from the settings window: autoexec.cfg is only promised
    std::jthread suche_;
};

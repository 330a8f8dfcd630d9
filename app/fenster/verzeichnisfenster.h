#pragma once
// The first run's directory window: drive, folder and file list, chained, for
// picking the game's autoexec.cfg. It opens at the game folder found on the
// machine, and offers to create autoexec.cfg in a game folder without one.
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/fenster.h"

struct Umgebung;

class Verzeichnisfenster : public Fenster {
    Q_OBJECT
public:
    explicit Verzeichnisfenster(Umgebung& umgebung);

    QGroupBox* Datei;
    QComboBox* Drive;
    QListWidget* Dir;
    QListWidget* File;
    QPushButton* OK;
    QPushButton* Abbruch;

    QString pfad() const { return pfad_; }  // the folder that Dir shows and File lists

    void Drive_Change();
    void Dir_Change(const QString& verzeichnis);
    void OK_Click();
    void Abbruch_Click();

private:
    void zeigeLaufwerk(const QString& verzeichnis);

    Umgebung& umgebung_;
    QString pfad_;
};

#pragma once
// The Qt desktop's timers and file watches of a window: a QTimer and a
// QFileSystemWatcher, on the window's thread.
#include <QFileSystemWatcher>
#include <QTimer>
#include <functional>

#include "platform/dateiwache.h"
#include "platform/zeitgeber.h"

class QtZeitgeber : public Zeitgeber {
public:
    explicit QtZeitgeber(std::function<void()> handlung);
    void starte(int ms, bool einmal) override;
    void halte() override { zeitgeber_.stop(); }
    bool laeuft() const override { return zeitgeber_.isActive(); }

private:
    QTimer zeitgeber_;
};

class QtDateiwache : public Dateiwache {
public:
    explicit QtDateiwache(std::function<void(bool datei)> geaendert);
    void beobachte(const std::filesystem::path& datei) override;

private:
    QFileSystemWatcher waechter_;
};

/*
 * Wraps a QTimer and a QFileSystemWatcher for the platform's Zeitgeber and Dateiwache; their
 * signals go straight to the function given at construction.
 */
#include "platform/qt/qtzeitgeber.h"

#include <QFileInfo>

QtZeitgeber::QtZeitgeber(std::function<void()> handlung) {
    QObject::connect(&zeitgeber_, &QTimer::timeout, std::move(handlung));
}

void QtZeitgeber::starte(int ms, bool einmal) {
    // Set on each start, so one timer can switch modes; start also restarts a running timer.
    zeitgeber_.setSingleShot(einmal);
    zeitgeber_.start(ms);
}

QtDateiwache::QtDateiwache(std::function<void(bool datei)> geaendert) {
    // true for a change of the watched file, false for one in its folder; Qt's path is dropped.
    QObject::connect(&waechter_, &QFileSystemWatcher::fileChanged, [geaendert] { geaendert(true); });
    QObject::connect(&waechter_, &QFileSystemWatcher::directoryChanged, [geaendert] { geaendert(false); });
}

void QtDateiwache::beobachte(const std::filesystem::path& datei) {
    const QString name = QString::fromStdU16String(datei.u16string());
    const QString ordner = QString::fromStdU16String(datei.parent_path().u16string());
    // A replaced file is a new file: it is watched anew.
    if (!waechter_.files().contains(name) && QFileInfo::exists(name)) waechter_.addPath(name);
    // The folder is watched too, so that a file written anew still reports.
    if (!waechter_.directories().contains(ordner) && QFileInfo(ordner).isDir()) waechter_.addPath(ordner);
}

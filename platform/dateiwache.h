#pragma once
// A window watching a file of the game for changes, and its folder, since a
// file replaced by a new one is another file. The window's handler runs on
// the window's thread; it is told whether the desktop knows the file itself
// changed (true) or only that something in the folder did (false), and never
// runs once the watch or its window is gone.
#include <filesystem>

class Dateiwache {
public:
    virtual ~Dateiwache() = default;
    // Watches the file and its folder, as far as they are there now; a file
    // that was missing or has been replaced is watched by the next call.
    virtual void beobachte(const std::filesystem::path& datei) = 0;
};

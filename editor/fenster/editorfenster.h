#pragma once
// The mini editor for the game's two configuration files. Its caption records
// which file is open, and saving rewrites that file.
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <string_view>

#include "editor/editordateien.h"
#include "grund/cp1252.h"
#include "platform/fenster.h"

struct Umgebung;

class Editorfenster : public Fenster {
    Q_OBJECT
public:
    explicit Editorfenster(Umgebung& umgebung);

    void Sprache();
    // Empties the box and sets the caption, then reads the file of the game
    // directory into the box; a file that cannot be read or is too large for
    // the editor is reported.
    void Editorladen(std::string_view dateiname, std::string_view titel);
    void Editorspeichern();

    QMenuBar* menueleiste;
    QMenu* datei;
    QAction* config;
    QAction* autoexec;
    QAction* speichern;
    QAction* beenden;
    QAction* mnu_taste;
    QPlainTextEdit* ausgabe;

    void mnu_taste_Click();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    // The menu's shortcuts win over the text box's own keys (Ctrl+A).
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void groessenschritt();
    // The box's text with its lines joined by CR LF, as Windows-1252 bytes.
    Cp1252Umwandlung boxtext() const;

    Umgebung& umgebung_;
    Dateistand geladen_;  // what the editor saw of the open file
};

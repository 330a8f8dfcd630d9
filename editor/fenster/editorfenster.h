#pragma once
// The mini editor for the game's two configuration files. Its caption records
// which file is open, and saving rewrites that file. It knows whether its
// text differs from what it loaded or saved, marks the caption so, and asks
// before such text goes (another file loaded, the window closed), unless the
// player chose "Beenden (o. Speichern)".
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <string_view>

#include "editor/editordateien.h"
#include "grund/cp1252.h"
#include "platform/qt/qtfenster.h"

struct Umgebung;

class Editorfenster : public Qtfenster {
    Q_OBJECT
public:
    explicit Editorfenster(Umgebung& umgebung);

    void Sprache();
    // Empties the box and sets the caption, then reads the file of the game
    // directory into the box; a file that cannot be read or is too large for
    // the editor is reported.
    void Editorladen(std::string_view dateiname, std::string_view titel);
    void Editorspeichern();
    // The text differs from what was loaded or saved last.
    bool geaendert() const;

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
    bool entladenErlaubt() override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    // The menu's shortcuts win over the text box's own keys (Ctrl+A).
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void groessenschritt();
    // Loads another file once the text may go.
    void wechsle(std::string_view dateiname, std::string_view titel);
    // Whether the text may go; asks when it holds unsaved changes.
    bool verlassen();
    // The box's text with its lines joined by CR LF, as Windows-1252 bytes.
    Cp1252Umwandlung boxtext() const;

    Umgebung& umgebung_;
    Dateistand geladen_;  // what the editor saw of the open file
    bool ohneFrage_ = false;  // "Beenden (o. Speichern)": the window closes as it is
    bool fragt_ = false;      // the question is open: a second close waits for its answer
};

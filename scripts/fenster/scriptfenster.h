#pragma once
// What the script windows share: their frames, their OK and cancel buttons,
// and their key boxes with the key buttons that fill them.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/fenster.h"
#include "scripts/eingabe.h"

struct Umgebung;

// None of the script windows shows in the task bar.
inline constexpr Qt::WindowFlags kFesterRahmen = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kVeraenderbarerRahmen = kFesterRahmen | Qt::WindowMinMaxButtonsHint;

// A control's place and size in twips, relative to its window or frame.
struct Platz {
    int links, oben, breite, hoehe;
};

class Scriptfenster : public Fenster {
    Q_OBJECT
public:
    QPushButton* ok = nullptr;
    QPushButton* abbruch = nullptr;
    // Under the buttons: the bind lines that the last generation appended,
    // until the next one.
    QLabel* lbl_geschrieben = nullptr;

    virtual void ok_Click() = 0;

protected:
    Scriptfenster(Umgebung& umgebung, Qt::WindowFlags rahmen);

    using Fenster::platziere;
    static void platziere(QWidget* control, const Platz& platz);

    // OK runs ok_Click and is pressed by Enter; the cancel button unloads the
    // window and is pressed by Esc. Where standardknoepfe is false neither key
    // presses them.
    void erzeugeKnoepfe(const Platz& okPlatz, const QString& okTipp, const Platz& abbruchPlatz,
                        const QString& abbruchText, const QString& abbruchTipp, bool standardknoepfe = true);
    // Names the lines just appended in the line under the buttons.
    void zeigeGeschrieben(const std::vector<std::string>& zeilen);
    // The line under the buttons: the window grows by it.
    void erzeugeGeschriebenzeile();
    // The catalog's tooltip of OK and caption and tooltip of the cancel button.
    void beschrifteKnoepfe();
    // A key box, showing "nichts".
    static QLineEdit* erzeugeTastenfeld(QWidget* eltern, const Platz& platz);
    // A key button: captures a key and puts its name into the box, replacing
    // whatever the box held.
    QPushButton* erzeugeTastenknopf(const QString& text, QWidget* eltern, const Platz& platz, QLineEdit* tastenfeld);

    Umgebung& umgebung_;
};

// A box's text as the game's files will hold it.
Eingabe feldtext(const QLineEdit* feld);

// A key box after a generation, and at load: no key set.
void leereTastenfeld(QLineEdit* tastenfeld);


#pragma once
// What the script windows share: their frames and their key boxes.
#include <QLineEdit>
#include <initializer_list>

#include "scripts/eingabe.h"

struct Umgebung;

// None of the script windows shows in the task bar.
inline constexpr Qt::WindowFlags kFesterRahmen = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kVeraenderbarerRahmen = kFesterRahmen | Qt::WindowMinMaxButtonsHint;

// The key button: captures a key and puts its name into the box, replacing
// whatever the box held.
void tasteFangen(Umgebung& umgebung, QLineEdit* tastenfeld);

// A box's text as the game's files will hold it.
Eingabe feldtext(const QLineEdit* feld);

// A key box after a generation, and at load: no key set.
void leereTastenfeld(QLineEdit* tastenfeld);

// The focus order of the controls, first to last.
void setzeTabfolge(std::initializer_list<QWidget*> reihenfolge);
// One mouse pointer for several controls.
void setzeZeiger(Qt::CursorShape zeiger, std::initializer_list<QWidget*> controls);

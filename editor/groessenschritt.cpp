/*
 * Sizes the editor's text box from the window's outer size, less fixed margins.
 */
#include "editor/groessenschritt.h"

Masse Groessenschritt(Masse box, Masse fenster) {
    if (fenster.hoehe - 700 > 0) box.hoehe = fenster.hoehe - 700;
    if (fenster.breite - 140 > 0) box.breite = fenster.breite - 140;
    return box;
}

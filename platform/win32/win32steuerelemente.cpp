/*
 * Picks the kern for each kind of control. Text fields and drop-down lists get their own classes,
 * made with their frame. Drawing areas and tables are made without a frame. Every other kind gets
 * the generic Win32Elementkern with its frame.
 */
#include "platform/win32/win32auswahlliste.h"
#include "platform/win32/win32fensterkern.h"
#include "platform/win32/win32textfeld.h"

std::unique_ptr<Win32Elementkern> neuesWin32Element(Win32Fensterkern& fenster, Elementart art,
                                                    Win32Elementkern* rahmen, int id) {
    switch (art) {
        case Elementart::Textfeld: return std::make_unique<Win32Textfeldkern>(fenster, rahmen, id);
        case Elementart::Auswahlliste: return std::make_unique<Win32Auswahlliste>(fenster, rahmen, id);
        case Elementart::Zeichenflaeche: return neueWin32Zeichenflaeche(fenster, id);
        case Elementart::Tabelle: return neueWin32Tabelle(fenster, id);
        default: return std::make_unique<Win32Elementkern>(fenster, art, rahmen, id);
    }
}

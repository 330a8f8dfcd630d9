#include "platform/win32/win32auswahlliste.h"
#include "platform/win32/win32fensterkern.h"

std::unique_ptr<Win32Elementkern> neuesWin32Element(Win32Fensterkern& fenster, Elementart art,
                                                    Win32Elementkern* rahmen, int id) {
    switch (art) {
        case Elementart::Auswahlliste: return std::make_unique<Win32Auswahlliste>(fenster, rahmen, id);
        default: return std::make_unique<Win32Elementkern>(fenster, art, rahmen, id);
    }
}

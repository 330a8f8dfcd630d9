#include "platform/qt/qtauswahlliste.h"
#include "platform/qt/qtfensterkern.h"

std::unique_ptr<QtElementkern> neuesQtElement(Elementart art, QWidget* eltern) {
    switch (art) {
        case Elementart::Auswahlliste: return std::make_unique<QtAuswahlliste>(eltern);
        default: return std::make_unique<QtElementkern>(art, eltern);
    }
}

#include "capture/fenster/tastenfang.h"

#include "capture/fangschleife.h"
#include "capture/fenster/tastenfenster.h"
#include "app/fenster/umgebung.h"

std::string Tastenfang(Umgebung& umgebung) {
    return Fangschleife(umgebung.zustand, [&umgebung](std::int16_t layout) {
        // Every show is a fresh window; it deletes itself when it unloads.
        umgebung.plattform.zeigeModal(*new Tastenfenster(umgebung, layout));
    });
}

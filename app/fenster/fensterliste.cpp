#include "app/fenster/fensterliste.h"

#include "platform/umgebung.h"

void registriereFenster(Umgebung& umgebung) {
    (void)umgebung;
}

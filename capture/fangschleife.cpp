#include "capture/fangschleife.h"

#include "capture/tastennamen.h"

std::int16_t Fanglayout(std::int16_t tastatur) {
    return tastatur == kLayoutEnglisch ? kLayoutEnglisch : kLayoutDeutsch;
}

std::string Fangschleife(Programmzustand& zustand, const std::function<void(std::int16_t layout)>& zeige) {
    do {
        zeige(Fanglayout(zustand.Tastatur));
    } while (zustand.Taste == kNichts);
    return zustand.Taste;
}

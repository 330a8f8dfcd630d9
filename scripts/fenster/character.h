#pragma once
// One key for the soldier type and one for the weapon type of the next start.
#include "scripts/fenster/zweitastenfenster.h"

class Character : public Zweitastenfenster {
public:
    explicit Character(Umgebung& umgebung);
};

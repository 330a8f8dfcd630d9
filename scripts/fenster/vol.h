#pragma once
// One key that makes the game louder and one that makes it quieter.
#include "scripts/fenster/zweitastenfenster.h"

class Vol : public Zweitastenfenster {
public:
    explicit Vol(Umgebung& umgebung);
};

#pragma once
// The access keys of a window's menus, set after their captions: the menu
// bar's entries among themselves and the items of each menu among themselves
// (programm/zugriffstasten). Setting them again after a change of language starts
// from the captions without their former marks.
#include "programm/zugriffstasten.h"

class Fenster;

void setzeZugriffstasten(const Fenster& fenster);

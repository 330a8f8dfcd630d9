#pragma once
// The block that one generation appends to wolfconfig_mp.cfg.
#include <string>
#include <vector>

#include "scripts/bindzeile.h"

// An empty line first when asked for, then one bind line per pair in order;
// every line ends in CR LF.
std::string Scriptanhang(bool leerzeile, const std::vector<Bindpaar>& paare);

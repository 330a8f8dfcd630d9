#pragma once
// The block that one generation appends to wolfconfig_mp.cfg.
#include <string>
#include <vector>

// An empty line first when asked for, then the bind lines (Bindzeilen) in
// order; every line ends in CR LF.
std::string Scriptanhang(bool leerzeile, const std::vector<std::string>& bindzeilen);

#pragma once
// The identifiers of the executable's resources (zusammenbau/windows/quorvelrtcw.rc.in).
#define QUORVEL_SYMBOL 1

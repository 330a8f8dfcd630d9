#pragma once
// The commands that the two-key windows and the name-change script bind: each
// runs a variable of the alias file or of bindnam.cfg.
inline constexpr const char* kBefehlKlasse = "vstr charactog";
inline constexpr const char* kBefehlWaffe = "vstr weap";
inline constexpr const char* kBefehlLauter = "vstr volup";
inline constexpr const char* kBefehlLeiser = "vstr voldown";
inline constexpr const char* kBefehlNamenswechsel = "vstr nametg";
inline constexpr const char* kBefehlNamenAusfuehren = "vstr OK";

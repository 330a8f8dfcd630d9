#pragma once
// The library folders that Steam's libraryfolders.vdf lists. Steam keeps the
// file in its KeyValues text form: quoted keys and values, braces for nested
// sections, backslashes escaped. Both its forms are read: "path" entries of
// numbered sections, and the older numbered keys whose value is the folder.
#include <string>
#include <string_view>
#include <vector>

// The folders in file order, as UTF-8 text, escapes resolved.
std::vector<std::string> Steambibliotheken(std::string_view vdf);

#pragma once
// Which file the program writes when it is given a link.
#include <filesystem>
#include <optional>

// The file the program writes for `pfad`. A link is followed only when it
// belongs to the owner of the file it leads to (the rule Linux keeps for links
// in shared folders), so a link the player made to their own file works, while
// one that leads to another user's file, or to none, gives nothing. Windows
// keeps no such owners for links; there every link is followed.
std::optional<std::filesystem::path> linkziel(const std::filesystem::path& pfad);

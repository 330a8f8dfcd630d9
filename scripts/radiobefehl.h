#pragma once
// The game's voice messages and the command that sends one.
#include <array>
#include <string>
#include <string_view>

// In the order of the list; the first seven go to everybody, the rest to the team.
inline constexpr std::array<std::string_view, 35> kRadioeintraege = {
    "GoodGame",        "Hi",           "Cheer",           "Bye",         "Thanks",
    "GreatShot",       "Oops",         "FireInTheHole",   "HoldYourFire", "TakingFire",
    "AllClear",        "DynamitePlanted", "DisarmDynamite", "DynamiteDefused", "EnemyWeak",
    "Incoming",        "DefendObjective", "ClearPath",    "PathCleared", "LetsGo",
    "Medic",           "NeedAmmo",     "NeedEngineer",    "OnDefense",   "OnOffense",
    "NeedBackup",      "FollowMe",     "Sorry",           "Welcome",     "Affirmative",
    "Negative",        "IamEngineer",  "IamMedic",        "IamLieutenant", "IamSoldier",
};

// Positions 0 to 6 give "vsay ", all later ones "vsay_team ", then the entry.
std::string Radiobefehl(int position, std::string_view eintrag);

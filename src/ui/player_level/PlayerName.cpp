/*
 * Decides whether a captain's stored name counts as one, and swaps in the localized default if
 * not.
 */
#include "ui/player_level/PlayerName.h"

#include "ui/terms/PirateLevel.h"

namespace brinehold {

bool IsUnnamed(const std::string& name) {
    return name.empty() || name == "-";
}

std::string ShownPlayerName(const std::string& name) {
    return IsUnnamed(name) ? ScriptLocalization::PirateLevel::DefaultName() : name;
}

}  // namespace brinehold

/*
 * Turns a star count into a rarity and searches the config's colour list for it.
 */
#include "management_ui/crew/CrewRarity.h"

#include <algorithm>

#include "data/records/config/GameConfig.h"
#include "data/records/enums/RarityType.h"

namespace brinehold {

Color CrewRarityColor(int stars, const GameConfig* config) {
    if (!config) {
        return Color::Gray;
    }
    // Zero stars clamp to 1 and give rarity value 0; seven clamp to 5 and give 4.
    const auto rarity = static_cast<RarityType>(std::clamp(stars, 1, 5) - 1);
    for (const auto& [each, text] : config->rarityColor) {
        if (each == rarity) {
            return Color::TryParse(text).value_or(Color::Gray);
        }
    }
    return Color::Gray;
}

}  // namespace brinehold

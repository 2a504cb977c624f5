#include "management_ui/crew/CrewRarity.h"

#include <algorithm>
#include <array>

namespace brinehold {

Color CrewRarityColor(int stars) {
    // As the rarity frames of equipment cards.
    constexpr std::array Ladder = {Color::FromRgb(0xB8C0C8), Color::FromRgb(0x6CC644), Color::FromRgb(0x3FA0EE),
                                   Color::FromRgb(0xB040D8), Color::FromRgb(0xF2A922)};
    return Ladder.at(static_cast<std::size_t>(std::clamp(stars, 1, static_cast<int>(Ladder.size())) - 1));
}

}  // namespace brinehold

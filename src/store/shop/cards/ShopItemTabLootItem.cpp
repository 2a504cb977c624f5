/*
 * Fills the two kinds of loot row that a shop card lists: one names a rarity and takes its colour,
 * the other shows it as stars. Both receive their amount as finished text, so percent signs are
 * added by the caller.
 */
#include "store/shop/cards/ShopItemTabLootItem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "ui/animations/GradientUIShader.h"

namespace brinehold {

REGISTER_SCRIPT(ShopItemTabLootItem);
REGISTER_SCRIPT(ShopCrewItemTabLootItem);

void ShopItemTabLootItem::SetData(const std::string& rarityName, const std::string& amount) {
    // A legendary row keeps the shimmer and colours of its template.
    if (rarityName != "Legendary") {
        if (const Handle<GradientUIShader> shimmer = background->GetNode().GetScript<GradientUIShader>()) {
            shimmer->SetEnabled(false);
        }
        // The configured colours are searched by rarity name, and the first match ends the search.
        // If its colour text cannot be parsed, or no name matches, the template's colours stay.
        for (const auto& [rarity, html] : dataProvider->GetGameConfig()->rarityColor) {
            if (EnumName(rarity) != rarityName) {
                continue;
            }
            if (const std::optional<Color> color = Color::TryParse(html)) {
                background->color = *color;
                amountText->color = *color;
                rarityText->color = *color;
            }
            break;
        }
    }
    amountText->SetText(amount);
    rarityText->SetText(rarityName);
}

void ShopCrewItemTabLootItem::SetData(int stars, const std::string& amount) {
    // All stars go dark first, so that a row used before for a higher rarity keeps none of its
    // own.
    for (const Handle<Node>& star : rarities) {
        star->SetActive(false);
    }
    amountText->SetText(amount);
    // The count is held to the stars that the template has: with five nodes, 3 lights the first
    // three and 7 lights all five. Zero or less lights none.
    for (int index = 0; index < stars && index < static_cast<int>(rarities.size()); ++index) {
        rarities.at(index)->SetActive(true);
    }
}

}  // namespace brinehold

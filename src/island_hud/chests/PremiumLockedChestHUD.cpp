/*
 * Two chest cards that show a gem price and, on a click, hand their entity to PremiumChestUnlock,
 * which does the balance check, the payment and the command. The cards hold no payment state, and
 * the price they show is the same data field that the payment charges.
 */
#include "island_hud/chests/PremiumLockedChestHUD.h"

#include <string>

#include "entities/GameEntity.h"
#include "island_hud/chests/PremiumChestUnlock.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumLockedChestHUD);
REGISTER_SCRIPT(PremiumLockedCrewChestHUD);

void PremiumLockedChestHUD::Awake() {
    LockedChestCard::Awake();
    unlockButton->onClick.Add(this, [this] { Unlock(); });
}

void PremiumLockedChestHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    LockedChestCard::Setup(hudId, owner);
    // Reads `entity`, not `owner`, so the base Setup has to run first.
    cost->SetText(std::to_string(PremiumChestUnlock::PriceOf(*entity)));
}

void PremiumLockedChestHUD::Unlock() {
    PremiumChestUnlock::Unlock(entity);
}

void PremiumLockedCrewChestHUD::Awake() {
    HUD_Object::Awake();
    unlockButton->onClick.Add(this, [this] { Unlock(); });
}

void PremiumLockedCrewChestHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // The name is looked up by object id: "barrel_1" becomes the key "GridObjects/barrel_1".
    title->SetText(Localization::Translate("GridObjects/" + entity->objectId()));
    cost->SetText(std::to_string(PremiumChestUnlock::PriceOf(*entity)));
}

void PremiumLockedCrewChestHUD::Unlock() {
    PremiumChestUnlock::Unlock(entity);
}

}  // namespace brinehold

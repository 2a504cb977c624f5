/*
 * Declares a merchant HUD that answers for the tile id TILE_SALVAGE_ID and has its own salvage,
 * confirm, cancel and info buttons. MerchantHUD reaches it through the overridden hooks, while
 * events that carry an entity arrive through Receive. The equipment data, the reward amounts and
 * the handles of the reward views are members, so they outlast a single call and are shared by the
 * methods that handle one offer.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "island_hud/merchants/MerchantHUD.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

// Forward declarations are enough here because the members only name these types inside wrappers;
// code that calls into them has to include their full headers.
class GUIService;
class ItemTypeViewHelper;
class PvpEquipmentCardViewPresenter;
class QuestRewardViewPresenter;
class RuntimePlayerDataService;
class SpriteAtlasService;
class TutorialService;
struct EquipmentData;

/// The scrapyard: it breaks a piece of equipment laid on its mat into goods for the hold. Anything better than a
/// plain new piece asks first, and tapping the yard only explains it.
class SalvageHUD : public MerchantHUD {
public:
    static constexpr float RECORD_CLEAN_UP_DELAY = 0.04f;

    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

    void OnInfoButton();
    void OnSalvageButton();
    void OnConfirmationSalvageButton();
    void OnConfirmationCancelButton();

    // Returns a reference to the member, not a copy, so a caller sees later changes and must not
    // keep it beyond the life of this HUD.
    const OrderedMap<std::string, int>& RewardTypeData() const { return rewardTypeData; }

protected:
    void Awake() override;
    void UpdateHUDContainers() override;
    // Deliberately empty: the merchant button hook has no action here, since salvaging goes
    // through the handlers declared above.
    void OnButton() override {}
    void CleanUpLocal() override;
    std::string GetMerchantTileId() const override { return Constants::TILE_SALVAGE_ID; }
    bool IsInteractableObject() const override;

private:
    void BuildOffer();
    void CleanUpVisuals();
    void CompleteSalvage();
    void ShowConfirmationState(bool confirming);

    Child<PvpEquipmentCardViewPresenter> pvpEquipmentCardViewPresenter{this, "pvpEquipmentCardViewPresenter"};
    Child<Node> salvageContentRoot{this, "salvageContentRoot"};
    Child<Node> salvageStateSceneObject{this, "salvageStateSceneObject"};
    Child<Node> confirmationStateSceneObject{this, "confirmationStateSceneObject"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Button> salvageButton{this, "salvageButton"};
    Child<Button> confirmationSalvageButton{this, "confirmationSalvageButton"};
    Child<Button> confirmationCancelButton{this, "confirmationCancelButton"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<GUIService> guiService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<ItemTypeViewHelper> itemTypeViewHelper;
    Injected<TutorialService> tutorialService;

    Ref<EquipmentData> equipmentData;
    OrderedMap<std::string, int> rewardTypeData;
    OrderedMap<std::string, int> objectIdsWithOrderValue;
    std::vector<Handle<QuestRewardViewPresenter>> spawnedSalvageResults;
};

}  // namespace brinehold

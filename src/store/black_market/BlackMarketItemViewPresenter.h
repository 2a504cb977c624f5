/*
 * Declares the card for one item of the market, a scene script that finds its widgets as named
 * children. It keeps the item and the buy action between draws, but takes no payment and changes
 * no stock itself; that is left to the action.
 */
#pragma once

#include "entities/components/BuildingComponents.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class RuntimeProgressionDataService;

using BlackMarketItem = BlackMarketComponent::BlackMarketItem;

/// One of Coral's goods: its price, how many are left, or the repute that it still asks for.
class BlackMarketItemViewPresenter : public Script {
public:
    using BuyAction = Action<const Ref<BlackMarketItem>&, const Handle<BlackMarketItemViewPresenter>&>;

    // Has to run before `Refresh`, which reuses the action passed here. May be repeated on the
    // same card.
    void Setup(const Ref<BlackMarketItem>& item, int reputation, BuyAction buyAction);
    /// Locks or unlocks it again by the player's repute as it is now.
    void Refresh(const Ref<BlackMarketItem>& item);
    // May run twice, first when the panel lets go of the card and then from `OnDestroy`.
    void CleanUp();

private:
    void OnDestroy() override { CleanUp(); }
    void ShowContents();

    // The quoted names are what the children are looked up by, so they must change along with the
    // nodes in the scene.
    Child<Node> uncommonRarityFrame{this, "uncommonRarityFrame"};
    Child<Node> rareRarityFrame{this, "rareRarityFrame"};
    Child<Node> lockedBacking{this, "lockedBacking"};
    Child<Text> displayName{this, "displayName"};
    Child<Text> description{this, "description"};
    Child<Image> icon{this, "icon"};
    Child<Text> amountText{this, "amountText"};
    Child<Node> soldOut{this, "soldOut"};
    Child<Button> buyButton{this, "buyButton"};
    Child<Text> cost{this, "cost"};
    Child<Node> scIcon{this, "scIcon"};
    Child<Node> hcIcon{this, "hcIcon"};
    Child<Node> lockedState{this, "lockedState"};
    Child<Text> requiredReputation{this, "requiredReputation"};
    Child<Node> unlockedState{this, "unlockedState"};
    Child<Node> infoIcon{this, "infoIcon"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Node> freeContainer{this, "freeContainer"};

    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
    Injected<RuntimeProgressionDataService> progression;

    // Shared with the market's own list, so a lowered amount is seen here without copying.
    Ref<BlackMarketItem> item;
    BuyAction buyAction;
};

}  // namespace brinehold

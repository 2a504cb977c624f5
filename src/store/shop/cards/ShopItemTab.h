#pragma once

#include "platform/async/Routine.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "store/shop/cards/IShopItemTab.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class CameraService;
class CommandSystem;
class CurrencyPanelSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GameEntity;
class GUIService;
class GridService;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class ShopItemPanelSystem;
struct GridObjectData;
struct ItemShopData;
struct RuntimeActiveShopItemData;

/// One offer on a shop shelf, for gold or gems: what it is, how many are left, what it costs and, for chests, what
/// may come out of it. Buying delivers the object to the island, or the coins or tokens to their counter.
class ShopItemTab : public Script, public IShopItemTab {
public:
    /// `slot` is the shelf's own entry for this offer, whose stock the card buys down.
    void Setup(const Ref<ItemShopData>& offer, const Ref<RuntimeActiveShopItemData>& slot);
    void PurchaseItem();
    /// Pays the price, when the player has it.
    bool CanMakePurchase();
    /// Why there is no room for the offer, and what makes some.
    std::string NoRoomText();
    /// Where a bought object has gone: the island or deck under the stall.
    std::string WhereItLanded();
    /// Where a bought object is to land; none to leave it to the spawn.
    Ref<GameEntity> LandingCell() const;
    void MakePurchase(bool isSoftCurrencyPack, bool isBattleTokensPack, const Ref<GridObjectData>& gridObject);
    void ShowOutOfCurrencyPopup();
    void ShowBattleTokensFullPopup();
    /// Lays the drop rows out again once they have been drawn, for a template that grows them.
    void UpdateLayout();

    int SlotIndex() const override;
    Node& ShopItemTabSceneObject() const override { return GetNode(); }

private:
    void Awake() override;
    void ShowAmount();
    /// What a purchase puts on the island. A chest sold for gems comes open: its lock would ask for gems again.
    std::string DeliveredObjectId() const;
    void FillDropRows();
    Routine RebuildAfterAFrame();

    Child<Text> displayName{this, "displayName"};
    Child<Text> description{this, "description"};
    Child<Image> icon{this, "icon"};
    Child<Text> amountText{this, "amountText"};
    Child<Node> soldOut{this, "soldOut"};
    Child<Button> buyButton{this, "buyButton"};
    Child<Node> freeContainer{this, "freeContainer"};
    Child<Text> cost{this, "cost"};
    Child<Node> scIcon{this, "scIcon"};
    Child<Node> hdIcon{this, "hdIcon"};
    Child<Node> lockedState{this, "lockedState"};
    Child<Node> unlockedState{this, "unlockedState"};
    Child<Text> minLevel{this, "minLevel"};
    Child<Node> infoButton{this, "infoButton"};
    Child<Node> toolTip{this, "toolTip"};
    Child<Image> buyButtonFill{this, "buyButton"};
    Setting<std::string> goldButtonSprite{this, "goldButtonSprite", "kit_button_go"};
    Setting<std::string> gemButtonSprite{this, "gemButtonSprite", "kit_button_gem"};
    Child<Node> dropRatesRoot{this, "dropRatesRoot"};
    Child<Node> dropRatesText{this, "dropRatesText"};
    Child<Node> dropGuaranteedRoot{this, "dropGuaranteedRoot"};
    Child<Node> dropGuaranteedText{this, "dropGuaranteedText"};
    /// The parts of the card whose layout depends on what the offer shows.
    ChildList<RectTransform> contentRectTransform{this, "contentRectTransform"};

    Injected<RuntimeProgressionDataService> progression;
    Injected<RuntimeCurrencyDataService> currency;
    Injected<RuntimePlayerDataService> playerService;
    Injected<ShopItemPanelSystem> shopPanel;
    Injected<CurrencyPanelSystem> currencyHud;
    Injected<DataProviderSystem> dataProvider;
    Injected<CameraService> cameraService;
    Injected<CommandSystem> commandSystem;
    Injected<DatabaseService> database;
    Injected<GridService> gridService;
    Injected<FactoryGUI> floatingText;
    Injected<GUIService> guiService;

    int amount = 0;
    Ref<ItemShopData> itemShopData;
    Ref<RuntimeActiveShopItemData> slotEntry;
    PooledRows dropRows;
};

}  // namespace brinehold

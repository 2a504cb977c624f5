#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/gui/IGUIController.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class CommandSystem;
class DataBindingService;
class DataProviderSystem;
class DatabaseService;
class CameraService;
class EntityFactory;
class GUIPanelView;
class GUIService;
class GameEntity;
class GridLevelObjectsLoaderSystem;
class GridService;
class IAPSystem;
class Image;
class Node;
class RuntimeChaptersProgressionDataService;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class SpriteAtlasService;
class IShopItemTab;
class ShopItemTabHeader;
struct ItemShopTabData;
struct LevelDetailsData;

/// The merchant's stall that the player opens from the HUD: a row of tabs, each a shelf of offers drawn at random from
/// the tables and restocked on a timer, or for gems at once. One tab sells gem packs and other goods for money. The
/// shop also places on the island whatever a money purchase brings.
class ShopItemPanelSystem : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    /// The width of one card, by which the shop scrolls to an offer.
    static constexpr float SHOP_ITEM_HORIZONTAL_SIZE = 450;

    void Initialize() override;
    void Execute() override;

    /// Where the restock bubble lies along the row above the tabs, and where its tail stands from the bubble's middle,
    /// so that the tail points at the middle of the selected tab, `tab` along the row, while the bubble stays within
    /// the row's `span`. The tail keeps `BUBBLE_TAIL_INSET` inside the bubble's rounded ends.
    struct BubblePlace {
        float x;
        float tail;
    };
    static BubblePlace PlaceBubble(float tab, float width, float span);
    static constexpr float BUBBLE_TAIL_INSET = 36;

    /// Opens on the first tab that may show; with a focus, scrolls to the last offer whose id holds it. Without one,
    /// while a task under way asks for something that a shelf sells, it opens on that shelf at that offer.
    void ShowItemPanel(const std::string& focusItemId = {});
    /// Opens on the first gem tab, and goes back to the caller's screen on closing. Nothing opens while the store
    /// is not ready.
    void ShowHCPanel(const std::string& originScreen, const std::string& originObject);
    /// Opens on the first gold tab, and goes back to the caller's screen on closing.
    void ShowSCPanel(const std::string& originScreen, const std::string& originObject);
    void ShowEquipmentPanel();
    void ShowCrewPanel();
    void OpenPanel();
    void Close();
    /// Restocks the current tab at once for its price in gems.
    void OnSpeedUp();
    void OnSelectTab(const Ref<ItemShopTabData>& tab);
    /// Draws a fresh offer for every slot of the tab.
    void RefreshItems(const Ref<ItemShopTabData>& tab);

    bool CanShowTab(const Ref<ItemShopTabData>& tab);
    bool CanShowHCTab();
    /// Whether the player's enabled interface holds the item shop.
    bool IsUIEnabled();
    bool IsPanelOpen();
    /// Whether there is room where the player is for an object that a purchase brings.
    bool CanSpawnRewardedItem(const std::string& objectId, const Ref<LevelDetailsData>& levelDetails = {});
    /// Places an object that a purchase brought: on the grid, or on the ship's island at sea.
    void SpawnRewardedItem(const std::string& objectId);
    /// Remembers an object bought while the shop is open, to make it shine when the shop closes.
    void AddSpawnedObjects(const Ref<GameEntity>& entity);
    /// The screen that a shop window goes back to by the kind of level played: the sea's, the arena's or the island's.
    std::string HudStateOfLevel();

    const Ref<ItemShopTabData>& CurrentTab() const { return currentTabType; }

    void OnRefresh() override;
    void OnAppear() override;
    void OnDisappear() override;
    void OnTearDown() override {}

private:
    /// Opens on the named tab, and goes back on closing to the screen that was shown before.
    void ShowTabReturning(const std::string& tabId);
    /// Keeps the restock bubble over the selected tab.
    void PointBubbleAtHeader();
    void ShowRefreshTime();
    void MarkFirstOpening(const Ref<ItemShopTabData>& tab);
    void BuildHeaders();
    void BuildItemCards();
    void BuildPremiumCards();
    void OrderCards();
    void ResetScroll();
    void RestartContentAnimation();
    void FocusOn(const std::string& focusItemId);
    /// The object that a chapter under way asks the player to buy in the shop; empty when none does.
    std::string WantedFromTheShop();
    void OpenReturningTo(const Ref<ItemShopTabData>& tab);
    void SetBadge(bool value);
    Ref<LevelDetailsData> CurrentLevelDetails();

    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Injected<DataBindingService> dataBinding;
    Injected<DatabaseService> database;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeCurrencyDataService> currencyService;
    Injected<SpriteAtlasService> spriteAtlas;
    Injected<CommandSystem> commandSystem;
    Injected<GridService> gridService;
    Injected<GridLevelObjectsLoaderSystem> gridLoader;
    Injected<EntityFactory> entityFactory;
    Injected<CameraService> cameraService;
    Injected<IAPSystem> iapSystem;
    Injected<RuntimeChaptersProgressionDataService> chapters;

    Handle<GUIPanelView> panelView;
    Ref<ItemShopTabData> currentTabType;
    int currentShopRefreshTime = 0;
    Handle<Node> componentsParent;
    Handle<Node> componentsAnimator;
    /// The scrolling window over the cards.
    Handle<Node> componentScrollRect;
    Handle<Node> tabsComponentsParent;
    Handle<Image> shopPanelBacking;
    Handle<Node> shopRefreshTimePopup;
    Vector2 initScrollLocalPos;
    PooledRows tabHeaders;
    PooledRows shopItemTabs;
    std::vector<Handle<ShopItemTabHeader>> headers;
    Handle<ShopItemTabHeader> currentTabHeader;
    std::vector<Handle<IShopItemTab>> cards;
    std::vector<Ref<GameEntity>> spawnedObjects;
    bool reopenPreviousState = false;
    std::string previousStateId;
    bool panelIsOpenFlag = false;
};

}  // namespace brinehold

/*
 * Runs the shop panel: it keeps one current tab, turns that tab's stock into headers and cards,
 * and restocks it by timer or for gems. The Show methods and the tab headers choose the tab,
 * OnAppear clears and rebuilds the contents, and Execute watches the time left. Stock, timers and
 * opened tabs are kept in the player's data under the tab id, so they outlast the widgets.
 * OnAppear stops game time and Close resumes it. Close also plays effects on objects that
 * purchases placed on the island.
 */
#include "store/shop/ShopItemPanelSystem.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/ViewIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeActiveShopItemData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/shop/ItemShopData.h"
#include "data/records/shop/ItemShopTabData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridService.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/animation/TweenAnimation.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "store/popups/NoCurrencyConfirmationPanelViewPresenter.h"
#include "store/purchases/IAPSystem.h"
#include "store/shop/cards/PremiumShopItemTab.h"
#include "store/shop/cards/ShopItemTab.h"
#include "store/shop/cards/ShopItemTabHeader.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/item_shop_panel.h"
#include "ui/panel_ids/out_of_gems_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

constexpr char ItemShopUI[] = "level_hud.item_shop";
constexpr char CloseButton[] = "close";
constexpr char EquipmentTab[] = "equipment";
constexpr char CrewTab[] = "crew";
constexpr float ShowBoughtSeconds = 0.6f;

}  // namespace

// Has to run before the other panel methods, since they use the nodes and views found here without
// looking them up again.
void ShopItemPanelSystem::Initialize() {
    panelView = guiService->GetPanelView(Constants::PANEL_ID_SHOP_ITEM);
    panelView->AssignController(this);
    componentsParent = &panelView->GetView(Constants::GUI_VIEW_ID_SHOP_PANEL_CONTENT)->GetNode();
    componentsAnimator = &panelView->GetView(Constants::GUI_VIEW_ID_SHOP_PANEL_CONTENT_ANIMATOR)->GetNode();
    componentScrollRect = componentsParent->Parent();
    tabsComponentsParent = &panelView->GetView(Constants::GUI_VIEW_ID_SHOP_PANEL_TABS_CONTENT)->GetNode();
    shopPanelBacking = panelView->GetView(Constants::GUI_VIEW_ID_SHOP_PANEL_BACKING)->GetScript<Image>();
    shopRefreshTimePopup = &panelView->GetView(Constants::DATABINDING_ITEM_SHOP_REFRESH_TIME_POPUP)->GetNode();
    if (const Handle<RectTransform> rect = componentsParent->GetScript<RectTransform>()) {
        // ResetScroll returns the cards to this position, so it is read before FocusOn can move
        // them.
        initScrollLocalPos = rect->AnchoredPosition();
    }
    panelView->GetView<GUIButtonView>(CloseButton)->AddListener(this, [this] { Close(); });
    panelView->GetView<GUIButtonView>(Constants::GUI_VIEW_ID_SHOP_PANEL_SPEED_UP_BUTTON)->AddListener(this, [this] {
        OnSpeedUp();
    });

    // Before the first level is known, the tabs are those of an island.
    if (CurrentLevelDetails()) {
        // While the item shop is not enabled a premium tab is preferred, and an ordinary one once
        // it is. If none of the preferred kind is available, the other kind is tried.
        currentTabType = dataProvider->GetFirstItemShopTabDataAvailable(/*premium=*/!IsUIEnabled());
        if (!currentTabType) {
            currentTabType = dataProvider->GetFirstItemShopTabDataAvailable(/*premium=*/IsUIEnabled());
        }
    } else {
        const std::vector<Ref<ItemShopTabData>> tabs = dataProvider->GetItemShopTabsData();
        const auto premium = std::ranges::find_if(tabs, [](const auto& tab) { return tab->isPremium; });
        // The first tab serves when the item shop is enabled or no premium tab exists, and the
        // first premium tab otherwise. An empty table gives null, which the code below and the
        // other methods test for.
        currentTabType = IsUIEnabled() || premium == tabs.end() ? (tabs.empty() ? nullptr : tabs.front()) : *premium;
    }
    if (currentTabType) {
        shopPanelBacking->SetSpriteNamed(currentTabType->shopBacking);
        panelView->GetView(Constants::GUI_VIEW_ID_SHOP_PANEL_SPEED_UP_COST)
            ->GetScript<Text>()
            ->SetText(ToText(currentTabType->refreshCost));
        shopRefreshTimePopup->SetActive(IsUIEnabled() && currentTabType->refreshTime > 0);
    }
    // The badge is read back from where SetBadge stored it, so stock not yet looked at is still
    // flagged in a later session. With nothing stored it starts off.
    dataBinding->AddData(Constants::DATABINDING_HAS_NEW_SHOP_ITEMS,
                         database->Get<bool>(Constants::DB_KEY_NEW_SHOP_ITEM, false));
    reopenPreviousState = false;
    currentTabHeader = nullptr;
    previousStateId.clear();
    cards.clear();
}

// Looks after the current tab only. A tab the player has never opened is left alone, because
// MarkFirstOpening gives it its first stock and timer.
void ShopItemPanelSystem::Execute() {
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    if (!currentTabType || !player->hasOpenedTab.contains(currentTabType->tabId)) {
        return;
    }
    const std::string& tabId = currentTabType->tabId;
    if (!player->shopTabsRefreshRemainingTimes.contains(tabId)) {
        // A tab without a refresh price is given no timer, here or in MarkFirstOpening and
        // ShowRefreshTime. A timer started here is first examined on the next run.
        if (currentTabType->refreshCost > 0) {
            player->shopTabsRefreshRemainingTimes[tabId] = static_cast<float>(currentTabType->refreshTime);
        }
    } else {
        const float remaining = player->shopTabsRefreshRemainingTimes[tabId];
        const int whole = static_cast<int>(remaining);
        // Comparing whole parts rewrites the label only when it would change: 12.9 and 12.1 both
        // give 12 and leave it alone, while 11.9 gives 11 and redraws it.
        if (whole != currentShopRefreshTime) {
            currentShopRefreshTime = whole;
            if (IsPanelOpen()) {
                ShowRefreshTime();
            }
        }
        // A timer at exactly 0 waits for another run. OnSpeedUp reaches this same branch by
        // writing -1.
        if (remaining < 0) {
            // The badge goes up before the rebuild because OnDisappear takes it down again: it
            // stays lit only if the shop is closed and the new stock is still unseen. The timer is
            // also reset first, so that OnAppear shows the full time and the next run does not
            // restock again.
            SetBadge(true);
            player->shopTabsRefreshRemainingTimes[tabId] = static_cast<float>(currentTabType->refreshTime);
            RefreshItems(currentTabType);
            if (IsPanelOpen()) {
                OnDisappear();
                OnAppear();
            }
        }
    }
    // Repeated on each run, because the header's place depends on the layout of its row and can
    // change after it is built.
    if (currentTabHeader && IsPanelOpen()) {
        PointBubbleAtHeader();
    }
}

// Centres the bubble on the tab, then holds it inside the row, and the tail makes up the
// difference. With a tab at 100, a width of 300 and a span of 1000, x would be -50 and becomes 0;
// the bubble's middle is then 150, so the tail stands at -50. A tab at 20 would need -130, but the
// reach is 150 - 36 = 114, so the tail stops at -114. The inner max calls keep both ranges valid
// for a bubble wider than the row or narrower than its insets.
ShopItemPanelSystem::BubblePlace ShopItemPanelSystem::PlaceBubble(float tab, float width, float span) {
    const float x = std::clamp(tab - width / 2, 0.0f, std::max(0.0f, span - width));
    const float reach = std::max(0.0f, width / 2 - BUBBLE_TAIL_INSET);
    return {x, std::clamp(tab - (x + width / 2), -reach, reach)};
}

void ShopItemPanelSystem::PointBubbleAtHeader() {
    // The selected tab flows in its row, so its own anchored position says nothing of where it lies: measure it.
    const Handle<RectTransform> bubble = shopRefreshTimePopup->GetScript<RectTransform>();
    const Handle<RectTransform> header = currentTabHeader->GetNode().GetScript<RectTransform>();
    RectTransform* row = bubble ? bubble->ParentRect() : nullptr;
    const Handle<Node> tailNode = shopRefreshTimePopup->FindDescendant("refreshTail");
    if (!header || !row || !shopRefreshTimePopup->ActiveInHierarchy() || !header->GetNode().ActiveInHierarchy()) {
        return;
    }
    const Rect area = row->WorldRect();
    // A row not yet laid out has no width, and the division below needs one.
    if (area.width <= 0) {
        return;
    }
    // Converts world lengths to the row's own units. A row of size 1000 that is 500 wide in the
    // world gives 2, so a header centred 60 from the row's left edge lies at 120.
    const float unit = row->Size().x / area.width;
    const BubblePlace place =
        PlaceBubble((header->WorldRect().Center().x - area.x) * unit, bubble->Size().x, row->Size().x);
    // Moves under half a unit are ignored, so a bubble already in place is not set again on every
    // run. The tail follows the same rule.
    if (std::abs(bubble->AnchoredPosition().x - place.x) > 0.5f) {
        bubble->SetAnchoredPosition({place.x, bubble->AnchoredPosition().y});
    }
    if (const Handle<RectTransform> tail = tailNode ? tailNode->GetScript<RectTransform>() : nullptr;
        tail && std::abs(tail->AnchoredPosition().x - place.tail) > 0.5f) {
        tail->SetAnchoredPosition({place.tail, tail->AnchoredPosition().y});
    }
}

// A focus given by the caller does not choose the shelf; it only scrolls the one picked here. An
// object wanted by a task can switch the shelf, and it becomes the focus only if a visible tab
// sells it.
void ShopItemPanelSystem::ShowItemPanel(const std::string& focusItemId) {
    currentTabType = dataProvider->GetFirstItemShopTabDataAvailable(/*premium=*/false);
    // Before the shop's own shelves are open to the player, the stall opens on the first shelf that they may see,
    // rather than on an empty one that no tab names.
    if (!CanShowTab(currentTabType)) {
        for (const Ref<ItemShopTabData>& tab : dataProvider->GetItemShopTabsData()) {
            if (CanShowTab(tab)) {
                currentTabType = tab;
                break;
            }
        }
    }
    // A chapter that asks for something from the shop sends the player to it; the stall opening on another shelf
    // left them looking for it.
    std::string focus = focusItemId;
    if (const std::string wanted = focus.empty() ? WantedFromTheShop() : std::string(); !wanted.empty()) {
        for (const Ref<ItemShopTabData>& tab : dataProvider->GetItemShopTabsData()) {
            if (CanShowTab(tab) && dataProvider->GetItemShopData(wanted, tab->tabId)) {
                currentTabType = tab;
                focus = wanted;
                break;
            }
        }
    }
    // Opening comes before focusing, because OnAppear can fill the stock that FocusOn searches
    // and, after a close, puts the scroll back to its start.
    OpenPanel();
    if (!focus.empty()) {
        FocusOn(focus);
    }
}

// Looks only at the first task of each unfinished chapter and returns the target of the first one
// that is a purchase. Chapters with no tasks are passed over, which also keeps front() off an
// empty list.
std::string ShopItemPanelSystem::WantedFromTheShop() {
    const auto& current = chapters->GetCurrentChapters();
    if (!current) {
        return "";
    }
    for (const Ref<RuntimeChapterData>& chapter : current->Values()) {
        if (!chapter || chapter->completed || chapter->runtimeTaskData.empty()) {
            continue;
        }
        const Ref<TaskData> task = dataProvider->GetTaskData(chapter->runtimeTaskData.front()->taskId);
        if (task && task->taskType == TaskType::BuyFromStoreObject && !task->target.empty()) {
            return task->target;
        }
    }
    return "";
}

void ShopItemPanelSystem::ShowHCPanel(const std::string& originScreen, const std::string& originObject) {
    currentTabType = dataProvider->GetFirstItemShopHCTabDataAvailable();
    if (!CanShowHCTab() || !currentTabType) {
        return;
    }
    // Tracked after the checks, so a request that opens nothing is not counted as a store opening.
    AnalyticTracker::TrackStoreFunnel(currentTabType->tabId, "storeOpen", "", originScreen, originObject, "");
    OpenReturningTo(currentTabType);
}

// Needs only that a gold tab exists. It does not wait for the store, just as CanShowTab asks for a
// ready store only for premium tabs.
void ShopItemPanelSystem::ShowSCPanel(const std::string& originScreen, const std::string& originObject) {
    currentTabType = dataProvider->GetFirstItemShopSCTabDataAvailable();
    if (!currentTabType) {
        return;
    }
    AnalyticTracker::TrackStoreFunnel(currentTabType->tabId, "storeOpen", "", originScreen, originObject, "");
    OpenReturningTo(currentTabType);
}

// If the shop is already open, only its contents are rebuilt and the return state stays as it was.
// Reading the current state then would name the shop itself as the screen to go back to.
void ShopItemPanelSystem::OpenReturningTo(const Ref<ItemShopTabData>& tab) {
    currentTabType = tab;
    if (IsPanelOpen()) {
        OnDisappear();
        OnAppear();
    } else {
        reopenPreviousState = true;
        previousStateId = guiService->CurrentStateId();
        guiService->ChangeState(Constants::GUI_STATE_ID_SHOP_PANEL);
    }
    RestartContentAnimation();
}

void ShopItemPanelSystem::ShowEquipmentPanel() {
    ShowTabReturning(EquipmentTab);
}

void ShopItemPanelSystem::ShowCrewPanel() {
    ShowTabReturning(CrewTab);
}

// The order matters: the state is read before OpenPanel can change it, and the flag is set
// afterwards because OpenPanel clears it.
void ShopItemPanelSystem::ShowTabReturning(const std::string& tabId) {
    previousStateId = guiService->CurrentStateId();
    currentTabType = dataProvider->GetItemShopTabData(tabId);
    OpenPanel();
    reopenPreviousState = true;
}

// Opens with no way back: with the flag cleared, Close picks the screen by level. A panel already
// open is hidden and shown again to rebuild it for the current tab, without a change of state.
void ShopItemPanelSystem::OpenPanel() {
    if (!currentTabType) {
        return;
    }
    reopenPreviousState = false;
    if (IsPanelOpen()) {
        OnDisappear();
        OnAppear();
    } else {
        guiService->ChangeState(Constants::GUI_STATE_ID_SHOP_PANEL);
    }
    RestartContentAnimation();
}

void ShopItemPanelSystem::Close() {
    GameTimeSystem::Resume();
    const Ref<LevelDetailsData> level = CurrentLevelDetails();
    // The remembered screen is used only when a return was asked for and its id is not empty;
    // otherwise the kind of level decides.
    guiService->ChangeState(reopenPreviousState && !previousStateId.empty() ? previousStateId : HudStateOfLevel());
    const bool onIsland =
        (level && level->isIsland) || playerService->GetRuntimePlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID;
    if (onIsland) {
        Ref<GameEntity> last;
        // The loop walks a copy, so a change to spawnedObjects during it cannot invalidate the
        // iteration. Entities that are disabled or have no view get no effect and cannot become
        // the camera's target.
        for (const Ref<GameEntity>& entity : std::vector(spawnedObjects)) {
            if (entity && entity->isEnabled() && entity->hasView()) {
                entityFactory->CreateVFX(Constants::OBJECT_ID_ITEM_REWARD_VFX, entity->position(), entity);
                last = entity;
            }
        }
        // What was bought may have landed anywhere on the island: the camera goes to show it.
        if (last) {
            const Vector3 pivot = last->HUDPivot();
            // Only x and z follow the object; the camera keeps its height. With several objects,
            // the last one that got an effect is shown.
            cameraService->LerpPosition({pivot.x, cameraService->position().y, pivot.z}, ShowBoughtSeconds);
        }
    }
    // Cleared on every kind of level, so objects from this visit are not celebrated at a later
    // closing.
    spawnedObjects.clear();
    // Lets the next OnAppear reset the scroll, which it does only for the first showing after a
    // close.
    panelIsOpenFlag = false;
}

void ShopItemPanelSystem::OnSpeedUp() {
    if (!currentTabType) {
        return;
    }
    const int cost = currentTabType->refreshCost;
    // Too few gems leads to the out-of-gems popup and a return, before anything is tracked, spent
    // or restocked.
    if (!currencyService->HasHC(cost)) {
        if (const auto popup =
                guiService->OpenPanelView<NoCurrencyConfirmationPanelViewPresenter>(Constants::PANEL_ID_OUT_OF_GEMS)) {
            popup->SetData("refresh_shop", "");
        }
        return;
    }
    AnalyticTracker::TrackSpendHC("item_shop_refresh", cost, currentTabType->tabId + "_time", "shop");
    TaskEvents::Dispatch(TaskType::SpendGemsInShop, cost);
    currencyService->SpendHC(cost);
    // Nothing is restocked here. The negative time makes the next Execute run treat the timer as
    // run out, so that it draws new stock, restores the full time and rebuilds the open panel.
    playerService->GetRuntimePlayerData()->shopTabsRefreshRemainingTimes[currentTabType->tabId] = -1;
}

void ShopItemPanelSystem::OnSelectTab(const Ref<ItemShopTabData>& tab) {
    if (!tab) {
        return;
    }
    if (tab->isHCTab || tab->isSCTab) {
        // Sent before currentTabType is replaced, because the tab being left is reported as the
        // origin.
        AnalyticTracker::TrackStoreFunnel(tab->tabId, "storeOpen", "", currentTabType ? currentTabType->tabId : "",
                                          "tab_header", "");
    }
    currentTabType = tab;
    OnDisappear();
    OnAppear();
    // OnAppear leaves the scroll alone while the panel stays open, so a change of tab has to reset
    // it here, or the new shelf would start at the old one's position.
    ResetScroll();
    RestartContentAnimation();
}

// Replaces the tab's whole stock. A slot that draws no offer is skipped, so the list can be
// shorter than maxSlots, but entries keep their slot numbers: if only slots 0 and 2 of three draw
// an offer, the two entries carry 0 and 2.
void ShopItemPanelSystem::RefreshItems(const Ref<ItemShopTabData>& tab) {
    if (!tab) {
        return;
    }
    std::vector<Ref<RuntimeActiveShopItemData>>& active =
        playerService->GetRuntimePlayerData()->shopTabsActiveShopItems[tab->tabId];
    active.clear();
    for (int slot = 0; slot < tab->maxSlots; ++slot) {
        const Ref<ItemShopData> offer = dataProvider->GetWeightedItemShopDataForTabType(slot, tab->tabId);
        if (!offer) {
            continue;
        }
        // Gold packs never sell out.
        const int amountLeft = Strings::StartsWithIgnoreCase(offer->objectId, "sc") ? -1 : offer->amounts;
        active.push_back(MakeRef<RuntimeActiveShopItemData>(offer->objectId, amountLeft, slot));
    }
}

// The zone and arena rule comes first, so it hides premium and gold tabs too unless they are
// marked showInZone. After it, premium tabs depend on the store, gold tabs pass, and the rest need
// the item shop enabled. Without level details the first rule does not apply.
bool ShopItemPanelSystem::CanShowTab(const Ref<ItemShopTabData>& tab) {
    if (!tab) {
        return false;
    }
    const Ref<LevelDetailsData> level = CurrentLevelDetails();
    if (level && (level->isZone || level->isArena) && !tab->showInZone) {
        return false;
    }
    if (tab->isPremium) {
        return iapSystem->IsStoreInitialised();
    }
    return tab->isSCTab || IsUIEnabled();
}

bool ShopItemPanelSystem::CanShowHCTab() {
    return iapSystem->IsStoreInitialised();
}

bool ShopItemPanelSystem::IsUIEnabled() {
    const std::vector<std::string>& enabled = playerService->GetRuntimePlayerData()->enabledUI;
    return std::ranges::find(enabled, ItemShopUI) != enabled.end();
}

bool ShopItemPanelSystem::IsPanelOpen() {
    return guiService->CurrentStateId() == Constants::GUI_STATE_ID_SHOP_PANEL;
}

// A level passed in replaces the current one when deciding whether this is a zone. In a zone the
// ship's island is asked for space; elsewhere the current grid is, with the object's cells and
// footprint. An object missing from the tables counts as having no room.
bool ShopItemPanelSystem::CanSpawnRewardedItem(const std::string& objectId, const Ref<LevelDetailsData>& levelDetails) {
    const Ref<LevelDetailsData> level = levelDetails ? levelDetails : CurrentLevelDetails();
    if (level && level->isZone) {
        try {
            return gridLoader->HasIslandFreeSpace(playerService->GetRuntimePlayerData()->currentShipLevelId);
        } catch (const std::exception&) {
            // The ship's level could not be read; fall back to the grid at hand.
        }
    }
    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(objectId);
    return object && gridService->HasFreeSpace(object->positionOnTypeCells, object->footprintData);
}

void ShopItemPanelSystem::SpawnRewardedItem(const std::string& objectId) {
    if (!CanSpawnRewardedItem(objectId)) {
        if (const auto panel =
                guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, true)) {
            panel->SetData(ScriptLocalization::General::NoSpace());
        }
        // Returns before any command is built, so without room nothing is placed and no chest is
        // tracked.
        return;
    }
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = CurrentLevelDetails();
    const Ref<CommandData> spawn = CommandRecords::SpawnOnGrid(objectId, 1);
    if (level && level->isZone) {
        spawn->type = Constants::COMMAND_SPAWN_IN_ISLAND;
        // Under the key the island spawn reads, or the object would land on the last island visited, not the ship's.
        spawn->payload[Constants::COMMAND_ISLAND_LOCATION_PAYLOAD_KEY] = player->currentShipLevelId;
        commandSystem->Execute({}, spawn, nullptr);
    } else {
        // Only this branch passes a callback, so objects sent to the ship's island are not
        // gathered for the effects in Close. The callback holds this system's pointer and must not
        // outlive it.
        commandSystem->Execute([this](const CommandCallback& result) { AddSpawnedObjects(result.spawned); }, spawn,
                               nullptr);
    }
    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(objectId);
    if (object && (Strings::Contains(object->typeId, "chest") || Strings::Contains(object->typeId, "worker_cage"))) {
        AnalyticTracker::TrackChest("get", player->currentLevelId, objectId, {});
    }
}

void ShopItemPanelSystem::AddSpawnedObjects(const Ref<GameEntity>& entity) {
    if (entity) {
        spawnedObjects.push_back(entity);
    }
}

void ShopItemPanelSystem::OnRefresh() {
    OnDisappear();
    OnAppear();
}

void ShopItemPanelSystem::OnAppear() {
    if (!currentTabType) {
        return;
    }
    // A second showing without a hiding in between rebuilds rather than adds.
    tabHeaders.Clear();
    shopItemTabs.Clear();
    headers.clear();
    cards.clear();
    currentTabHeader = nullptr;
    // Has to come before the building: on a first opening it draws the stock that BuildItemCards
    // reads and starts the timer that ShowRefreshTime displays.
    MarkFirstOpening(currentTabType);
    ShowRefreshTime();
    // True from the first showing until Close, so a rebuild after a restock or refresh keeps the
    // player's place in the row.
    if (!panelIsOpenFlag) {
        panelIsOpenFlag = true;
        ResetScroll();
    }
    BuildHeaders();
    // The premium flag is tested first, so a tab marked both premium and landing gets premium
    // cards only. A landing tab alone gets both kinds.
    if (currentTabType->isPremium) {
        BuildPremiumCards();
    } else if (currentTabType->isLanding) {
        BuildItemCards();
        BuildPremiumCards();
    } else {
        BuildItemCards();
    }
    OrderCards();
    GameTimeSystem::Stop();
}

// Also serves as the first half of a rebuild, so it neither resumes game time nor clears
// panelIsOpenFlag; those belong to Close. Dropping currentTabHeader stops Execute from measuring a
// header that the pool has taken back.
void ShopItemPanelSystem::OnDisappear() {
    tabHeaders.Clear();
    shopItemTabs.Clear();
    headers.clear();
    cards.clear();
    currentTabHeader = nullptr;
    SetBadge(false);
}

// Later openings return at once and so keep the tab's stock and running timer.
void ShopItemPanelSystem::MarkFirstOpening(const Ref<ItemShopTabData>& tab) {
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    if (player->hasOpenedTab.contains(tab->tabId)) {
        return;
    }
    player->hasOpenedTab[tab->tabId] = true;
    if (tab->refreshCost > 0) {
        player->shopTabsRefreshRemainingTimes[tab->tabId] = static_cast<float>(tab->refreshTime);
    }
    RefreshItems(tab);
}

void ShopItemPanelSystem::ShowRefreshTime() {
    if (!currentTabType) {
        return;
    }
    panelView->GetView(Constants::GUI_VIEW_ID_SHOP_PANEL_SPEED_UP_COST)
        ->GetScript<Text>()
        ->SetText(ToText(currentTabType->refreshCost));
    // A running timer supplies the text. Without one, a tab with a refresh price shows its full
    // time and has its timer started; a tab without a price leaves the bound text unchanged.
    auto& times = playerService->GetRuntimePlayerData()->shopTabsRefreshRemainingTimes;
    if (times.contains(currentTabType->tabId)) {
        dataBinding->AddData<std::string>(Constants::DATABINDING_ITEM_SHOP_REFRESH_TIME,
                                          TimeService::GetFormattedTime(times[currentTabType->tabId], true));
    } else if (currentTabType->refreshCost > 0) {
        dataBinding->AddData<std::string>(Constants::DATABINDING_ITEM_SHOP_REFRESH_TIME,
                                          TimeService::GetFormattedTime(currentTabType->refreshTime, true));
        times[currentTabType->tabId] = static_cast<float>(currentTabType->refreshTime);
    }
}

// Only the selected tab's header sets the bubble and the backing. If the current tab may not be
// shown, no header is selected, currentTabHeader stays null and Execute leaves the bubble where it
// is.
void ShopItemPanelSystem::BuildHeaders() {
    for (const Ref<ItemShopTabData>& tab : dataProvider->GetItemShopTabsData()) {
        if (!CanShowTab(tab)) {
            continue;
        }
        const bool selected = tab->tabId == currentTabType->tabId;
        const Handle<ShopItemTabHeader> header =
            tabHeaders.Add<ShopItemTabHeader>(Constants::HUD_ITEM_SHOP_TAB, tabsComponentsParent);
        header->Setup(
            tab, [this](const Ref<ItemShopTabData>& chosen) { OnSelectTab(chosen); }, selected);
        headers.push_back(header);
        if (!selected) {
            continue;
        }
        currentTabHeader = header;
        shopRefreshTimePopup->SetActive(currentTabType->refreshCost >= 1 && IsUIEnabled());
        shopPanelBacking->SetSpriteNamed(currentTabType->shopBacking);
    }
}

void ShopItemPanelSystem::BuildItemCards() {
    // A tab with no refresh time draws new stock at each showing, so amounts left over from the
    // last showing are not kept.
    if (currentTabType->refreshTime < 1) {
        RefreshItems(currentTabType);
    }
    std::vector<Ref<RuntimeActiveShopItemData>>& active =
        playerService->GetRuntimePlayerData()->shopTabsActiveShopItems[currentTabType->tabId];
    std::vector<Ref<RuntimeActiveShopItemData>> gone;
    for (const Ref<RuntimeActiveShopItemData>& entry : std::vector(active)) {
        const Ref<ItemShopData> offer = dataProvider->GetItemShopData(entry->objectId, currentTabType->tabId);
        if (!offer) {
            gone.push_back(entry);
            continue;
        }
        const Handle<ShopItemTab> card = shopItemTabs.Add<ShopItemTab>(Constants::HUD_ITEM_SHOP, componentsParent);
        card->Setup(offer, entry);
        cards.push_back(card);
    }
    // Offers that the tables no longer hold leave the shelf.
    std::erase_if(active, [&](const auto& entry) { return std::ranges::find(gone, entry) != gone.end(); });
}

// Starts from the store's products and looks up records by product id, so a record whose product
// the store does not list gets no card. One product can give several cards. A product without
// records is reported and skipped, and the rest are still built.
void ShopItemPanelSystem::BuildPremiumCards() {
    const std::vector<std::string>& bought = playerService->GetRuntimePlayerData()->purchasedPremiumItems;
    for (const StoreProduct& product : iapSystem->AllStoreProducts()) {
        const std::string& productId = product.StoreProductDefinition.ProductId;
        const std::vector<Ref<PremiumItemShopData>> records =
            dataProvider->GetAllPremiumItemsShopDataByBundleId(productId);
        if (records.empty()) {
            ErrorReporting::RecordException(
                "Premium item data could not be found.",
                "Premium item data with id " + productId + " could not be found in the database.");
            continue;
        }
        for (const Ref<PremiumItemShopData>& record : records) {
            const bool sold = record->premiumItemType == PremiumItemType::HardCurrency ||
                              record->premiumItemType == PremiumItemType::Item;
            // A record gets a card only if it belongs to the current tab, is a gem pack or an
            // item, and its object is not among the player's purchases.
            if (record->tabType != currentTabType->tabId || !sold ||
                std::ranges::find(bought, record->objectId) != bought.end()) {
                continue;
            }
            const Handle<PremiumShopItemTab> card =
                shopItemTabs.Add<PremiumShopItemTab>(record->viewTemplate, componentsParent);
            card->Setup(record);
            cards.push_back(card);
        }
    }
}

void ShopItemPanelSystem::OrderCards() {
    // Each card takes the place of its slot; a slot left empty leaves no gap and moves no other card.
    std::vector<Handle<IShopItemTab>> ordered = cards;
    // The sort is stable, so when cards share a slot number on a landing tab, item cards stay
    // ahead of premium ones, having been built first. Moving each card to the end in turn leaves
    // them in sorted order: slots 2, 0, 1 are moved as 0, 1, 2.
    std::ranges::stable_sort(ordered, {}, [](const Handle<IShopItemTab>& card) { return card->SlotIndex(); });
    for (const Handle<IShopItemTab>& card : ordered) {
        card->ShopItemTabSceneObject().SetAsLastSibling();
    }
}

void ShopItemPanelSystem::ResetScroll() {
    if (const Handle<RectTransform> rect = componentsParent->GetScript<RectTransform>()) {
        rect->SetAnchoredPosition(initScrollLocalPos);
    }
}

void ShopItemPanelSystem::RestartContentAnimation() {
    if (const Handle<TweenAnimation> animation = componentsAnimator->GetScript<TweenAnimation>()) {
        animation->Restart();
    }
}

// Matches on part of the id and does not stop at the first hit, so the last match sets the final
// position. With no match the scroll stays put. An empty focus would match any entry, so
// ShowItemPanel does not pass one.
void ShopItemPanelSystem::FocusOn(const std::string& focusItemId) {
    if (!currentTabType) {
        return;
    }
    const Handle<RectTransform> rect = componentsParent->GetScript<RectTransform>();
    if (!rect) {
        return;
    }
    const auto& active = playerService->GetRuntimePlayerData()->shopTabsActiveShopItems[currentTabType->tabId];
    for (const Ref<RuntimeActiveShopItemData>& entry : active) {
        if (!Strings::Contains(entry->objectId, focusItemId)) {
            continue;
        }
        // Brings the layout up to date before the content is moved, since its cards may have just
        // been added.
        rect->RebuildLayout();
        const float viewport = componentScrollRect ? componentScrollRect->LocalPosition().x : 0;
        // The content moves left by one card width per index: with a viewport x of 0, index 2
        // gives -(0 + 2 * 450) = -900. The y position is kept.
        rect->SetAnchoredPosition(
            {-(viewport + static_cast<float>(entry->index) * SHOP_ITEM_HORIZONTAL_SIZE), rect->AnchoredPosition().y});
    }
}

// Changes the bound value and the stored one together; Initialize restores the first from the
// second, so setting only one would let them disagree.
void ShopItemPanelSystem::SetBadge(bool value) {
    dataBinding->AddData(Constants::DATABINDING_HAS_NEW_SHOP_ITEMS, value);
    database->Set(Constants::DB_KEY_NEW_SHOP_ITEM, value, /*persist=*/true, /*flush=*/false);
}

// Zone is tested before arena, so a level marked as both gives the zone screen. Missing level
// details lead to the level HUD.
std::string ShopItemPanelSystem::HudStateOfLevel() {
    const Ref<LevelDetailsData> level = CurrentLevelDetails();
    if (level && level->isZone) {
        return Constants::GUI_STATE_ID_ZONE_UI;
    }
    if (level && level->isArena) {
        return Constants::GUI_STATE_ID_FORT_ARENA_UI;
    }
    return Constants::GUI_STATE_ID_LEVEL_HUD;
}

// Looked up anew on each call, so it follows changes of the current level. The result can be null,
// and callers test it before use.
Ref<LevelDetailsData> ShopItemPanelSystem::CurrentLevelDetails() {
    return dataProvider->GetLevelDetailsData(playerService->GetRuntimePlayerData()->currentLevelId);
}

}  // namespace brinehold

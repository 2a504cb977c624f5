/*
 * Draws the current zone as a scrollable chart and moves the view to what matters on it. OnAppear
 * stops the game clock, saves the level, sizes the content and calls OnRefresh, which updates the
 * zone's objects, clears the old layout and builds clouds, islands, entity icons and conquests in
 * that order. The later steps look up items made by the earlier ones through islandViewPresenters.
 * Camera moves go through the one pan tween, and focusedOnArea tells OnAppear whether a refresh
 * has already chosen a place to look at. Unlocking an area while the chart is open runs the
 * refresh again.
 */
#include "sea_ui/map/ZoneMapViewPresenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/levels/IZoneLogic.h"
#include "commands/utilities/GameUtils.h"
#include "commands/utilities/RectUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/FactoryPool.h"
#include "island/dialogs/DialogSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Time.h"
#include "platform/async/Waits.h"
#include "platform/core/Maths.h"
#include "platform/render/Screen.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/TutorialActionHandlerSystem.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "sea/tribes/TribesSystem.h"
#include "sea/zones/ConquestSystem.h"
#include "sea_ui/map/ChartNote.h"
#include "sea_ui/map/InvasionZoneMapIconViewPresenter.h"
#include "sea_ui/map/InvasionZoneMapPathViewPresenter.h"
#include "sea_ui/map/PvpZoneMapIconViewPresenter.h"
#include "sea_ui/map/SkirmishZoneMapIconViewPresenter.h"
#include "sea_ui/map/ZoneMapBossCloudViewPresenter.h"
#include "sea_ui/map/ZoneMapBossMapViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/PlayerHUDSystem.h"
#include "ui/island_details/IslandPanelViewPresenter.h"
#include "ui/panel_ids/island_details_panel.h"
#include "ui/panel_ids/zone_map_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapViewPresenter);

namespace {

constexpr char PanelReadyTrigger[] = "zoneMapPanelReady";

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

}  // namespace

// Maps the ground plane onto a chart whose origin is its middle. World x runs from 0 to the zone's
// width, and z from 0 at the top down to minus its height. On a 1000 by 800 chart of a 500 by 400
// zone, x 250 and z -200 give 500 - 500 = 0 and 400 - 400 = 0, the middle. Both sides of
// worldZoneSize must be nonzero.
Vector2 ZoneMapViewPresenter::WorldToMapPosition(Vector3 worldPos, Vector2 uiMapSize, Vector2 worldZoneSize) {
    return {worldPos.x * uiMapSize.x / worldZoneSize.x - uiMapSize.x / 2,
            uiMapSize.y / 2 + worldPos.z * uiMapSize.y / worldZoneSize.y};
}

// Enlarges the map, keeping its proportions, until map and border fill the window both ways; the
// 1.0 in the maximum keeps it from shrinking. With a border of 50, a 1000 by 500 map in an 1100 by
// 900 window has the factors 1 and 1.6, so it becomes 1600 by 800. A size that is not positive
// goes back unchanged, which also avoids dividing by zero.
Vector2 ZoneMapViewPresenter::ChartSize(Vector2 uiMapSize, Vector2 window) {
    if (uiMapSize.x <= 0 || uiMapSize.y <= 0) {
        return uiMapSize;
    }
    const float grow =
        std::max({1.0f, (window.x - 2 * CHART_BORDER.x) / uiMapSize.x, (window.y - 2 * CHART_BORDER.y) / uiMapSize.y});
    return uiMapSize * grow;
}

// Tells how many unlock steps away each area is, by index, with -1 for an unlocked one. The input
// must be sorted by UnlockPirateLevel, since a level is compared just with the one before it. The
// step rises after the push, so the first locked area still gets 0: Unlocked 1, ReadyToUnlock 2,
// Locked 3 and Locked 4 give -1, 0, 0, 1.
std::vector<int> ZoneMapViewPresenter::CloudSteps(const std::vector<ZoneAreaInfo>& sortedAreas) {
    std::vector<int> steps;
    int step = 0;
    int previousLevel = 0;
    for (const ZoneAreaInfo& area : sortedAreas) {
        if (area.LockState == ZoneAreaLockStateInfo::Unlocked) {
            steps.push_back(-1);
            continue;
        }
        steps.push_back(step);
        if (area.LockState == ZoneAreaLockStateInfo::Locked && area.UnlockPirateLevel != previousLevel) {
            ++step;
        }
        previousLevel = area.UnlockPirateLevel;
    }
    return steps;
}

void ZoneMapViewPresenter::Awake() {
    focusedOnArea = false;
    closeButton->onClick.Add(this, [this] { OnClose(); });
    sailButton->onClick.Add(this, [this] { OnSail(); });
    interrogationButton->onClick.Add(this, [this] { OnHelp(); });
    // The references serve as patterns for the pools and must not show themselves. The camp is the
    // exception: it is the item itself, hidden until ShowPlayerAndIslandIcons finds a camp in the
    // zone.
    for (Node* reference : {&timerRef->GetNode(), &islandRef->GetNode(), &strongholdRef->GetNode(),
                            &cloudRef->GetNode(), &camp->GetNode()}) {
        reference->SetActive(false);
    }
    camp->Init(*services, *dataProvider);
    // The camp sits in the same table as the pooled islands, so focusing, convoy lookup and loot
    // pushing can treat it like one.
    islandViewPresenters[CampKey] = &camp->rectTransform();
    islandPool.Fill(islandRef.Get());
    cloudPool.Fill(cloudRef.Get());
    timerPool.Fill(timerRef.Get());
    strongholdPool.Fill(strongholdRef.Get());
    IMessageBrokerService& broker = services->MessageBrokerService();
    broker.Subscribe(this, &ZoneMapViewPresenter::OnFocusOnIsland);
    broker.Subscribe(this, &ZoneMapViewPresenter::OnFocusOnObject);
    broker.Subscribe(this, &ZoneMapViewPresenter::OnOpenIslandDetails);
}

// Collects what a note on the chart may cover or must avoid, at most once per frame. The result is
// a reference to a shared member, which the first call of a later frame overwrites, so a caller
// should not keep it across frames.
const ZoneMapViewPresenter::ReadableView& ZoneMapViewPresenter::Readable() {
    if (readableFrame == Time::FrameCount()) {
        return readable;
    }
    readableFrame = Time::FrameCount();
    // Where the window reaches past the edge of the screen, only the part that is seen can be read.
    readable.area =
        scrollRect->GetRect().WorldRect().Intersection(Rect::FromMinMax({}, Screen::Size())).Expanded(-ChartNote::EDGE);
    readable.covers.clear();
    // Controls lying over the chart hide what is beneath them, so their drawn outlines count as
    // covers, widened by the note's edge. The title is represented by its parent node. Hidden
    // controls and those with an empty outline take no room.
    for (const Handle<Node>& over :
         {Handle<Node>(&sailButton->GetNode()), Handle<Node>(&closeButton->GetNode()),
          Handle<Node>(&interrogationButton->GetNode()), Handle<Node>(title->GetNode().Parent())}) {
        if (!over || !over->ActiveInHierarchy()) {
            continue;
        }
        if (const Rect drawn = Widgets::OutlineOf(*over).drawn; !drawn.IsEmpty()) {
            readable.covers.push_back(drawn.Expanded(ChartNote::EDGE));
        }
    }
    readable.signs.clear();
    for (const Handle<ChartNote>& note : GetNode().GetScriptsInChildren<ChartNote>()) {
        // The rectangle recorded is that of the note's parent; a note without a parent rectangle,
        // or one that is hidden, is left out.
        RectTransform* sign = note->GetNode().GetScript<RectTransform>()->ParentRect();
        if (sign && note->GetNode().ActiveInHierarchy()) {
            readable.signs.push_back(sign->WorldRect());
        }
    }
    readable.labels.clear();
    // Goes over islands, strongholds and the camp alike, and finds the name by its node name.
    // Renaming that node would silently drop its label from the list.
    for (const auto& [id, item] : islandViewPresenters) {
        const Handle<Node> name = item ? item->GetNode().FindDescendant("islandNameText") : nullptr;
        if (name && name->ActiveInHierarchy()) {
            if (const Rect drawn = Widgets::OutlineOf(*name).drawn; !drawn.IsEmpty()) {
                readable.labels.push_back(drawn.Expanded(ChartNote::LABEL_GAP));
            }
        }
    }
    return readable;
}

void ZoneMapViewPresenter::TakeNotePlace(Rect drawn) {
    // Rebuilds the lists first if this frame has not done so. Without it, the next Readable call
    // in the same frame would clear the labels and lose the place just taken. The entry lasts
    // until a later frame rebuilds them.
    Readable();
    readable.labels.push_back(drawn.Expanded(ChartNote::LABEL_GAP));
}

Handle<Node> ZoneMapViewPresenter::Content() const {
    return &scrollRect->Content().GetNode();
}

// Both the content size in OnAppear and the icon positions in ShowMapIcons come from here, so the
// icons match the chart they lie on.
Vector2 ZoneMapViewPresenter::CurrentChartSize() {
    IZoneDataProvider& zones = dataProvider->ZoneDataProvider();
    return ChartSize(zones.GetZoneMapUiSize(zones.CurrentZoneId()), scrollRect->GetRect().Size());
}

// The result can be null, so callers test it before reading its flags.
Ref<LevelDetailsData> ZoneMapViewPresenter::CurrentLevel() {
    return dataProvider->GetLevelDetails(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
}

void ZoneMapViewPresenter::SetScrollingState(bool unlocked) {
    scrollRect->horizontal = unlocked;
    scrollRect->vertical = unlocked;
    // Switching off the two axes is paired with a stop, so a swipe already under way does not
    // carry the chart further.
    if (!unlocked) {
        scrollRect->StopMovement();
    }
}

void ZoneMapViewPresenter::OnAppear() {
    focusedOnArea = false;
    GameTimeSystem::Stop();
    newAreaFeedback->SetActive(false);
    services->MessageBrokerService().Subscribe(this, &ZoneMapViewPresenter::OnZoneAreaUnlocked);
    // The zone's record must hold the objects as they are now, for the chart reads the record.
    levelPersistent->SavePlayerCurrentLevel(false);
    const std::string zoneId = dataProvider->ZoneDataProvider().CurrentZoneId();
    title->SetText(Localization::Translate("Islands/" + zoneId));
    const Vector2 chart = CurrentChartSize();
    mapContent->SetSize(chart);
    // ChartSize made the chart at least as large as the window less both borders, so with the
    // borders added back the content covers the whole window.
    scrollRect->Content().SetSize(chart + CHART_BORDER * 2);
    OnRefresh();
    // The refresh may have started a pan to an area that is ready or newly conquered. Jumping to
    // the ship then would cancel that pan, as FocusOnRectTransform drops the running one.
    if (!focusedOnArea) {
        FocusOnRectTransform(playerShip->AnchoredPosition(), /*tween=*/false);
    }
    tutorialService->Notify(PanelReadyTrigger);
}

void ZoneMapViewPresenter::OnDisappear() {
    GameTimeSystem::Resume();
    services->MessageBrokerService().Unsubscribe(this, &ZoneMapViewPresenter::OnZoneAreaUnlocked);
}

// Brings the zone's objects up to date before the old layout is cleared and the new one is drawn,
// as the icons are built from those objects. Also runs after an area is unlocked, not just when
// the chart opens.
void ZoneMapViewPresenter::OnRefresh() {
    const std::string zoneId = dataProvider->ZoneDataProvider().CurrentZoneId();
    zoneLevelObjectsLoader->UpdateZoneObjects(zoneId);
    tribesSystem->SpawnTribe();
    MapCleanUp();
    ShowMapIcons();

    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    auto& pending = player->tribesConvoyInvasionTutorialsPendingTriggerData;
    if (!pending.empty()) {
        // The pair is copied out, because the erase destroys the element it came from. One entry
        // is used per refresh and the others wait for later ones. The object to look at is set
        // before the trigger is sent, so it is in place when the tutorial starts.
        const auto [trigger, lookAt] = pending.front();
        pending.erase(pending.begin());
        tutorialActionHandlerSystem->SetTemporalObjectToLookAt(lookAt);
        tutorialService->Notify(trigger);
    }
    player->showTribeConvoyInvasionNotificationIcon = false;
    playerHudSystem->MapIconNotificationCheck();
    GameTimeSystem::Stop();
}

void ZoneMapViewPresenter::OnTearDown() {
    // The layout holds handles to pooled items, so it is emptied before the pools are cleared.
    ReleaseLayout();
    islandPool.Clear();
    cloudPool.Clear();
    timerPool.Clear();
    strongholdPool.Clear();
    services->MessageBrokerService().UnsubscribeAll(this);
}

void ZoneMapViewPresenter::MapCleanUp() {
    ReleaseLayout();
    // ReleaseLayout has just emptied the table. The camp does not come from a pool, so no spawn
    // would enter it again.
    islandViewPresenters[CampKey] = &camp->rectTransform();
    timerPool.DespawnAll();
    islandPool.DespawnAll();
    cloudPool.DespawnAll();
    strongholdPool.DespawnAll();
}

// Lets go of what one drawing of the chart collected. Icons from FactoryPool are switched off
// rather than destroyed, convoy paths are released as components, and the lookup tables are
// emptied so that no focus request finds an item of the old layout. The class's own pools are left
// to the caller.
void ZoneMapViewPresenter::ReleaseLayout() {
    for (const Handle<Node>& icon : mapIcons) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    GameUtils::ReleaseComponents(InvasionZoneMapPathViewPresenters);
    mapIcons.clear();
    entitiesIconsRectTransforms.clear();
    islandViewPresenters.clear();
}

// The order matters: entity icons need the islands in place, because convoys look up their
// destination and loot is pushed off the islands. The area to focus on is noted by ShowClouds but
// panned to at the end.
void ZoneMapViewPresenter::ShowMapIcons() {
    IZoneDataProvider& zones = dataProvider->ZoneDataProvider();
    const std::string zoneId = zones.CurrentZoneId();
    const Vector2 mapSize = CurrentChartSize();
    const Vector2 worldSize = zones.GetZoneWorldSize(zoneId);
    areaToFocus.reset();
    ShowClouds(zoneId, mapSize, worldSize);
    ShowPlayerAndIslandIcons(zoneId, mapSize, worldSize);
    ShowEntitiesIcons(zoneId, mapSize, worldSize);
    // Does nothing while an area is ready to unlock, and areaToFocus is set just for such an area,
    // so the two pans cannot compete within one refresh.
    ShowConqueredZones(zoneId, mapSize, worldSize);
    // Only now is the camp in its place, which the view keeps whole.
    if (areaToFocus) {
        FocusOnRectTransform(*areaToFocus, /*tween=*/true);
    }
}

void ZoneMapViewPresenter::ShowClouds(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize) {
    std::vector<ZoneAreaInfo> areas = dataProvider->ZoneDataProvider().GetZoneAreaInfoList(zoneId);
    std::sort(areas.begin(), areas.end(),
              [](const ZoneAreaInfo& a, const ZoneAreaInfo& b) { return a.UnlockPirateLevel < b.UnlockPirateLevel; });
    // The outermost areas are measured over the whole list, unlocked ones included, so a cloud at
    // the edge of what remains locked does not count as the edge of the zone.
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (const ZoneAreaInfo& area : areas) {
        minX = std::min(minX, area.Position.x);
        maxX = std::max(maxX, area.Position.x);
    }
    const int visibleCount = dataProviderSystem->GetGameConfig()->zoneMapNextAreaUnlockVisbileAmount;
    focusedOnArea = false;

    const std::vector<int> steps = CloudSteps(areas);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const ZoneAreaInfo& area = areas[i];
        const int step = steps[i];
        // Unlocked areas have no cloud, so the view stays open there.
        if (step < 0) {
            continue;
        }
        const Vector2 position = WorldToMapPosition(area.Position, mapSize, worldSize);
        const Handle<ZoneMapCloudViewPresenter> cloud = cloudPool.Spawn();
        cloud->Init(*services);
        // The first flag marks clouds near enough in unlock order to be visible, the second those
        // of the very next step. With a visible count of 2, steps 0 and 1 are visible and step 2
        // is not.
        cloud->SetData(area, position, step < visibleCount, step == 0);
        if (const Handle<ZoneMapBossCloudViewPresenter> boss = cloud->BossCloud(); boss && step < visibleCount) {
            boss->SetData(step == 0);
            // Exact comparison of floats works here, because minX and maxX are copies of values
            // from this same list.
            if (area.Position.x == minX || area.Position.x == maxX) {
                boss->SetScreenWidthPercentageAsSides();
            }
        }
        // Notes the place and leaves the move to ShowMapIcons. If several areas are ready, the
        // last one in level order wins.
        if (step == 0 && area.LockState == ZoneAreaLockStateInfo::ReadyToUnlock) {
            focusedOnArea = true;
            areaToFocus = position;
        }
    }

    // Clouds further up the chart lie under those below them, and from left to right.
    std::vector<Handle<ZoneMapCloudViewPresenter>> clouds = cloudPool.Spawned();
    // Orders by falling y, then rising x: clouds at (0, 200), (50, 100) and (10, 100) come out as
    // (0, 200), (10, 100), (50, 100). Those at the same place keep their spawn order.
    std::stable_sort(clouds.begin(), clouds.end(), [](const auto& a, const auto& b) {
        const Vector2 pa = a->rectTransform().AnchoredPosition();
        const Vector2 pb = b->rectTransform().AnchoredPosition();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        // Counting from 1 leaves the sibling at index 0 beneath the clouds.
        clouds[i]->GetNode().SetSiblingIndex(static_cast<int>(i) + 1);
    }
}

// Keeps the marker a margin away from the chart's edges, whose origin is the middle. With a margin
// of 40 on a chart 1000 wide, x is held between -460 and 460, so 520 becomes 460. On a chart
// narrower than two margins the room is 0 and the marker goes to the middle.
Vector2 ZoneMapViewPresenter::ShipMarkerOnChart(Vector2 point, Vector2 uiMapSize) {
    const Vector2 room{std::max(0.0f, uiMapSize.x / 2 - SHIP_MARKER_MARGIN),
                       std::max(0.0f, uiMapSize.y / 2 - SHIP_MARKER_MARGIN)};
    return {Maths::Clamp(point.x, -room.x, room.x), Maths::Clamp(point.y, -room.y, room.y)};
}

void ZoneMapViewPresenter::ShowPlayerAndIslandIcons(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize) {
    IZoneDataProvider& zones = dataProvider->ZoneDataProvider();
    const Ref<LevelDetailsData> level = CurrentLevel();
    // At sea, or with no level record, the marker follows the ship's own world position. On an
    // island it is placed in the loop below, when that island's item comes up.
    if (!level || !level->isIsland) {
        playerShip->SetAnchoredPosition(
            ShipMarkerOnChart(WorldToMapPosition(zones.PlayerShipPosition(), mapSize, worldSize), mapSize));
    }
    // The items are made after the marker, and the ship must lie over the island she is moored at.
    playerShip->GetNode().SetAsLastSibling();
    // The marker outlives a refresh, so the shift given to a moored ship is taken back before the
    // loop decides whether it applies again.
    playerShipIcon->SetAnchoredPosition(Vector2::Zero);
    for (const ZoneIslandEntityInfo& island : zones.GetZoneIslandEntityInfoList(zoneId)) {
        const Vector2 position = WorldToMapPosition(island.Position, mapSize, worldSize);
        if (level && island.EntityId == level->zoneObjectId) {
            playerShip->SetAnchoredPosition(position);
            playerShipIcon->SetAnchoredPosition(MOORED_SHIP_OFFSET);
        }
        if (island.IsCamp) {
            camp->GetNode().SetActive(true);
            camp->SetData(zoneId, position);
            // The camp already has its entry in islandViewPresenters and needs no pooled item.
            continue;
        }
        if (island.isStronghold) {
            const Handle<ZoneMapStrongholdViewPresenter> item = strongholdPool.Spawn();
            // Entered under the zone object id, which is the key that focus messages and convoy
            // destinations are looked up by.
            islandViewPresenters[island.EntityId] = &item->rectTransform();
            // Runs at every spawn, because OnDespawn ended the item's subscription when it was
            // last put back.
            item->Init(*services, *dataProvider);
            item->SetData(zoneId, island.EntityId, StrongholdUniqueId(zoneId, island.EntityId), position,
                          FloatVector3(island.Position));
            continue;
        }
        const Handle<ZoneMapIslandViewPresenter> item = islandPool.Spawn();
        islandViewPresenters[island.EntityId] = &item->rectTransform();
        item->Init(*services, *dataProvider);
        item->SetData(zoneId, island.EntityId, position);
    }
}

// Finds the unique id that ties a chart item to its saved object. If the zone has a saved record,
// that alone decides: the last object with this id wins, and 0 comes back when there is none. Live
// entities are asked just when no record exists, and then the first one counts.
std::uint64_t ZoneMapViewPresenter::StrongholdUniqueId(const std::string& zoneId, const std::string& objectId) {
    Ref<RuntimeLevelData> saved;
    if (runtimeLevelDataService->TryGetRunTimeLevelData(zoneId, saved) && saved) {
        std::uint64_t uniqueId = 0;
        for (const Ref<RuntimeZoneObjectData>& object : saved->runtimeZoneObjects) {
            if (object && object->id == objectId) {
                uniqueId = object->uniqueId;
            }
        }
        return uniqueId;
    }
    const auto live = sceneSystem->GetAllEntitiesWithObjectId(objectId);
    return live.empty() || !live.front()->hasObjectData() ? 0 : live.front()->objectData().uniqueId;
}

void ZoneMapViewPresenter::ShowEntitiesIcons(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize) {
    for (const ZoneEntityInfo& info : dataProvider->ZoneDataProvider().GetZoneEntityInfoList(zoneId)) {
        // An object bound to a session is drawn only during the session that made it. Entries
        // without saved object data have no such bond and pass.
        if (info.ZoneObjectData && info.ZoneObjectData->isSessionVolatile &&
            info.ZoneObjectData->sessionNumber != gameBackgroundCalculator->SessionIndex) {
            continue;
        }
        ShowEntityIcon(zoneId, info, WorldToMapPosition(info.Position, mapSize, worldSize));
    }
    // A second pass is needed, because icons made after a boss could have been placed over it.
    // Raising the bosses once the list is complete leaves them on top of their siblings.
    for (const Handle<Node>& icon : mapIcons) {
        if (icon && icon->GetScriptInChildren<ZoneMapBossMapViewPresenter>(/*includeInactive=*/true)) {
            icon->SetAsLastSibling();
        }
    }
}

// Gives an entity one of three outcomes: a timer while it is cooling down, an icon made from its
// template, or nothing when the record, template or pooled node is missing. Timers and icons are
// both listed by objectId, where several entities may share a key, so OnFocusOnObject can choose
// among them.
void ZoneMapViewPresenter::ShowEntityIcon(const std::string& zoneId, const ZoneEntityInfo& info, Vector2 position) {
    const Ref<ZoneObjectData> record = dataProviderSystem->GetZoneObjectData(info.EntityId);
    if (!record) {
        return;
    }
    if (info.CooldownTime > 0) {
        const Handle<ZoneMapTimerViewPresenter> timer = timerPool.Spawn();
        if (record->showIconOnCooldown) {
            timer->SetData(position, info.CooldownTime, atlasService->GetSprite(record->icon));
        } else {
            timer->SetData(position, info.CooldownTime);
        }
        entitiesIconsRectTransforms[record->objectId].push_back(&timer->rectTransform());
        return;
    }
    if (record->mapIconTemplate.empty()) {
        return;
    }
    const Handle<Node> icon = FactoryPool::GetPooled(dataProviderSystem->GetAssetPath(record->mapIconTemplate));
    if (!icon) {
        return;
    }
    // The icon shares its parent with the islands, so their anchored positions can be subtracted
    // directly in PushOffIslands.
    const Handle<Node> content(islandRef->GetNode().Parent());
    icon->SetParent(content, false);
    icon->SetAsFirstSibling();
    icon->SetActive(true);
    RectTransform& rect = *icon->GetScript<RectTransform>();
    rect.SetAnchoredPosition(position);
    entitiesIconsRectTransforms[record->objectId].push_back(&rect);

    // Follows SetAsFirstSibling on purpose: some types raise their icon to the top, and the
    // reverse order would sink them again.
    SetUpIconOfItsType(icon, *record, info);
    if (info.ZoneObjectData && !info.ZoneObjectData->tribeId.empty()) {
        LeadConvoy(icon, info.ZoneObjectData, position, zoneId);
    }
    const std::string& type = record->typeId;
    if (type == Constants::ZONE_OBJECT_RESOURCE_SHIP_LOOT_TYPE) {
        // The scale goes first, because PushOffIslands measures the icon's rectangle as it is
        // drawn.
        icon->SetLocalScale(Vector3::One * ZONE_RESOURCE_LOOT_SCALE);
        PushOffIslands(rect);
    } else {
        // A pooled icon may come back with the loot scale from an earlier use.
        icon->SetLocalScale(Vector3::One);
    }
    // Lists the node for ReleaseLayout to switch off. Timers returned earlier and belong to
    // timerPool instead.
    mapIcons.push_back(icon);
}

// Fills the icon with the data its type calls for. The branches exclude each other, so a boss
// without boss data is not tried as a skirmish, whereas a PvP object with an empty OpponentId
// falls through to the skirmish lookup. An icon whose template lacks the expected view keeps its
// plain look.
void ZoneMapViewPresenter::SetUpIconOfItsType(const Handle<Node>& icon, const ZoneObjectData& record,
                                              const ZoneEntityInfo& info) {
    const std::string& type = record.typeId;
    if (type == Constants::OBJECT_TYPE_INVASION_SPAWN_POINT) {
        icon->SetAsLastSibling();
    } else if ((type == Constants::OBJECT_TYPE_PVP_ENTRY || type == Constants::OBJECT_TYPE_PVP_OPPONENT) &&
               !info.OpponentId.empty()) {
        // An opponent who cannot be found leaves the icon unfilled and at the bottom of its
        // siblings.
        if (const Ref<RuntimeProfileData> rival = pvpService->GetMatchmakingOpponent(info.OpponentId)) {
            if (const auto view = icon->GetScriptInChildren<PvpZoneMapIconViewPresenter>(true)) {
                view->Setup(rival, record.objectId);
            }
            icon->SetAsLastSibling();
        }
    } else if (type == Constants::OBJECT_TYPE_ZONE_BOSS) {
        if (const Ref<ZoneBossData> boss = dataProviderSystem->GetZoneBossDataByZoneObjectId(record.objectId)) {
            if (const auto view = icon->GetScriptInChildren<ZoneMapBossMapViewPresenter>(true)) {
                view->SetData(boss);
            }
        }
    } else if (const Ref<SkirmishData> skirmish = dataProviderSystem->GetSkirmishDataByZoneObjectId(record.objectId)) {
        if (const auto view = icon->GetScriptInChildren<SkirmishZoneMapIconViewPresenter>(true)) {
            view->Setup(skirmish, info.Position, info.EntityUniqueId);
        }
    }
}

// Turns an icon into a convoy under way to an island and draws the path there. It needs the
// destination's item, so the islands must have been made first; if the item is missing, the error
// is reported and the icon stays where it was, without a path.
void ZoneMapViewPresenter::LeadConvoy(const Handle<Node>& icon, const Ref<RuntimeZoneObjectData>& saved,
                                      Vector2 position, const std::string& zoneId) {
    const auto destination = islandViewPresenters.find(saved->tribeDestinationIslandZoneId);
    if (destination == islandViewPresenters.end() || !destination->second) {
        ErrorReporting::RecordException("Tribes: Destination zone map island is missing.",
                                        "The game couldn't find the destination zone map island " +
                                            saved->tribeDestinationIslandZoneId +
                                            " in the zone map objects of the zone " + zoneId);
        return;
    }
    const Handle<RectTransform> island = destination->second;
    if (const auto convoy = icon->GetScriptInChildren<InvasionZoneMapIconViewPresenter>(true)) {
        convoy->Setup(saved, island->GetNode().GetScript<ZoneMapIslandViewPresenter>(), this);
    }
    // Moves the icon from the islands' parent into the convoys' own container, beneath the convoys
    // already there.
    icon->SetParent(&invasionConvoysContainer->GetNode(), false);
    icon->SetAsFirstSibling();
    const Handle<Node> pathNode = GameUtils::CreateComponent(
        *dataProviderSystem, Constants::ZONE_MAP_INVASION_PATH_COMPONENT, &invasionArrowsContainer->GetNode());
    if (const auto path = pathNode ? pathNode->GetScript<InvasionZoneMapPathViewPresenter>() : nullptr) {
        pathNode->SetActive(true);
        path->Setup(position, island->AnchoredPosition());
        // Kept so that ReleaseLayout can release the path at the next refresh.
        InvasionZoneMapPathViewPresenters.push_back(path);
    }
}

// Works out the direction and the two lengths that PushOffIslands needs. For apart (3, 4) the
// length is 5, the direction (0.6, 0.8) and the angle about 53 degrees. When the two places
// coincide the direction is zero instead of a division by zero, and the push then moves nothing.
ZoneMapViewPresenter::LootPush ZoneMapViewPresenter::LootPushOffIsland(Vector2 apart, Rect island, Rect icon) {
    const Vector2 direction = apart.Magnitude() <= 1e-5f ? Vector2{} : apart * (1 / apart.Magnitude());
    const float degrees = std::atan2(direction.y, direction.x) * Maths::Rad2Deg;
    // The edge point is already taken from the island's middle.
    return {direction, RectUtils::RadialRectIntersection(degrees, island), icon.Center() - island.Center()};
}

// Moves a loot icon away from islands it overlaps. The icon's place is read anew for each island,
// so a push from one is taken into account when the next is tested. Hidden items, such as an
// unused camp, do not push.
void ZoneMapViewPresenter::PushOffIslands(RectTransform& icon) {
    for (const auto& [id, islandRect] : islandViewPresenters) {
        if (!islandRect || !islandRect->GetNode().ActiveInHierarchy()) {
            continue;
        }
        const Rect island = RectUtils::GetWorldSpaceRect(*islandRect);
        const Vector2 apart = icon.AnchoredPosition() - islandRect->AnchoredPosition();
        const float halfDiagonal = std::sqrt(island.width * island.width + island.height * island.height) / 2;
        if (apart.Magnitude() > halfDiagonal || !RectUtils::GetWorldSpaceRect(icon).Overlaps(island)) {
            continue;
        }
        const LootPush push = LootPushOffIsland(apart, island, RectUtils::GetWorldSpaceRect(icon));
        const Vector2 edgeLocal = Flat(icon.GetNode().InverseTransformDirection(Vector3{push.edge.x, push.edge.y, 0}));
        const Vector2 centresLocal =
            Flat(icon.GetNode().InverseTransformDirection(Vector3{push.centres.x, push.centres.y, 0}));
        // The step is the distance to the island's edge less the distance between the middles:
        // with 50 and 30 the icon moves 20 further out, which brings its middle to the edge.
        icon.SetAnchoredPosition(icon.AnchoredPosition() +
                                 push.direction * (edgeLocal.Magnitude() - centresLocal.Magnitude()));
    }
}

void ZoneMapViewPresenter::ShowConqueredZones(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize) {
    const std::vector<ZoneAreaInfo> areas = dataProvider->ZoneDataProvider().GetZoneAreaInfoList(zoneId);
    // An area waiting to be unlocked has the first claim on the view. Conquests stay unviewed
    // meanwhile and are shown by a later refresh.
    if (std::ranges::any_of(
            areas, [](const ZoneAreaInfo& area) { return area.LockState == ZoneAreaLockStateInfo::ReadyToUnlock; })) {
        return;
    }
    bool panned = false;
    // Runs from the back, so the last unviewed conquest in the list is the one the chart pans to.
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        if (area->ConqueredState != ZoneConqueredStateInfo::ConqueredNotViewed) {
            continue;
        }
        if (!panned) {
            panned = true;
            focusedOnArea = true;
            const Vector2 at = WorldToMapPosition(area->Position, mapSize, worldSize);
            pan.Cancel();
            // The content moves, not the view, so the target is the area's place multiplied by an
            // offset for each axis. The tween is unscaled because the chart holds the game clock
            // still. On arrival the first conquest ever starts its tutorial, and once that is
            // complete the dialog is used instead.
            pan = Tweens::Property(Content(), "position",
                                   Vector2{at.x * conqueredZoneScrollViewInverseOffset.x,
                                           at.y * conqueredZoneScrollViewInverseOffset.y},
                                   MAP_PAN_TIME)
                      .SetUnscaled()
                      .OnComplete(this, [this] {
                          if (tutorialService->IsTutorialComplete(CONQUER_FIRST_ZONE_TUTORIAL_TRIGGER)) {
                              dialogSystem->StartDialog(CONQUEST_DIALOG_ID);
                          } else {
                              tutorialService->Notify(CONQUER_FIRST_ZONE_TUTORIAL_TRIGGER);
                          }
                      });
        }
        // Stands outside the panned check, so conquests the chart did not pan to are marked as
        // well and do not come up at the next refresh.
        conquestSystem->MarkZoneConquestAsViewed(area->ZoneAreaId);
    }
}

// Shifts the view's middle just enough to show a box that the window's edge would cut, each axis
// by itself. With half a window of 200, an inset of 10 and a margin of 50, target 300 sees 100 to
// 500 and cuts a box from 80 to 160. The middle becomes 80 - 10 + 200 = 270, and the view 70 to
// 470 holds it whole.
Vector2 ZoneMapViewPresenter::FocusKeeping(Vector2 target, Rect keep, Vector2 window, Vector2 margin) {
    if (keep.width <= 0 || keep.height <= 0) {
        return target;
    }
    const auto along = [](float middle, float low, float high, float half, float margin) {
        const float viewLow = middle - half;
        const float viewHigh = middle + half;
        // A box wholly outside the view is not cut and draws no shift.
        const bool cutLow = low < viewLow + KEEP_INSET && high > viewLow;
        const bool cutHigh = high > viewHigh - KEEP_INSET && low < viewHigh;
        // A box too large for the window cannot be kept whole, so the target stands. This also
        // rules out a cut on both sides at once, so the shift below has one clear direction.
        if ((!cutLow && !cutHigh) || high - low > 2 * (half - KEEP_INSET)) {
            return middle;
        }
        const float shifted = cutLow ? low - KEEP_INSET + half : high + KEEP_INSET - half;
        // The shift is dropped if it would bring the target closer to the window's edge than the
        // margin.
        return std::abs(middle - shifted) <= half - margin ? shifted : middle;
    };
    return {along(target.x, keep.x, keep.XMax(), window.x / 2, margin.x),
            along(target.y, keep.y, keep.YMax(), window.y / 2, margin.y)};
}

// Gives the camp's drawn outline in chart units, or an empty box when it is hidden or has no size,
// which FocusKeeping takes as nothing to keep. If the camp's own box is 200 units wide and 100
// pixels on screen, a pixel is 2 units, and an outline starting 60 pixels left of its middle
// starts 120 units left of its anchored place.
Rect ZoneMapViewPresenter::CampOnChart() {
    if (!camp->GetNode().ActiveInHierarchy()) {
        return {};
    }
    // The camp may have been placed in this same frame, so the layout is brought up to date before
    // its outline is measured.
    Widgets::ForceUpdateCanvases();
    RectTransform& box = camp->rectTransform();
    const Rect drawn = Widgets::OutlineOf(camp->GetNode()).drawn;
    const Rect own = box.WorldRect();
    if (drawn.width <= 0 || own.width <= 0) {
        return {};
    }
    // The outline is in pixels; the camp's own box says where its anchored point lies among them, and at what scale.
    const float unit = box.Size().x / own.width;
    const Vector2 at = box.AnchoredPosition();
    return {at.x + (drawn.x - own.Center().x) * unit, at.y + (drawn.y - own.Center().y) * unit, drawn.width * unit,
            drawn.height * unit};
}

void ZoneMapViewPresenter::FocusOnRectTransform(Vector2 mapPosition, bool tween) {
    const Vector2 middle = FocusKeeping(mapPosition, CampOnChart(), scrollRect->GetRect().Size(), FOCUS_MARGIN);
    // The content is anchored at the window's middle, so a point comes to the middle when the content is moved back
    // by that point's place on it.
    const Vector2 target{-middle.x, -middle.y};
    // A pan still running would go on writing the content's position and undo the new target.
    pan.Cancel();
    if (!tween) {
        scrollRect->Content().SetAnchoredPosition(target);
        return;
    }
    pan = Tweens::Property(Content(), "position", target, MAP_PAN_TIME);
}

void ZoneMapViewPresenter::OnFocusOnIsland(const FocusZoneMapOnIslandTutorialEvent& message) {
    const auto found = islandViewPresenters.find(message.IslandZoneObjectId);
    if (found != islandViewPresenters.end() && found->second) {
        FocusOnRectTransform(found->second->AnchoredPosition(), /*tween=*/true);
    }
}

// Several objects can share an id, so the view goes to the one nearest the ship: of two icons 300
// and 120 away, the second. Equal distances keep the earlier one. An unknown id, or one whose
// icons are gone, leaves the view alone.
void ZoneMapViewPresenter::OnFocusOnObject(const FocusZoneMapOnObjectTutorialEvent& message) {
    const auto found = entitiesIconsRectTransforms.find(message.ZoneObjectId);
    if (found == entitiesIconsRectTransforms.end()) {
        return;
    }
    const Vector2 ship = playerShip->AnchoredPosition();
    Handle<RectTransform> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Handle<RectTransform>& icon : found->second) {
        if (!icon) {
            continue;
        }
        const float distance = (icon->AnchoredPosition() - ship).Magnitude();
        if (distance < best) {
            best = distance;
            nearest = icon;
        }
    }
    if (nearest) {
        FocusOnRectTransform(nearest->AnchoredPosition(), /*tween=*/true);
    }
}

void ZoneMapViewPresenter::OnOpenIslandDetails(const OpenIslandDetailsPanelTutorialEvent& message) {
    guiService->OpenPanelView<IslandPanelViewPresenter>(Constants::PANEL_ID_ISLAND_DETAILS_PANEL)
        ->SetData(message.ZoneId, message.IslandZoneObjectId, "");
}

void ZoneMapViewPresenter::OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent& message) {
    // The loader handles the new area first, then the level is saved if the player is at sea, and
    // OnRefresh comes last, because the chart reads the zone's saved record.
    zoneLevelObjectsLoader->OnZoneAreaUnlockedEvent(message.ZoneId, message.AreaId);
    if (const Ref<LevelDetailsData> level = CurrentLevel(); level && level->isZone) {
        levelPersistent->SavePlayerCurrentLevel(false);
    }
    OnRefresh();
    StartRoutine(ShowNewAreaFeedback());
}

// A routine that gives way to the frame loop while it waits, so the caller returns at once and the
// chart goes on running under the notice.
Routine ZoneMapViewPresenter::ShowNewAreaFeedback() {
    newAreaFeedback->SetActive(true);
    co_await WaitSeconds(timeFeedbackVisible);
    newAreaFeedback->SetActive(false);
}

// Goes back to the screen that belongs to where the player is: the sea's own at sea, the level HUD
// otherwise. A missing level record is treated like an island. The entities' HUD is reset after
// the change of state.
void ZoneMapViewPresenter::OnClose() {
    const Ref<LevelDetailsData> level = CurrentLevel();
    if (level && level->isZone) {
        guiService->ChangeState(Constants::GUI_STATE_ID_ZONE_UI);
        return;
    }
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
    objectSelectorHUDSystem->ResetHUDForAllEntities(/*includeTouched=*/true);
}

void ZoneMapViewPresenter::OnSail() {
    // Opened from an island, the sea's buttons would come up over the island with no sea under them: the ship sails
    // out as the island's own Sail button sends her.
    const Ref<LevelDetailsData> level = CurrentLevel();
    // The zone to load is the player's current one. At sea, or with no level record, nothing is
    // loaded and just the screen changes.
    if (level && !level->isZone) {
        levelLoader->LoadLevelWithLoadingScreen(runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId);
        return;
    }
    guiService->ChangeState(Constants::GUI_STATE_ID_ZONE_UI);
}

void ZoneMapViewPresenter::OnHelp() {
    guiService->OpenPanelView(Constants::PANEL_ID_ZONE_MAP_INFO);
}

}  // namespace brinehold

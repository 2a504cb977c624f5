/*
 * Places an icon on the minimap for each matching entity near the player's ship. ReenableMinimap
 * starts the work, Execute then moves or removes icons on every run, and OnDisappear removes them
 * and stops it. Icons are fetched from a pool on demand and kept by entity in mappedNavigators
 * until the entity goes out of range or is destroyed.
 */
#include "ui/minimap/MiniMapHUDSystem.h"

#include "app/base/constants/ViewIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/Contexts.h"
#include "entities/factory/FactoryPool.h"
#include "island/grid/SceneSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/mini_map.h"

namespace brinehold {

namespace {

constexpr Matcher MinimapEntityMatcher =
    GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::View, GameMatcher::MinimapNavigator);
/// An icon is left unturned for a thing with this yaw: a ship, whose bow lies along -x, then heads north.
constexpr float EastwardYaw = 90;

}  // namespace

MiniMapHUDSystem::MiniMapHUDSystem() {
    // A destroyed entity no longer turns up in Execute's loop, so its icon has to be removed here.
    Contexts::sharedInstance().game.OnEntityWillBeDestroyed.Add(
        this, [this](const Ref<GameEntity>& entity) { CleanupNavigators(entity); });
}

void MiniMapHUDSystem::Initialize() {
    AwakeStateSystem::Initialize();
    const Handle<GUIPanelView> panel = guiService->GetPanelView(Constants::PANEL_ID_MINI_MAP);
    panel->AssignController(this);
    // New icons are parented to this node, so it must be known before Execute places the first
    // one.
    navigatorContainer = &panel->GetView(Constants::GUI_VIEW_ID_MINI_MAP_NAVIGATORS_CONTAINER)->GetNode();
    updateMinimap = false;
}

void MiniMapHUDSystem::Execute() {
    if (!updateMinimap || !FindPlayerShip()) {
        return;
    }
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(MinimapEntityMatcher)) {
        const Vector3 offset = entity->position() - playerShip->position();
        // Squares are compared, which spares a root. With a radius of 50 the limit is 2500; an
        // offset of (30, 0, 40) also gives 2500 and is just outside, as the test is strict.
        if (offset.SqrMagnitude() < showInMapSqrDistance) {
            PlaceNavigator(entity, offset);
        } else {
            CleanupNavigators(entity);
        }
    }
}

void MiniMapHUDSystem::ReenableMinimap() {
    // Forgetting the ship makes the next Execute ask the scene system for the current one.
    playerShip = nullptr;
    updateMinimap = true;
}

void MiniMapHUDSystem::OnDisappear() {
    for (const Ref<GameEntity>& entity : mappedNavigators.Keys()) {
        CleanupNavigators(entity);
    }
    updateMinimap = false;
    playerShip = nullptr;
}

void MiniMapHUDSystem::Awake() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    for (const auto& [typeId, assetId] : config->miniMapNavigators) {
        navigatorConfigToDictionary.Add(typeId, assetId);
    }
    showInMapSqrDistance = config->miniMapCoverageRadius * config->miniMapCoverageRadius;
}

bool MiniMapHUDSystem::FindPlayerShip() {
    // A remembered ship counts only while it has a view. Once that is gone the ship is looked up
    // again on each run, and Execute leaves the icons alone until one with a view is found.
    if (!playerShip || !playerShip->hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
    }
    return playerShip && playerShip->hasView();
}

void MiniMapHUDSystem::PlaceNavigator(const Ref<GameEntity>& entity, Vector3 offset) {
    const float scale = dataProvider->GetGameConfig()->miniMapScaleValue;
    const Handle<Node> navigator = NavigatorOf(entity);
    // World x and z become map x and y, and height is dropped: at a scale of 0.1 the offset (30,
    // 5, 40) lands on (3, 4).
    navigator->SetLocalPosition({offset.x * scale, offset.z * scale, 0});
    // The turn is opposite to the yaw: 90 gives 0, 0 gives 90 and 180 gives -90.
    navigator->SetLocalEulerAngles({0, 0, EastwardYaw - entity->localEulerAngles().y});
}

Handle<Node> MiniMapHUDSystem::NavigatorOf(const Ref<GameEntity>& entity) {
    // A reference into the map, so that the icon fetched below is stored for the next run.
    Handle<Node>& navigator = mappedNavigators[entity];
    if (!navigator) {
        navigator =
            FactoryPool::GetPooled(dataProvider->GetAssetPath(navigatorConfigToDictionary.GetOr(entity->typeId())));
        navigator->SetParent(navigatorContainer, /*worldPositionStays=*/false);
    }
    return navigator;
}

void MiniMapHUDSystem::CleanupNavigators(const Ref<GameEntity>& entity) {
    // Execute calls this for every entity out of range, and most of those may have no icon, so an
    // empty handle is an ordinary case.
    if (const Handle<Node> navigator = mappedNavigators.GetOr(entity)) {
        // The icon came from a pool, so it is switched off rather than destroyed.
        navigator->SetActive(false);
    }
    mappedNavigators.erase(entity);
}

}  // namespace brinehold

#include "sea/navigation/PathMarkerSystem.h"

#include <algorithm>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "data/queries/DataProviderSystem.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/async/Time.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

/// How far from the marker's start its distance HUD hangs.
constexpr float DistanceHudOffset = 5;
constexpr float TilesPerUnit = 2;
constexpr float ScrollPerSecond = 1.5f;

}  // namespace

void PathMarkerSystem::DrawPathTo(const std::string& objectId) {
    const Ref<GameEntity> target = sceneSystem->GetEntityWithObjectId(objectId, markedEntites);
    if (target && target->hasView()) {
        markedEntites.push_back(target);
    }
}

void PathMarkerSystem::DrawPathTo(const std::vector<std::string>& objectIds) {
    for (const std::string& objectId : objectIds) {
        DrawPathTo(objectId);
    }
}

void PathMarkerSystem::DrawPathToIsland(const std::string& islandId) {
    TearDown();
    DrawPathTo(islandId);
}

void PathMarkerSystem::TearDown() {
    DestroyMarker();
    markedEntites.clear();
    playerShip = nullptr;
}

void PathMarkerSystem::DestroyMarker() {
    if (marker && marker->hasView()) {
        marker->Destroy();
    }
    marker = nullptr;
}

void PathMarkerSystem::Execute() {
    if (markedEntites.empty()) {
        DestroyMarker();
        return;
    }
    const Ref<GameEntity> target = markedEntites.front();
    if (!target || !target->IsAfloat()) {
        markedEntites.erase(markedEntites.begin());
        return;
    }
    DrawTo(target);
}

void PathMarkerSystem::CreateMarker() {
    marker = Contexts::sharedInstance().game.CreateEntity();
    entityFactory->CreateEntityView(marker, dataProviderSystem->GetAssetPath(Constants::TEMPLATE_PATH_MARKER));
    marker->SetLocalPosition({});
    marker->SetLocalScale(Vector3::One);
    marker->AddMarkerPath({});
    hudService->AssignHUD(Constants::HUD_MARKER_PATH_DISTANCE, marker);
}

void PathMarkerSystem::DrawTo(const Ref<GameEntity>& target) {
    if (!marker) {
        CreateMarker();
    }
    marker->markerPath().target = target;
    if (!playerShip || !playerShip->IsAfloat()) {
        playerShip = sceneSystem->GetPlayerShip();
        marker->markerPath().from = playerShip;
        if (!playerShip || !playerShip->hasView()) {
            TearDown();
            return;
        }
    }
    const Vector3 from = playerShip->position();
    const Vector3 to = target->position();
    marker->SetPosition(from);
    const Vector3 towards = to - from;
    const float distance = towards.Magnitude();
    if (distance > 0) {
        marker->viewObject()->SetForward(towards);
    }
    marker->SetLocalScale({1, 1, distance});
    if (marker->view().HUDPivot && distance > 0) {
        marker->view().HUDPivot->SetPosition(from + towards * (DistanceHudOffset / distance));
    }
    const float scroll = -ScrollPerSecond * Time::DeltaTime();
    for (const Handle<SpriteRenderer>& mesh : marker->viewObject()->GetScriptsInChildren<SpriteRenderer>()) {
        mesh->tiling = Vector2{TilesPerUnit * distance, 1};
        mesh->textureOffset = {mesh->textureOffset.x + scroll, mesh->textureOffset.y};
    }
}

}  // namespace brinehold

/*
 * Keeps one marker entity stretched from the player's ship to the front of a queue of targets.
 * Requests go into the queue if a matching entity is afloat, otherwise into a list of awaited ids.
 * Each Execute first moves awaited ids that can now be met into the queue, then either drops a
 * front target that is no longer afloat or redraws the marker. TearDown empties both lists and
 * forgets the cached ship.
 */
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

// Each call adds one entry to one of the two lists and does not filter repeats. Asking twice for
// an id with one entity afloat marks that entity, then leaves the id waiting for a second.
void PathMarkerSystem::DrawPathTo(const std::string& objectId) {
    // Raiders sunk a while ago are still waiting on their posts for new crews, so the arrow cannot give up on them:
    // what is not afloat yet is waited for, and marked the moment it is.
    if (const Ref<GameEntity> target = NearestUnmarked(objectId)) {
        markedEntites.push_back(target);
    } else {
        awaitedIds.push_back(objectId);
    }
}

Ref<GameEntity> PathMarkerSystem::NearestUnmarked(const std::string& objectId) const {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    const bool fromShip = ship && ship->hasView();
    Ref<GameEntity> nearest;
    float nearestDistance = 0;
    for (const Ref<GameEntity>& entity : sceneSystem->GetAllEntitiesWithObjectId(objectId)) {
        if (!entity->IsAfloat() || std::ranges::find(markedEntites, entity) != markedEntites.end()) {
            continue;
        }
        // Without a ship there is nothing to measure from, so the first candidate will do.
        if (!fromShip) {
            return entity;
        }
        // Squared distances order the same way as real ones: 3 and 5 compare as 9 and 25. On a tie
        // the earlier entity stays.
        const float distance = (entity->position() - ship->position()).SqrMagnitude();
        if (!nearest || distance < nearestDistance) {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PathMarkerSystem::MarkWhatHasComeAfloat() {
    for (auto id = awaitedIds.begin(); id != awaitedIds.end();) {
        if (const Ref<GameEntity> target = NearestUnmarked(*id)) {
            // Queued before the next id is looked up, so two waiting copies of one id get two
            // different entities.
            markedEntites.push_back(target);
            id = awaitedIds.erase(id);
        } else {
            ++id;
        }
    }
}

// Needs a non-empty queue with a non-null front, which Execute checks before calling. The nearer
// entity takes over the front slot, so the queue keeps its length and the replaced entity is no
// longer marked.
void PathMarkerSystem::LeadToTheNearestOfItsKind() {
    // With one of its kind sunk, the arrow turns to the nearest of them still afloat, a new crew off a post too,
    // rather than to one across the sea that happened to be marked.
    const Ref<GameEntity>& next = markedEntites.front();
    const Ref<GameEntity> nearer = NearestUnmarked(next->objectId());
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!nearer || !ship || !ship->hasView()) {
        return;
    }
    const Vector3 at = ship->position();
    if ((nearer->position() - at).SqrMagnitude() < (next->position() - at).SqrMagnitude()) {
        markedEntites.front() = nearer;
    }
}

void PathMarkerSystem::DrawPathTo(const std::vector<std::string>& objectIds) {
    for (const std::string& objectId : objectIds) {
        DrawPathTo(objectId);
    }
}

void PathMarkerSystem::DrawPathToIsland(const std::string& islandId) {
    // DrawPathTo alone would append behind earlier targets; clearing first puts the island at the
    // front.
    TearDown();
    DrawPathTo(islandId);
}

void PathMarkerSystem::TearDown() {
    DestroyMarker();
    markedEntites.clear();
    awaitedIds.clear();
    playerShip = nullptr;
}

void PathMarkerSystem::DestroyMarker() {
    if (marker && marker->hasView()) {
        marker->Destroy();
    }
    // The reference is dropped in any case, as DrawTo creates a new marker only when this is null.
    marker = nullptr;
}

void PathMarkerSystem::Execute() {
    MarkWhatHasComeAfloat();
    if (markedEntites.empty()) {
        DestroyMarker();
        return;
    }
    // A copy, because DrawTo can empty the queue through TearDown while still holding a reference
    // to its target.
    const Ref<GameEntity> target = markedEntites.front();
    if (!target || !target->IsAfloat()) {
        // One target is dropped per run and nothing is drawn. The next run draws to the new front,
        // or destroys the marker if the queue is empty.
        markedEntites.erase(markedEntites.begin());
        if (!markedEntites.empty() && markedEntites.front()) {
            LeadToTheNearestOfItsKind();
        }
        return;
    }
    DrawTo(target);
}

void PathMarkerSystem::CreateMarker() {
    marker = Contexts::sharedInstance().game.CreateEntity();
    entityFactory->CreateEntityView(marker, dataProviderSystem->GetAssetPath(Constants::TEMPLATE_PATH_MARKER));
    marker->SetLocalPosition({});
    marker->SetLocalScale(Vector3::One);
    // DrawTo writes the target and the ship into this component, so it must exist before
    // CreateMarker returns.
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
            // With no ship to start from, the queue and the awaited ids are lost too, not just the
            // marker.
            TearDown();
            return;
        }
    }
    const Vector3 from = playerShip->position();
    const Vector3 to = target->position();
    marker->SetPosition(from);
    const Vector3 towards = to - from;
    const float distance = towards.Magnitude();
    // On top of the target there is no direction to face, and the HUD offset below would divide by
    // zero.
    if (distance > 0) {
        marker->viewObject()->SetForward(towards);
    }
    marker->SetLocalScale({1, 1, distance});
    if (marker->view().HUDPivot && distance > 0) {
        // The factor gives the offset a length of 5 whatever the distance: 5 / 20 = 0.25 for a
        // target 20 away. For one closer than 5, the HUD hangs beyond it.
        marker->view().HUDPivot->SetPosition(from + towards * (DistanceHudOffset / distance));
    }
    const float scroll = -ScrollPerSecond * Time::DeltaTime();
    for (const Handle<SpriteRenderer>& mesh : marker->viewObject()->GetScriptsInChildren<SpriteRenderer>()) {
        // Repeats grow with the stretch, so the pattern keeps its size: 40 at a distance of 20.
        mesh->tiling = Vector2{TilesPerUnit * distance, 1};
        mesh->textureOffset = {mesh->textureOffset.x + scroll, mesh->textureOffset.y};
    }
}

}  // namespace brinehold

/*
 * Surrounds the player's ship with pointers towards targets that lie within a distance band. Each
 * pointer is an entity of its own, linked to its target by a component, and the list here holds
 * the live ones. Execute first clears pointers whose target is gone, then walks the current
 * targets and creates, moves or removes a pointer for each. Awake has to set the band before
 * Execute can use it.
 */
#include "sea/navigation/PointOfInterestHUDSystem.h"

#include <algorithm>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

namespace {

constexpr Matcher Targets = GameMatcher::AllOf(GameMatcher::View, GameMatcher::ZoneObjectStats)
                                .NoneOf(GameMatcher::DestroyZoneEntity, GameMatcher::PersistentAreaOfEffect);

}  // namespace

void PointOfInterestHUDSystem::Awake() {
    const IntRange band = dataProviderSystem->GetGameConfig()->pointInterestMinMaxDistance;
    // Stored squared, because Execute compares squared distances: a band of 10 to 50 becomes 100
    // to 2500. Casting before multiplying avoids integer overflow.
    maxDistance = static_cast<float>(band.max) * static_cast<float>(band.max);
    minDistance = static_cast<float>(band.min) * static_cast<float>(band.min);
}

void PointOfInterestHUDSystem::Initialize() {
    AwakeStateSystem::Initialize();
    // Decided once here, so a level gained later counts only after another Initialize.
    enable = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel >=
             dataProviderSystem->GetGameConfig()->pointInterestMinShipLevel;
}

void PointOfInterestHUDSystem::TearDown() {
    playerShip = nullptr;
    DestroyAll();
}

void PointOfInterestHUDSystem::DestroyPointer(const Ref<GameEntity>& pointer) {
    if (pointer && pointer->hasView()) {
        pointer->Destroy();
    }
}

void PointOfInterestHUDSystem::DestroyAll() {
    for (const Ref<GameEntity>& pointer : pointOfInterest) {
        DestroyPointer(pointer);
    }
    pointOfInterest.clear();
}

void PointOfInterestHUDSystem::Execute() {
    if (!enable) {
        return;
    }
    if (!playerShip || !playerShip->IsAfloat()) {
        // Pointers are placed around the ship, so they go when it does. A newly found ship gets
        // its pointers from the next run on.
        DestroyAll();
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    // Backwards, so that an erase shifts only entries already checked: removing index 1 of 3 moves
    // the last one, which has been visited.
    for (int at = static_cast<int>(pointOfInterest.size()) - 1; at >= 0; --at) {
        const Ref<GameEntity> pointer = pointOfInterest.at(at);
        const Ref<GameEntity> target = pointer->hasPointOfInterest() ? pointer->pointOfInterest().pointEntity : nullptr;
        // The loop below sees only entities that still match, so pointers to sunk or stripped
        // targets have to be cleared here.
        if (!target || !target->IsAfloat() || !target->hasZoneObjectStats()) {
            pointOfInterest.erase(pointOfInterest.begin() + at);
            DestroyPointer(pointer);
        }
    }
    const Vector3 ship = playerShip->position();
    for (const Ref<GameEntity>& target : Contexts::sharedInstance().game.GetEntities(Targets)) {
        if (!target->hasView()) {
            continue;
        }
        const float distance = (target->position() - ship).SqrMagnitude();
        // Both limits are exclusive: a target exactly at either one loses its pointer.
        if (minDistance < distance && distance < maxDistance) {
            CreateOrUpdate(target);
        } else {
            Remove(target);
        }
    }
}

void PointOfInterestHUDSystem::Remove(const Ref<GameEntity>& target) {
    const auto found = std::ranges::find_if(pointOfInterest, [&](const Ref<GameEntity>& pointer) {
        return pointer->hasPointOfInterest() && pointer->pointOfInterest().pointEntity == target;
    });
    if (found == pointOfInterest.end()) {
        return;
    }
    // Keeps the pointer alive past the erase, which invalidates `found`.
    const Ref<GameEntity> pointer = *found;
    pointOfInterest.erase(found);
    DestroyPointer(pointer);
}

void PointOfInterestHUDSystem::CreateOrUpdate(const Ref<GameEntity>& target) {
    const auto found = std::ranges::find_if(pointOfInterest, [&](const Ref<GameEntity>& pointer) {
        return pointer->hasPointOfInterest() && pointer->pointOfInterest().pointEntity == target;
    });
    Ref<GameEntity> pointer = found == pointOfInterest.end() ? nullptr : *found;
    if (!pointer) {
        // The cap applies to new pointers only; existing ones still move when it is reached. Free
        // places go to the targets the loop reaches first, not to the nearest, and the others try
        // again on later runs.
        if (static_cast<int>(pointOfInterest.size()) >=
            dataProviderSystem->GetGameConfig()->pointInterestMaxAvailable) {
            return;
        }
        pointer = Contexts::sharedInstance().game.CreateEntity();
        entityFactory->CreateEntityView(pointer,
                                        dataProviderSystem->GetAssetPath(Constants::TEMPLATE_POINT_INTEREST_PIVOT));
        pointer->SetPosition(target->position());
        pointer->SetLocalScale(Vector3::One);
        // This link is how Remove, the clean-up in Execute and the search above find the pointer
        // for a target.
        pointer->AddPointOfInterest({.pointEntity = target});
        const Ref<LevelDetailsData> level =
            dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
        // Missing level details fall back to the ordinary point of interest HUD.
        hudService->AssignHUD(
            level && level->isSkirmish ? Constants::HUD_SHIP_INDICATOR : Constants::HUD_POINT_INTEREST, pointer);
        pointOfInterest.push_back(pointer);
    }
    const Vector3 ship = playerShip->position();
    const Vector3 towards = target->position() - ship;
    const float length = towards.Magnitude();
    const Vector3 unit = length > 0 ? towards * (1 / length) : Vector3{};
    // Puts the pointer at a fixed distance from the ship on the line to the target. With the ship
    // at the origin, a target at (30, 0, 40) and a HUD distance of 10, the length is 50 and the
    // pointer lands at (6, 0, 8).
    pointer->SetPosition(ship + unit * dataProviderSystem->GetGameConfig()->pointInterestHUDDistance);
}

}  // namespace brinehold

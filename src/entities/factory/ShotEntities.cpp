/*
 * Builds the entities that a shot puts on screen: the bullet, the trail behind it and the marker
 * for its area of effect. CreateBullet places the bullet before it asks for the trail, because the
 * trail takes its starting point from the bullet. The overloads that take a weapon id fetch the
 * row through Require and pass it to the overloads that do the work.
 */
#include "app/base/constants/GeneralValues.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/WeaponData.h"
#include "entities/GameEntity.h"
#include "entities/components/CombatComponents.h"
#include "entities/components/EffectComponents.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"
#include "platform/scene/Node.h"

namespace brinehold {
namespace {

constexpr float SecondsThatTrailsLinger = 10;

}  // namespace

// weaponData is read without a null check, so the caller must pass a real row. The trail is not
// returned: its link to the bullet is its own follow component.
Ref<GameEntity> EntityFactory::CreateBullet(Vector3 shootPos, const Ref<GameEntity>& shooter, Vector3 targetPos,
                                            const Ref<WeaponData>& weaponData, float weaponLevel, float damage,
                                            const Ref<GameEntity>& AoeIndicator, const std::string& logMessage,
                                            bool isInstant) {
    const Ref<GameEntity> bullet = CreateShownEntity(weaponData->bulletTemplate);
    bullet->SetPosition(shootPos);
    CreateBulletTrailEntity(weaponData, bullet);
    FactorySteps::AddRigidbody(*bullet);
    bullet->AddZoneObject({.IsVisibleOnMap = false});
    FactorySteps::AddColliders(*bullet);
    // previousPos starts equal to shootPos, so the bullet has covered no distance before its first
    // move. The pivots are looked up here, after CreateShownEntity has given the bullet its view.
    bullet->AddWeaponBullet({.shootPos = shootPos,
                             .previousPos = shootPos,
                             .targetPos = targetPos,
                             .shooter = shooter,
                             .weaponData = weaponData,
                             .level = weaponLevel,
                             .baseDamage = damage,
                             .aoeIndicator = AoeIndicator,
                             .logMessage = logMessage,
                             .BulletTransform = bullet->GetPivot("bullet"),
                             .ShadowTransform = bullet->GetPivot("shadow")});
    bullet->SetIsInstantBullet(isInstant);
    bullet->AddBelongsToZone({.ZoneLayerId = Constants::NO_ZONE_LAYER_ID});
    return bullet;
}

// Returns null for a weapon without bulletVFX. CreateBullet ignores the result, so the bullet is
// still built.
Ref<GameEntity> EntityFactory::CreateBulletTrailEntity(const Ref<WeaponData>& weaponData,
                                                       const Ref<GameEntity>& followEntity) {
    if (weaponData->bulletVFX.empty()) {
        return nullptr;
    }
    const Ref<GameEntity> trail = CreateShownEntity(weaponData->bulletVFX);
    // Left where its last shot landed, a pooled trail would streak across the sea to its new one.
    if (followEntity && followEntity->hasView()) {
        trail->SetPosition(followEntity->position());
    }
    // Added even if followEntity is null or has no view; only the starting position depends on
    // that.
    trail->AddEntityFollow({.follow = followEntity, .disableDelay = SecondsThatTrailsLinger});
    return trail;
}

Ref<GameEntity> EntityFactory::CreateBulletTrailEntity(const std::string& weaponId,
                                                       const Ref<GameEntity>& followEntity) {
    return CreateBulletTrailEntity(FactorySteps::Require(dataProvider->GetWeaponData(weaponId), "weapon", weaponId),
                                   followEntity);
}

Ref<GameEntity> EntityFactory::CreateAoeIndicator(Vector3 position, const Ref<WeaponData>& weaponData, float time) {
    const Ref<GameEntity> marker = CreateShownEntity(weaponData->AoeIndicatorTemplate);
    if (const Handle<Node> ring = FactorySteps::RenderRoot(*marker)) {
        // Assigned, not multiplied, so repeated use cannot add up: a range of 3 gives a scale of
        // (3, 3, 3).
        ring->SetLocalScale(Vector3::One * weaponData->aoeDamageRange);
    }
    marker->SetPosition(position);
    marker->AddAoeIndicator({.size = weaponData->aoeDamageRange, .lifetime = time});
    return marker;
}

Ref<GameEntity> EntityFactory::CreateAoeIndicator(Vector3 position, const std::string& weaponId, float time) {
    return CreateAoeIndicator(position,
                              FactorySteps::Require(dataProvider->GetWeaponData(weaponId), "weapon", weaponId), time);
}

}  // namespace brinehold

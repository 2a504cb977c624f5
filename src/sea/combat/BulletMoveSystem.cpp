/*
 * Advances shots by a progress value kept in the shot's own bullet component, from 0 at the muzzle
 * to 1 at the aim point. Each step stores the old position, sets the new one, and only then
 * orients the picture, because the angle comes from the difference between the two. Nothing here
 * ends a flight; a shot that has arrived simply stays at progress 1 or beyond.
 */
#include "sea/combat/BulletMoveSystem.h"

#include <cmath>

#include "app/base/time/GameTimeSystem.h"
#include "data/records/combat/WeaponData.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "platform/core/Maths.h"
#include "platform/core/Quaternion.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Renderer.h"
#include "platform/scene/Node.h"

namespace brinehold {
namespace {

constexpr Matcher Flying = GameMatcher::AllOf(GameMatcher::WeaponBullet).NoneOf(GameMatcher::InstantBullet);

}  // namespace

void BulletMoveSystem::Execute() {
    if (GameTimeSystem::TimeStopped()) {
        return;
    }
    const float deltaTime = GameTimeSystem::deltaTime();
    for (const Ref<GameEntity>& shot : Contexts::sharedInstance().game.GetEntities(Flying)) {
        if (!shot->hasWeaponBullet() || !shot->hasView()) {
            continue;
        }
        WeaponBulletComponent& bullet = shot->weaponBullet();
        bullet.previousPos = shot->position();
        const Vector3 path = bullet.targetPos - bullet.shootPos;
        // The clamp holds a shot that has overshot its progress at the aim point instead of
        // letting it fly on.
        Vector3 position = bullet.shootPos + path * Maths::Clamp(bullet.currentLerpPos, 0, 1);
        const float length = path.Magnitude();
        if (length <= 0) {
            // Nothing to fly: it lands on this step.
            bullet.currentLerpPos = 1;
        } else {
            // Dividing by the length keeps the speed even over any distance: speed 10 over a path
            // of 20 adds 0.5 per unit of time. At half way the sine is 1, so a path of 12 with a
            // height scale of 1 rises by 2.
            bullet.currentLerpPos += deltaTime * bullet.weaponData->bulletSpeed / length;
            position.y +=
                std::sin(bullet.currentLerpPos * Maths::Pi) * length * bullet.weaponData->bulletHeightScale / 6;
        }
        shot->SetPosition(position);
        Orient(*shot);
    }
}

void BulletMoveSystem::Orient(GameEntity& shot) {
    const WeaponBulletComponent& bullet = shot.weaponBullet();
    const WeaponData& data = *bullet.weaponData;
    const Handle<Camera> camera = cameraService->activeCamera();
    // Without a camera the angle stays at 180; a step straight to the right on screen also gives
    // 180.
    float angle = 180;
    if (camera) {
        const Vector3 step =
            camera->WorldToScreenPoint(shot.position()) - camera->WorldToScreenPoint(bullet.previousPos);
        angle += std::atan2(step.y, step.x) * Maths::Rad2Deg;
    }
    if (bullet.BulletTransform && data.bulletPointsTarget) {
        bullet.BulletTransform->SetLocalRotation(Quaternion::Euler(45, 0, angle));
    }
    const Handle<Node> shadow = bullet.ShadowTransform;
    if (!shadow || !shadow->Parent()) {
        return;
    }
    Node& parent = *shadow->Parent();
    Vector3 local = shadow->LocalPosition();
    // Undoes the parent's own lift: a parent at local height 3 puts the shadow at -3.
    local.y = -parent.LocalPosition().y;
    shadow->SetLocalPosition(local);
    if (data.bulletPointsTarget) {
        shadow->SetLocalRotation(Quaternion::Euler(90, 0, angle));
    }
    if (data.shadowMinScale <= 0) {
        return;
    }
    // A flat shot would divide by almost zero below, so its height counts as 1.
    const float height = std::abs(data.bulletHeightScale) < 0.01f ? 1 : data.bulletHeightScale;
    // With a minimum of 0.4 and a height of 2, a parent at 1 gives a scale of 0.7 and an alpha of
    // 0.5; at 0 it gives 1 and 0.8.
    const float scale = data.shadowMinScale + (1 - data.shadowMinScale) * (1 - parent.Position().y / height);
    shadow->SetLocalScale(Vector3::One * scale);
    for (const Handle<Renderer>& renderer : shadow->GetScriptsInChildren<Renderer>()) {
        renderer->paint.tint.a = scale - 0.2f;
    }
}

}  // namespace brinehold

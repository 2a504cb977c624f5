/*
 * Deals damage by touch: on each running frame the ships that carry a ram are picked out, their
 * rams reload, and what lies within the sphere at the bow is struck. Control goes from Execute
 * through MayRam and Ram to Strike, which settles one contact, first handing a share of the damage
 * back in Reflect and then taking hit points in ReduceHp. The state shared between frames is each
 * armour's CurrentReloadTime, which counts up to ReloadTime and is set back to 0 by a strike.
 * Initialize has to run before the first Execute, since MayRam depends on the level and camera
 * offset it reads.
 */
#include "sea/combat/RammingDamageSystem.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/ship/CombatFigures.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/views/HitFlasher.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Node.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/combat/CombatRules.h"
#include "sea/combat/Equipment.h"
#include "sea/combat/HullDamage.h"
#include "ui/terms/General.h"

namespace brinehold {
namespace {

using namespace CombatRules;
using HullDamage::IsZoneBoss;
using HullDamage::Tally;

constexpr Matcher Rammers = GameMatcher::AllOf(GameMatcher::ShipEquipment, GameMatcher::ZoneObjectStats,
                                               GameMatcher::View, GameMatcher::Rigidbody)
                                .NoneOf(GameMatcher::DestroyZoneEntity);
constexpr Vector3 Left{-TextOffset, 0, 0};

// Armours with and without a ram share one list; a BaseDamage above 0 is what makes one a ram.
bool Rams(const Armor& armor) {
    return armor.BaseDamage > 0;
}

// Gives the square of the speed, which spares a root, so it must be compared with a squared
// threshold. A ship whose body is gone counts as standing still.
float SpeedOf(const GameEntity& ship) {
    const Handle<Rigidbody> body = ship.rigidbody().value;
    return body ? body->velocity.SqrMagnitude() : 0;
}

}  // namespace

void RammingDamageSystem::Initialize() {
    // Read once and kept. A level without a row leaves this null, which lifts the distance limit
    // in MayRam.
    levelDetails = dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    cameraOffset = dataProvider->GetGameConfig()->cartCameraPosOffset;
}

void RammingDamageSystem::Execute() {
    if (GameTimeSystem::TimeStopped()) {
        return;
    }
    // Taking the camera's offset away gives the point on the sea that the camera follows, from
    // which MayRam measures.
    const Vector3 focus = cameraService->position() - cameraOffset;
    for (const Ref<GameEntity>& ship : Contexts::sharedInstance().game.GetEntities(Rammers)) {
        // Tested again for each ship, because the strikes of ships earlier in this pass may have
        // changed its components or flags.
        if (!ship->hasShipEquipment() || ship->isDestroyZoneEntity() || !MayRam(*ship, focus)) {
            continue;
        }
        for (const Ref<Armor>& armor : ship->shipEquipment().Armors) {
            // Counting stops at the first value that reaches ReloadTime. A ship that MayRam turns
            // away does not get here, so its rams do not reload while it is out of range.
            if (Rams(*armor) && armor->CurrentReloadTime < armor->ReloadTime) {
                armor->CurrentReloadTime += GameTimeSystem::deltaTime();
            }
        }
        // Reloading comes first, so a ram that becomes ready in this frame can strike in it.
        Ram(ship);
    }
}

// Spares the overlap query for ships that cannot matter: those without a ram, and in zone levels
// those too far from the camera's focus. An empty armour list also ends here, since none_of is
// true for it.
bool RammingDamageSystem::MayRam(const GameEntity& ship, Vector3 focus) const {
    const ShipEquipmentComponent& equipment = ship.shipEquipment();
    if (std::ranges::none_of(equipment.Armors, [](const Ref<Armor>& armor) { return Rams(*armor); })) {
        return false;
    }
    // Lingering area effects, levels that are not zones and levels without a row have no distance
    // limit.
    if (ship.isPersistentAreaOfEffect() || !levelDetails || !levelDetails->isZone) {
        return true;
    }
    // Both sides are squares: with a maxRange of 30, a ship has to be less than 900 in squared
    // distance from the focus, that is, less than 30 away.
    return (ship.position() - focus).SqrMagnitude() < equipment.maxRange * equipment.maxRange;
}

// The bow is a pivot of the ship's view with a sphere collider on it; a ship that lacks either
// cannot ram. Position and radius are read once and serve for all the ship's rams.
void RammingDamageSystem::Ram(const Ref<GameEntity>& attacker) {
    const Handle<Node> pivot = attacker->GetPivot(Constants::RAM_DAMAGE_PIVOT_ID);
    const Handle<SphereCollider> sphere = pivot ? pivot->GetScript<SphereCollider>() : nullptr;
    if (!sphere) {
        return;
    }
    const Vector3 bow = pivot->Position();
    const float radius = sphere->WorldExtents().x;
    // A copy, so that the loop holds even if a strike changes the ship's equipment; the references
    // keep the armours alive meanwhile.
    const std::vector<Ref<Armor>> armors = attacker->shipEquipment().Armors;
    for (const Ref<Armor>& armor : armors) {
        // MinRammingSpeed is a share of the ship's top speed: a MaxSpeed of 10 and a share of 0.5
        // give a threshold of 5. It is squared to 25 for SpeedOf, and a ship at exactly that speed
        // still rams.
        const float threshold = attacker->zoneObjectStats().MaxSpeed * armor->MinRammingSpeed;
        // Readiness is asked once per armour and not again per collider, so one ram can strike
        // several foes in the same pass although the first strike already sets its reload back to
        // 0.
        if (!Rams(*armor) || armor->CurrentReloadTime < armor->ReloadTime ||
            SpeedOf(*attacker) < threshold * threshold) {
            continue;
        }
        for (const Handle<Collider>& collider : Physics::OverlapSphere(bow, radius, {}, MAX_AOE_HIT_ALLOCATION)) {
            const Handle<Node> node = &collider->GetNode();
            // The sphere sits on the ship itself and can find the ship's own collider. The view is
            // asked for each time, as a strike just before may have cost the attacker its view.
            if (!attacker->hasView() || node == attacker->viewObject()) {
                continue;
            }
            const Ref<GameEntity> defender = sceneSystem->GetEntityWithView(node);
            if (!defender || !defender->hasZoneObject() || !defender->hasZoneObjectStats() ||
                !AreFoes(*defender, *attacker)) {
                continue;
            }
            Strike(attacker, *armor, defender, collider, bow);
        }
    }
}

// Settles one contact. The order matters: damage and survival are worked out from the hit points
// before the blow, then come the effects, the reflected share and last the loss itself.
void RammingDamageSystem::Strike(const Ref<GameEntity>& attacker, Armor& armor, const Ref<GameEntity>& defender,
                                 const Handle<Collider>& collider, Vector3 bow) {
    const Vector3 at = collider->GetNode().Position();
    if (!defender->isActiveCollider()) {
        factoryGUI->DisplayBattleFigure(ScriptLocalization::General::Miss(), *defender, at + Left,
                                        Constants::DB_KEY_MISS_FLOATING_TEXT_VFX);
        return;
    }
    if (AIShipComponent* mind = GameUtils::GetAiShipComponent(defender)) {
        mind->lastHitter = attacker;
        mind->ChangeState(AIShipState::FIGHT);
    }
    // An attacker that is already fighting keeps both its state and its lastHitter, so touching
    // another ship does not draw it away from its fight.
    if (AIShipComponent* mind = GameUtils::GetAiShipComponent(attacker);
        mind && mind->currentState != AIShipState::FIGHT) {
        mind->lastHitter = defender;
        mind->ChangeState(AIShipState::ROAMING);
    }
    const EquipmentSpecialtyType specialty = armor.EquipmentData->specialty;
    const float resistance = ResistanceSum(*defender, specialty, *runtimeShipDataService->GetRuntimeShipData());
    // Resistance is taken off after the multiplier: 40 base damage times 1.5, less 12 resisted, is
    // 48. The floor of 0 keeps a resistance above the damage from turning the blow into healing.
    const float damage =
        Numbers::Round(std::max(0.0f, armor.BaseDamage * armor.WeaponDifficultyMultiplier - resistance));
    // This decides only what is shown, not the loss. Exactly 48 damage to 48 hit points is fatal,
    // while a running tutorial counts each blow as survived.
    const bool survives = defender->zoneObjectStats().Hp - damage > 0 || tutorialService->IsTutorialActive();
    const std::string textTemplate = GameUtils::GetFloatingTextTemplateId(armor.EquipmentData);
    if (survives && defender->hasShipEquipment()) {
        ShowResistanceEffects(defender, specialty, attacker->position(), *entityFactory, *dataProvider);
    }
    if (!armor.ArmorData->ramHitVFX.empty()) {
        entityFactory->CreateVFX(armor.ArmorData->ramHitVFX, bow);
    }
    if (defender->isDamageable()) {
        // The loss figure and the flash are left out for a fatal blow and for one that was wholly
        // resisted.
        if (damage > 0 && survives) {
            if (const std::string figure = LossText(damage); !figure.empty()) {
                factoryGUI->DisplayBattleFigure(figure, *defender, at, textTemplate);
            }
            if (defender->hasView() && defender->viewObject()) {
                if (const Handle<HitFlasher> flasher = defender->viewObject()->GetScript<HitFlasher>()) {
                    flasher->StartFlash();
                }
            }
        }
        // Reflection has to come before the loss: life steal in ReduceHp starts from the player's
        // CurrentHp, which Reflect may just have lowered, so the healing is added to what is left
        // after it.
        Reflect(attacker, defender, damage, textTemplate);
        ReduceHp(attacker, defender, armor, damage, resistance);
    } else {
        factoryGUI->DisplayBattleFigure(ScriptLocalization::General::Immune(), *defender, at + Left,
                                        Constants::DB_KEY_IMMUNE_FLOATING_TEXT_VFX);
    }
    // A foe that is immune costs the ram its cool down as well.
    armor.CurrentReloadTime = 0;
}

// Hands back a share of the damage dealt: a share of 0.25 of 48 takes 12 hit points from the
// attacker, down to 0 at the lowest.
void RammingDamageSystem::Reflect(const Ref<GameEntity>& attacker, const Ref<GameEntity>& defender, float damage,
                                  const std::string& textTemplate) {
    const float reflect = ReflectShare(*defender) * damage;
    if (reflect > 0) {
        ZoneObjectStatsComponent& stats = attacker->zoneObjectStats();
        stats.Hp = std::max(0.0f, WholeHp(stats.Hp) - reflect);
        // A player's hit points stand both in the component and in the ship's saved data, and an
        // opponent's in a second component. Both copies are written together, since other code,
        // such as the life steal in ReduceHp, reads the second one.
        if (attacker->isPlayer()) {
            runtimeShipDataService->GetRuntimeShipData()->CurrentHp = stats.Hp;
            SendHpChanged(true, reflect, stats.Hp);
        } else if (attacker->hasOpponent()) {
            attacker->opponent().currentHp = stats.Hp;
            SendHpChanged(false, reflect, attacker->opponent().currentHp);
        } else {
            SendHpChanged(false, reflect, stats.Hp);
        }
        // A share too small to take a point that shows is sent back without a word.
        if (const std::string figure = LossText(reflect); !figure.empty()) {
            const Vector3 at = attacker->position() + Left;
            // The loss stands nearest the ship, and the word that says it came back over it.
            factoryGUI->DisplayBattleFigure(figure, *attacker, at, textTemplate);
            factoryGUI->DisplayBattleFigure(ScriptLocalization::General::Reflect(), *attacker, at,
                                            Constants::DB_KEY_REFLECT_FLOATING_TEXT_VFX);
        }
    }
    HullDamage::TallyReflect(attacker, defender, reflect);
}

// Takes the hit points by one of three ways, according to whose ship was struck: the player's,
// which HitPlayerShip handles, an opponent's, or another sea object's. The amount resisted is
// needed only for the first.
void RammingDamageSystem::ReduceHp(const Ref<GameEntity>& attacker, const Ref<GameEntity>& defender, const Armor& armor,
                                   float damage, float resisted) {
    const EquipmentSpecialtyType specialty = armor.EquipmentData->specialty;
    if (defender->isPlayer()) {
        // From here on the damage is what HitPlayerShip returns, so an opponent's life steal rests
        // on that and not on the figure Strike worked out.
        damage = HullDamage::HitPlayerShip(*defender, attacker, specialty, damage, resisted, *tutorialService,
                                           *runtimeShipDataService, *runtimePlayerDataService);
        if (attacker->hasOpponent()) {
            Tally().DamageDealt += HullDamage::StealLifeForOpponent(*attacker, damage, *entityFactory, *factoryGUI);
        }
        return;
    }

    ZoneObjectStatsComponent& stats = defender->zoneObjectStats();
    const float oldHp = WholeHp(stats.Hp);
    // This may fall below 0. The stored hit points are held at 0, but the unclamped value is kept
    // to decide what loss is told at the end.
    const float left = oldHp - damage;
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();

    if (defender->hasOpponent()) {
        stats.Hp = std::max(0.0f, left);
        defender->opponent().currentHp = stats.Hp;
        SendHpChanged(false, damage, defender->opponent().currentHp);
        Tally().DamageDealt += damage;
        if (IsZoneBoss(defender)) {
            Tally().DamageDealtToBoss += damage;
        }
        return;
    }

    stats.Hp = std::max(0.0f, left);
    if (attacker->isPlayer()) {
        TaskEvents::Dispatch(TaskFor(SpecialtyTask::DoDamage, specialty), Numbers::RoundToInt(damage));
        if (CombatFigures::StealsLife(*ship)) {
            ZoneObjectStatsComponent& own = attacker->zoneObjectStats();
            const float hp = CombatFigures::HpAfterLifeSteal(*ship, ship->CurrentHp,
                                                             runtimeShipDataService->GetShipMaxBoostedHp(), damage);
            // Only whole points are shown, while the fraction is still stored: going from 100 to
            // 104.7 shows +4 and leaves the ship at 104.7. A gain below one point gives no effect
            // and no figure.
            const float whole = std::trunc(hp - own.Hp);
            if (whole > 0) {
                entityFactory->CreateVFX(Constants::DB_KEY_HEALING_VFX, attacker->position());
                factoryGUI->DisplayBattleFigure("+" + FormatNumber(whole, "F0"), *attacker, attacker->position(),
                                                Constants::DB_KEY_FLOATING_TEXT_HEAL_FX);
            }
            own.Hp = hp;
            ship->CurrentHp = own.Hp;
            SendHpChanged(true, whole, ship->CurrentHp);
        }
    }
    // Every change is told, the player's rams included, so that scores count ram damage too.
    SendHpChanged(false, left < 1 ? oldHp : damage, stats.Hp);
    Tally().DamageDealt += damage;
}

}  // namespace brinehold

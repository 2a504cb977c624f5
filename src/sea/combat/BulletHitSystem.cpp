/*
 * Resolves what shots at sea run into. Each frame Execute rebuilds the broad phase and passes the
 * shots to CheckShot, which decides whether a shot flies on, strikes or ends. HitArea then looks
 * for one target and sends it to Damage or Heal by the sign of the shot's base damage. Damage
 * works out the loss, lets Reflect return a share to the shooter and leaves the target's Hp to
 * ReduceHp. Remove comes last, since the effects and the weapon's destroy command still read the
 * shot. Hp is held in the stats and again in the ship or opponent data, and both are written
 * together.
 */
#include "sea/combat/BulletHitSystem.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/ship/CombatFigures.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/views/HitFlasher.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/combat/CombatRules.h"
#include "sea/combat/Equipment.h"
#include "sea/combat/HullDamage.h"
#include "ui/terms/General.h"

namespace brinehold {
namespace {

using namespace CombatRules;
using HullDamage::Tally;

constexpr Matcher Shots = GameMatcher::AllOf(GameMatcher::WeaponBullet);
// Side offsets for the words, so that they stay clear of the loss figure shown at the target's own
// position.
constexpr Vector3 Left{-TextOffset, 0, 0};
constexpr Vector3 Right{TextOffset, 0, 0};

Vector3 PositionOf(const Handle<Collider>& collider) {
    return collider->GetNode().Position();
}

void Flash(const GameEntity& entity) {
    if (!entity.hasView() || !entity.viewObject()) {
        return;
    }
    if (const Handle<HitFlasher> flasher = entity.viewObject()->GetScript<HitFlasher>()) {
        flasher->StartFlash();
    }
}

}  // namespace

void BulletHitSystem::Awake() {
    zoneObjectLayerIndex = Layers::NameToLayer(Constants::LAYER_MASK_ZONE_OBJECT);
}

void BulletHitSystem::Execute() {
    // Must come before the shots are checked: both the line test and the lookup from a node to its
    // entity use what is built here.
    broadPhase.Build(zoneObjectLayerIndex);
    for (const Ref<GameEntity>& shot : Contexts::sharedInstance().game.GetEntities(Shots)) {
        // Tested again for each shot, because handling an earlier one can run commands and destroy
        // entities while this list is being walked.
        if (shot->hasWeaponBullet() && shot->hasView()) {
            CheckShot(shot);
        }
    }
}

// A shot ends in one of three ways. At the end of its path it shows the miss effect, strikes
// whatever is there and goes. On the way it goes only if it strikes something, otherwise it flies
// on. An instant shot gets a single try, shows the miss effect if that fails, and goes in either
// case.
void BulletHitSystem::CheckShot(const Ref<GameEntity>& shot) {
    const WeaponBulletComponent& bullet = shot->weaponBullet();
    if (bullet.currentLerpPos >= 1) {
        PlayEffect(shot, false, shot->position());
        HitArea(shot);
        Remove(shot);
        return;
    }
    if (!shot->isInstantBullet()) {
        // The line cast against the sea objects' layer, asked only of the colliders near the shot.
        if (broadPhase.Touches(bullet.previousPos, shot->position()) && HitArea(shot)) {
            Remove(shot);
        }
        return;
    }
    if (!HitArea(shot)) {
        PlayEffect(shot, false, shot->position());
    }
    Remove(shot);
}

// Returns true once a target has been struck, which CheckShot takes as the sign that the shot is
// spent. A weapon with no damage range strikes nothing, even at the end of its path.
bool BulletHitSystem::HitArea(const Ref<GameEntity>& shot) {
    // A copy, not a reference, so the shooter and the figures stay valid if the component changes
    // while the hit is handled.
    const WeaponBulletComponent bullet = shot->weaponBullet();
    const WeaponData& weapon = *bullet.weaponData;
    if (weapon.aoeDamageRange <= 0) {
        return false;
    }
    const Ref<EquipmentData> equipment = dataProvider->GetEquipmentData(weapon.id);
    const Ref<GameEntity> shooter = bullet.shooter;
    const Handle<Node> shooterView = shooter && shooter->hasView() ? shooter->viewObject() : nullptr;
    const bool shooterHasStats = shooter && shooter->hasZoneObjectStats();
    const auto colliders = Physics::OverlapSphere(shot->position(), weapon.aoeDamageRange, {}, MAX_AOE_HIT_ALLOCATION);
    for (const Handle<Collider>& collider : colliders) {
        const Handle<Node> node = &collider->GetNode();
        if (node == shot->viewObject() || (shooterView && node == shooterView)) {
            continue;
        }
        // Only sea objects are hit, and the broad phase knows them all by their views.
        const Ref<GameEntity> target = broadPhase.OwnerOf(*node);
        if (!target || !target->isEnabled() || !target->hasZoneObject() || !target->hasZoneObjectStats()) {
            continue;
        }
        // The sign of the base damage picks the side: 50 harms ships outside the shooter's groups,
        // while -20 heals those that share one. If the shooter is gone or has no stats there is no
        // group to compare, and any target qualifies.
        const bool isDamaging = bullet.baseDamage > 0;
        const bool qualifies =
            !shooterHasStats || (isDamaging ? !SharesGroup(*target, *shooter) : SharesGroup(*target, *shooter));
        if (!qualifies) {
            continue;
        }
        // The first success ends the search, so a shot affects one target even if three lie within
        // its radius. When Damage reports a miss, the next collider gets its turn.
        if (isDamaging ? Damage(shot, target, equipment, collider) : Heal(shot, target, collider)) {
            return true;
        }
    }
    return false;
}

// False means that the target could not be touched and the shot may still strike another. True
// means that the shot is spent, also when the target is immune or its resistance swallowed the
// whole loss.
bool BulletHitSystem::Damage(const Ref<GameEntity>& shot, const Ref<GameEntity>& target,
                             const Ref<EquipmentData>& equipment, const Handle<Collider>& collider) {
    const WeaponBulletComponent bullet = shot->weaponBullet();
    const WeaponData& weapon = *bullet.weaponData;
    const Ref<GameEntity>& shooter = bullet.shooter;
    const Vector3 at = PositionOf(collider);
    if (!target->isActiveCollider()) {
        factoryGUI->DisplayBattleFigure(ScriptLocalization::General::Miss(), *target, at + Left,
                                        Constants::DB_KEY_MISS_FLOATING_TEXT_VFX);
        return false;
    }
    // A direct hit draws an AI ship into the fight, even if it turns out to do no damage.
    // Lingering area effects do not provoke it or replace its last hitter.
    if (!shooter || !shooter->isPersistentAreaOfEffect()) {
        if (AIShipComponent* mind = GameUtils::GetAiShipComponent(target)) {
            mind->lastHitter = shooter;
            if (mind->currentState != AIShipState::FIGHT) {
                mind->ChangeState(AIShipState::FIGHT);
            }
        }
    }
    const float crit = Random::NextDouble() < weapon.criticalChance ? bullet.baseDamage : 0;
    const EquipmentSpecialtyType specialty = equipment ? equipment->specialty : EquipmentSpecialtyType::Pierce;
    const float resistance = ResistanceSum(*target, specialty, *runtimeShipDataService->GetRuntimeShipData());
    // Resistance grows with the reload time while the critical bonus shrinks with it. For a base
    // of 50, a resistance of 10 and a reload time of 2, a normal hit does 50 - 20 = 30 and a
    // critical one 50 - 20 + 25 = 55. A resistance of 30 would give -10 on a normal hit, which is
    // raised to 0.
    const float damage =
        Numbers::Round(std::max(0.0f, bullet.baseDamage - resistance * weapon.reloadTime + crit / weapon.reloadTime));
    // While a tutorial is active, a hit that would sink the target is treated as survived, so its
    // figures and resistance effects are still shown.
    const bool survives = target->zoneObjectStats().Hp - damage > 0 || tutorialService->IsTutorialActive();
    if (survives && target->hasShipEquipment()) {
        ShowResistanceEffects(target, specialty, shot->position(), *entityFactory, *dataProvider);
    }
    PlayEffect(shot, true, weapon.spawnVFXOnHitEntity ? at : bullet.targetPos);
    // Immunity is tested after the hit effect and the AI's reaction, so both happen anyway, but
    // nothing is reflected and no Hp is lost.
    if (!target->isDamageable()) {
        factoryGUI->DisplayBattleFigure(ScriptLocalization::General::Immune(), *target, at + Left,
                                        Constants::DB_KEY_IMMUNE_FLOATING_TEXT_VFX);
        return true;
    }
    if (damage > 0 && survives) {
        // The loss stands nearest the ship, and the word for a critical hit over it.
        if (const std::string figure = LossText(damage); !figure.empty()) {
            factoryGUI->DisplayBattleFigure(figure, *target, at, GameUtils::GetFloatingTextTemplateId(equipment));
        }
        if (crit > 0) {
            factoryGUI->DisplayBattleFigure(ScriptLocalization::General::Crit(), *target, at + Right,
                                            Constants::DB_KEY_CRIT_HIT_FLOATING_TEXT_VFX);
        }
        Flash(*target);
    }
    // Reflect goes first: it lowers the player ship's CurrentHp, and the life steal within
    // ReduceHp starts from that value. In the other order the steal would be worked out from the
    // Hp before the reflected loss.
    Reflect(shot, target, damage);
    ReduceHp(shot, target, equipment, damage, resistance * weapon.reloadTime);
    return true;
}

void BulletHitSystem::Reflect(const Ref<GameEntity>& shot, const Ref<GameEntity>& target, float damage) {
    const Ref<GameEntity> shooter = shot->weaponBullet().shooter;
    if (!shooter || !shooter->hasZoneObjectStats() || !shooter->isDamageable()) {
        return;
    }
    // The share is taken from the computed damage, not from what the target had left. With a share
    // of 0.1, a hit of 30 returns 3 even to the shooter of a target that had 5 Hp.
    const float reflect = ReflectShare(*target) * damage;
    if (reflect > 0) {
        ZoneObjectStatsComponent& stats = shooter->zoneObjectStats();
        // The shooter can drop to 0 here but not below. The new value is then copied to the ship
        // or opponent data, so that the two records of its Hp agree.
        stats.Hp = std::max(0.0f, WholeHp(stats.Hp) - reflect);
        if (shooter->isPlayer()) {
            runtimeShipDataService->GetRuntimeShipData()->CurrentHp = stats.Hp;
            SendHpChanged(true, reflect, stats.Hp);
        } else if (shooter->hasOpponent()) {
            shooter->opponent().currentHp = stats.Hp;
            SendHpChanged(false, reflect, shooter->opponent().currentHp);
        }
        if (const std::string figure = LossText(reflect); shooter->hasView() && !figure.empty()) {
            factoryGUI->DisplayBattleFigure(figure, *shooter, shooter->position() + Left,
                                            Constants::DB_KEY_REFLECT_FLOATING_TEXT_VFX);
        }
    }
    HullDamage::TallyReflect(shooter, target, reflect);
}

// Three kinds of target part ways here. The player's ship is left to HullDamage, an opponent
// reports PvP tasks whoever fired, and for other targets tasks, tally and life steal follow only
// if the player or a lingering area effect did the damage.
void BulletHitSystem::ReduceHp(const Ref<GameEntity>& shot, const Ref<GameEntity>& target,
                               const Ref<EquipmentData>& equipment, float damage, float resisted) {
    const Ref<GameEntity> shooter = shot->weaponBullet().shooter;
    const EquipmentSpecialtyType specialty = equipment ? equipment->specialty : EquipmentSpecialtyType::Pierce;
    if (target->isPlayer()) {
        // The opponent's life steal below works with the figure returned here, not with the one
        // Damage computed.
        damage = HullDamage::HitPlayerShip(*target, shooter, specialty, damage, resisted, *tutorialService,
                                           *runtimeShipDataService, *runtimePlayerDataService);
        if (shooter && shooter->hasOpponent() && shooter->hasZoneObjectStats()) {
            HullDamage::StealLifeForOpponent(*shooter, damage, *entityFactory, *factoryGUI);
        }
        return;
    }

    ZoneObjectStatsComponent& stats = target->zoneObjectStats();
    const float oldHp = WholeHp(stats.Hp);
    const float left = oldHp - damage;

    const int whole = Numbers::RoundToInt(damage);
    if (target->hasOpponent()) {
        TaskEvents::Dispatch(TaskType::DoPvpDamage, whole);
        TaskEvents::Dispatch(TaskFor(SpecialtyTask::DoPvpDamage, specialty), whole);
        stats.Hp = std::max(0.0f, left);
        target->opponent().currentHp = stats.Hp;
        SendHpChanged(false, damage, target->opponent().currentHp);
        Tally().DamageDealt += damage;
        return;
    }

    stats.Hp = std::max(0.0f, left);
    // The Hp is already lowered at this point, so ships hit by other shooters still lose it, but
    // without a report or a share in the player's tally.
    if (!shooter || !(shooter->isPlayer() || shooter->isPersistentAreaOfEffect())) {
        return;
    }
    TaskEvents::Dispatch(TaskFor(SpecialtyTask::DoDamage, specialty), whole);
    StealLifeForPlayer(shooter, damage);
    // A hit that leaves less than 1 Hp reports what the target had, not the size of the blow. From
    // 12 Hp a hit of 30 leaves -18, so 12 is reported with a new total of 0, while the tally still
    // counts 30.
    SendHpChanged(false, left < 1 ? oldHp : damage, stats.Hp);
    Tally().DamageDealt += damage;
}

void BulletHitSystem::StealLifeForPlayer(const Ref<GameEntity>& shooter, float damage) {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    if (!CombatFigures::StealsLife(*ship)) {
        return;
    }
    // What a lingering area effect steals goes to the player's ship, and only from the player's own effects.
    const Ref<GameEntity> healed = shooter->isPlayer() ? shooter : sceneSystem->GetPlayerShip();
    // An area effect that shares no group with the player's ship gives it nothing. The player's
    // own shots skip the group test, since there the shooter is the ship to be healed.
    if (!healed || !healed->hasZoneObjectStats() || (!shooter->isPlayer() && !SharesGroup(*shooter, *healed))) {
        return;
    }
    ZoneObjectStatsComponent& stats = healed->zoneObjectStats();
    const float hp =
        CombatFigures::HpAfterLifeSteal(*ship, ship->CurrentHp, runtimeShipDataService->GetShipMaxBoostedHp(), damage);
    const float gain = hp - stats.Hp;
    // Only the text is cut to whole numbers. A gain of 2.7 shows +2 and one of 0.8 shows nothing,
    // yet the full gain goes into the Hp below. Area effects heal without text or effect.
    const float whole = std::trunc(gain);
    if (whole > 0 && shooter->isPlayer() && healed->hasView()) {
        entityFactory->CreateVFX(Constants::DB_KEY_HEALING_VFX, healed->position());
        factoryGUI->DisplayBattleFigure("+" + FormatNumber(whole, "F0"), *healed, healed->position(),
                                        Constants::DB_KEY_FLOATING_TEXT_HEAL_FX);
    }
    stats.Hp = hp;
    ship->CurrentHp = stats.Hp;
    SendHpChanged(true, gain, ship->CurrentHp);
}

// Base damage is zero or negative here, so subtracting it raises the Hp. It returns true even for
// a target at full Hp, so the shot is spent on the first friend it finds.
bool BulletHitSystem::Heal(const Ref<GameEntity>& shot, const Ref<GameEntity>& target,
                           const Handle<Collider>& collider) {
    const WeaponBulletComponent bullet = shot->weaponBullet();
    const float heal = bullet.baseDamage;
    const Vector3 at = PositionOf(collider);
    PlayEffect(shot, true, bullet.weaponData->spawnVFXOnHitEntity ? at : bullet.targetPos);
    ZoneObjectStatsComponent& stats = target->zoneObjectStats();
    // The text depends on the Hp before the heal, so it must be built before stats.Hp changes; a
    // ship already at its maximum shows none.
    if (const std::string figure = GainText(-heal); heal < 0 && stats.Hp < stats.MaxHp && !figure.empty()) {
        const bool isFriend =
            std::ranges::find(stats.GroupId, Constants::ZONE_OBJECT_STAT_GROUP_ID_PLAYER) != stats.GroupId.end();
        factoryGUI->DisplayBattleFigure(
            figure, *target, at,
            isFriend ? Constants::DB_KEY_FLOATING_TEXT_HEAL_FX : Constants::DB_KEY_FLOATING_TEXT_HEAL_ENEMY_FX);
    }
    // A heal reports no change: whoever listens counts reported changes as damage, and the new total says it all.
    const float raised = WholeHp(stats.Hp) - heal;
    // The ceiling depends on the target: boosted maximum for the player and for an opponent, plain
    // MaxHp for the rest. With WholeHp at 90, a heal of -20 gives 110, which a ceiling of 100 cuts
    // to 100.
    if (target->isPlayer()) {
        stats.Hp = std::min(raised, runtimeShipDataService->GetShipMaxBoostedHp());
        runtimeShipDataService->GetRuntimeShipData()->CurrentHp = stats.Hp;
        SendHpChanged(true, 0, stats.Hp);
    } else if (target->hasOpponent()) {
        stats.Hp = std::min(raised, target->opponent().GetShipMaxBoostedHp());
        target->opponent().currentHp = stats.Hp;
        SendHpChanged(false, 0, target->opponent().currentHp);
    } else {
        stats.Hp = std::min(raised, stats.MaxHp);
        SendHpChanged(false, 0, stats.Hp);
    }
    return true;
}

// Reads the weapon through the shot, so it has to run before Remove. If scaling is switched on for
// this kind of effect, the node renderRoot takes the damage range as its scale: a range of 4 gives
// scale 4.
void BulletHitSystem::PlayEffect(const Ref<GameEntity>& shot, bool isHit, Vector3 position) {
    const WeaponData& weapon = *shot->weaponBullet().weaponData;
    const std::string& id = isHit ? weapon.bulletHitVFX : weapon.bulletMissVFX;
    const Ref<GameEntity> effect = entityFactory->CreateVFX(id, position);
    if (!effect || !(isHit ? weapon.scaleBulletHitVFX : weapon.scaleBulletMissVFX) || !effect->hasView()) {
        return;
    }
    if (const Handle<Node> root = effect->viewObject()->Find("renderRoot")) {
        root->SetLocalScale(Vector3::One * weapon.aoeDamageRange);
    }
}

void BulletHitSystem::Remove(const Ref<GameEntity>& shot) {
    // Copied, because the destroy command may take the component off the shot, and the marker is
    // still needed after it.
    const WeaponBulletComponent bullet = shot->weaponBullet();
    if (!bullet.weaponData->onBulletDestroyCommand.empty()) {
        const auto spawned = [this, shot](const CommandCallback& result) {
            if (result.spawned) {
                OnDestroyCommandSpawned(shot, result.spawned);
            }
        };
        // Runs before the shot is destroyed, as it needs the shot's position and the shot itself.
        // The callback holds its own reference, so the shot object outlives a command that answers
        // later.
        commandSystem->Execute(spawned, bullet.weaponData->onBulletDestroyCommand, shot->position(), shot);
    }
    // The marker goes together with its shot instead of waiting out its lifetime. The checks on
    // isEnabled here and below keep an entity that is already gone from being destroyed twice.
    if (bullet.aoeIndicator && bullet.aoeIndicator->isEnabled()) {
        bullet.aoeIndicator->Destroy();
    }
    if (shot->isEnabled()) {
        shot->Destroy();
    }
}

// Puts what the command spawned at height 0 and, if the player or an opponent fired the shot,
// hands on the shooter's groups and the shot's level. Spawns from other shooters keep the groups
// and levels they were created with.
void BulletHitSystem::OnDestroyCommandSpawned(const Ref<GameEntity>& shot, const Ref<GameEntity>& spawned) {
    if (shot->hasView()) {
        shot->SetYPosition(0);
    }
    if (spawned->hasView()) {
        spawned->SetYPosition(0);
    }
    if (!spawned->hasShipEquipment()) {
        return;
    }
    ShipEquipmentComponent& equipment = spawned->shipEquipment();
    if (spawned->isPersistentAreaOfEffect() && !equipment.Weapons.empty() && spawned->hasView()) {
        // Multiplies the present scale by the range of the first weapon, so a scale of 1 and a
        // range of 5 give 5.
        spawned->SetLocalScale(spawned->localScale() * equipment.Weapons.front()->WeaponData->aoeDamageRange);
    }
    // The shot's component may be gone by now: the command ran while the shot was still whole.
    const Ref<GameEntity> shooter =
        spawned->hasShipEquipment() && shot->hasWeaponBullet() ? shot->weaponBullet().shooter : nullptr;
    if (!shooter || !(shooter->isPlayer() || shooter->hasOpponent())) {
        return;
    }
    if (spawned->hasZoneObjectStats() && shooter->hasZoneObjectStats()) {
        // With the shooter's groups, hits by the spawned entity spare the shooter's side.
        // StealLifeForPlayer relies on the same groups to recognise the player's own area effects.
        spawned->zoneObjectStats().GroupId = shooter->zoneObjectStats().GroupId;
    }
    const float level = shot->weaponBullet().level;
    for (const Ref<Armor>& armor : equipment.Armors) {
        const ArmorData& data = *armor->ArmorData;
        // The level is that of the shot, and the base figures are worked out anew from it. A
        // multiplier of 1 leaves them without any difficulty scaling.
        armor->Level = level;
        armor->ArmorDifficultyMultiplier = 1;
        armor->BaseResistance = data.ResistanceAt(level);
        armor->BaseDamage = data.RamDamageAt(level);
    }
    // Both lists are walked so that the weapon in use matches the stock. A weapon found in both is
    // simply given the same values twice.
    for (const auto* list : {&equipment.Weapons, &equipment.ActiveWeapon}) {
        for (const Ref<Weapon>& weapon : *list) {
            weapon->Level = level;
            weapon->DifficultyMultiplier = 1;
            weapon->BaseDamage = weapon->WeaponData->DamageAt(level);
        }
    }
}

}  // namespace brinehold

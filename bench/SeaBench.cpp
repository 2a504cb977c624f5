#include <array>
#include <chrono>

#include <benchmark/benchmark.h>

#include "sea/ai/AIShipFighterThinker.h"
#include "sea/combat/AoeIndicatorSystem.h"
#include "sea/combat/BulletHitSystem.h"
#include "sea/combat/BulletMoveSystem.h"
#include "sea/combat/RammingDamageSystem.h"
#include "sea/combat/StatsSwitcherSystem.h"
#include "sea/combat/WeaponShooterSystem.h"
#include "sea/destruction/ObjectHPDestructionSystem.h"
#include "sea/steering/ZoneObjectMoverSystem.h"
#include "support/sea/SeaCombatTest.h"

namespace brinehold {
namespace {

/// Shots per ship: 60 ships and 300 shots is a busy battle.
constexpr int ShotsPerShip = 5;

/// Two fleets of armed raiders in a grid, close enough to fight, and shots in the air that take their time.
class BusyBattle : public SeaCombatTest {
public:
    explicit BusyBattle(int ships) {
        const int columns = 10;
        for (int index = 0; index < ships; ++index) {
            const Vector3 where{static_cast<float>(index % columns) * 6, 0, static_cast<float>(index / columns) * 6};
            const Ref<GameEntity> raider = Ship("raider", where);
            raider->zoneObjectStats().GroupId = {index % 2 == 0 ? "pirates" : "navy"};
            // Immortal, so that the battle stays the same size.
            raider->zoneObjectStats().Hp = raider->zoneObjectStats().MaxHp = 1e9f;
            // Shots that crawl high above the water, so that they neither land nor hit.
            for (int shot = 0; shot < ShotsPerShip; ++shot) {
                const Vector3 from = where + Vector3{0, 3, 0.5f * static_cast<float>(shot)};
                factory.CreateBullet(from, raider, from + Vector3{1, 0, 0}, data.GetWeaponData("crawler"), 0, 1,
                                     nullptr, "", false);
            }
        }
        for (ISystem* system : Systems()) {
            if (auto* phase = dynamic_cast<IInitializeSystem*>(system)) {
                phase->Initialize();
            }
        }
    }

    /// The combat systems of a battle, in the order of a frame, without drawing. Each one's time is added up.
    void Frame() {
        std::size_t index = 0;
        for (ISystem* system : Systems()) {
            const auto start = std::chrono::steady_clock::now();
            dynamic_cast<IExecuteSystem*>(system)->Execute();
            spent.at(index++) += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        }
    }

    /// Milliseconds by system, in the order of `Names`.
    std::array<std::chrono::duration<double, std::milli>, 9> spent{};
    static constexpr std::array<const char*, 9> Names{"stats",     "thinkers", "mover", "ramming", "weapons",
                                                      "shotMoves", "markers",  "hits",  "sinking"};

    void HoldFire() {
        for (const Ref<GameEntity>& raider :
             Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::AIFighter))) {
            for (const Ref<Weapon>& weapon : raider->shipEquipment().Weapons) {
                weapon->CurrentAoeIndicatorTime = 1e9f;
            }
        }
    }

    int Count(const Matcher& matcher) {
        return static_cast<int>(Contexts::sharedInstance().game.GetEntities(matcher).size());
    }

private:
    void TestBody() override {}

    std::vector<ISystem*> Systems() {
        return {&Get<StatsSwitcherSystem>(), &Get<AIShipFighterThinker>(), &Get<ZoneObjectMoverSystem>(),
                &Get<RammingDamageSystem>(), &Get<WeaponShooterSystem>(),  &Get<BulletMoveSystem>(),
                &Get<AoeIndicatorSystem>(),  &Get<BulletHitSystem>(),      &Get<ObjectHPDestructionSystem>()};
    }
};

void Report(benchmark::State& state, BusyBattle& battle) {
    for (std::size_t index = 0; index < BusyBattle::Names.size(); ++index) {
        state.counters[BusyBattle::Names.at(index)] =
            battle.spent.at(index).count() / static_cast<double>(state.iterations());
    }
    state.counters["ships"] = battle.Count(GameMatcher::AllOf(GameMatcher::AIFighter));
    state.counters["shots"] = battle.Count(GameMatcher::AllOf(GameMatcher::WeaponBullet));
}

/// Guns fire, shots land and new ones are made.
void BattleFrame(benchmark::State& state) {
    BusyBattle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        battle.Frame();
    }
    Report(state, battle);
}

/// The same with every gun cooling down, so that no entity is made or destroyed.
void BattleFrameWithoutNewShots(benchmark::State& state) {
    BusyBattle battle(static_cast<int>(state.range(0)));
    battle.HoldFire();
    for (auto _ : state) {
        battle.Frame();
    }
    Report(state, battle);
}

BENCHMARK(BattleFrameWithoutNewShots)->Arg(60)->Arg(120)->Arg(240)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Arg(60)->Arg(120)->Arg(240)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold

#include <algorithm>

#include <fmt/format.h>

#include "Benches.h"
#include "Figures.h"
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
constexpr int Battle = 60;
constexpr double FrameBudgetMs = 33;

/// Two fleets of immortal raiders in a grid, close enough to fight, with shots in the air that take their time.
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

    /// The combat systems of a battle, in the order of a frame, without drawing. Guns fire, shots land and new ones
    /// are made. Each system's time is added up.
    void Frame() {
        std::size_t index = 0;
        for (ISystem* system : Systems()) {
            const auto start = std::chrono::steady_clock::now();
            dynamic_cast<IExecuteSystem*>(system)->Execute();
            spent.at(index++) += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        }
        ++frames;
    }

    /// Where the time went, for the one who mends a miss.
    std::string Breakdown() const {
        std::string text;
        for (std::size_t index = 0; index < Names.size(); ++index) {
            text += fmt::format(" {} {:.3f}", Names.at(index), spent.at(index).count() / frames);
        }
        return text;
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

    static constexpr std::array<const char*, 9> Names{"stats",     "thinkers", "mover", "ramming", "weapons",
                                                      "shotMoves", "markers",  "hits",  "sinking"};
    std::array<std::chrono::duration<double, std::milli>, 9> spent{};
    int frames = 0;
};

double MeanFrameMs(int ships) {
    BusyBattle battle(ships);
    for (int warmUp = 0; warmUp < 20; ++warmUp) {
        battle.Frame();
    }
    std::vector<double> samples;
    for (int index = 0; index < 200; ++index) {
        samples.push_back(TimeMs([&] { battle.Frame(); }));
    }
    Tell(fmt::format("battle: {} ships and {} shots, {:.3f} ms a frame:{}", ships,
                     battle.Count(GameMatcher::AllOf(GameMatcher::WeaponBullet)), Mean(samples), battle.Breakdown()));
    return Mean(samples);
}

}  // namespace

void BenchSea(Figures& figures) {
    // Two battles of each size in turns, each counted by its quieter pass, since a busy machine only ever adds time.
    double battle = MeanFrameMs(Battle);
    double fourTimes = MeanFrameMs(4 * Battle);
    battle = std::min(battle, MeanFrameMs(Battle));
    fourTimes = std::min(fourTimes, MeanFrameMs(4 * Battle));
    figures.Limit("battle_logic_share", battle / FrameBudgetMs, 0.10);
    figures.Limit("battle_growth_4x_ships", fourTimes / battle, 6);
}

}  // namespace brinehold

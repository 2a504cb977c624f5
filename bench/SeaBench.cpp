#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Benches.h"
#include "Figures.h"
#include "platform/core/Random.h"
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
constexpr int Frames = 200;
/// Passes over each size of battle, which a busy machine disturbs at different frames.
constexpr int Passes = 8;

/// Two fleets of immortal raiders in a grid, close enough to fight, with shots in the air that take their time.
class BusyBattle : public SeaCombatTest {
public:
    explicit BusyBattle(int ships) {
        // The same luck in every pass, so that a frame of one pass does the work of the same frame of another.
        Random::Seed(1);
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

/// The milliseconds of each frame of one pass over a new battle, after its warm-up.
std::vector<double> FrameTimes(int ships) {
    BusyBattle battle(ships);
    for (int warmUp = 0; warmUp < 20; ++warmUp) {
        battle.Frame();
    }
    std::vector<double> samples;
    for (int index = 0; index < Frames; ++index) {
        samples.push_back(TimeMs([&] { battle.Frame(); }));
    }
    Tell(fmt::format("battle: {} ships and {} shots, {:.3f} ms a frame:{}", ships,
                     battle.Count(GameMatcher::AllOf(GameMatcher::WeaponBullet)), Mean(samples), battle.Breakdown()));
    return samples;
}

/// The mean over the frames of each frame's quickest pass. A busy machine only ever adds time, and mostly to a frame
/// here and there, which another pass then gets through undisturbed; the mean keeps the work that only some frames do.
double QuietMeanMs(const std::vector<std::vector<double>>& passes) {
    std::vector<double> quickest = passes.front();
    for (const std::vector<double>& pass : passes) {
        for (std::size_t frame = 0; frame < quickest.size(); ++frame) {
            quickest.at(frame) = std::min(quickest.at(frame), pass.at(frame));
        }
    }
    return Mean(quickest);
}

}  // namespace

void BenchSea(Figures& figures) {
    std::vector<std::vector<double>> battle;
    std::vector<std::vector<double>> fourTimes;
    for (int pass = 0; pass < Passes; ++pass) {
        // The sizes take turns at going first, so that neither always meets the machine as the other left it.
        if (pass % 2 == 0) {
            battle.push_back(FrameTimes(Battle));
            fourTimes.push_back(FrameTimes(4 * Battle));
        } else {
            fourTimes.push_back(FrameTimes(4 * Battle));
            battle.push_back(FrameTimes(Battle));
        }
    }
    const double small = QuietMeanMs(battle);
    const double large = QuietMeanMs(fourTimes);
    Tell(fmt::format(
        "battle: {:.3f} ms a frame with {} ships, {:.3f} ms with {}, each frame at its quickest of {} passes", small,
        Battle, large, 4 * Battle, Passes));
    figures.Limit("battle_logic_share", small / FrameBudgetMs, 0.10);
    figures.Limit("battle_growth_4x_ships", large / small, 6);
}

}  // namespace brinehold

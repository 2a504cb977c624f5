/*
 * Checks how the whole game is wired together: which systems each set holds, in what order, and
 * which objects the container hands out. Sets are fetched by their string id, and members are
 * compared by address with the container's own instances, so a test can tell a shared system from
 * a separate copy. The expected counts and places are fixed numbers that have to change along with
 * the sets.
 */
#include <set>
#include <utility>
#include <vector>

#include "accounts/social/FacebookConnectionService.h"
#include "accounts/social/ISocialConnection.h"
#include "app/base/Installers.h"
#include "app/base/gestures/LevelGestureService.h"
#include "app/base/gestures/ZoneGestureService.h"
#include "app/composition/sets/SystemSets.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameLogic.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/ICacheHandler.h"
#include "island/crew/states/CrewHired.h"
#include "island/merging/GridHighlightSystem.h"
#include "island/merging/MergeThreeHighlightSystem.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injected.h"
#include "sea/combat/BulletHitSystem.h"
#include "sea/presentation/ZoneObjectStateVFXSystem.h"
#include "sea/steering/PlayerShipControlSystem.h"
#include "support/GameTest.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

namespace {

class CompositionTest : public GameTest {
protected:
    // The Injected handle is a temporary, so the returned reference stays valid only because the
    // set lives on elsewhere.
    static const std::vector<Ref<ISystem>>& Members(const char* id) { return Injected<Systems>(id)->Members(); }
};

TEST_F(CompositionTest, EverySetIsFilledOnceAndEndsWithItsGestureService) {
    // The open sea's count takes in the clearing that its fog leaves round the player's ship.
    const std::pair<const char*, std::size_t> seaSets[] = {{"zone_systems", 31},
                                                           {"skirmish_system", 23},
                                                           {"pvp_system", 20},
                                                           {"fleet_invasion_system", 23},
                                                           {"fort_arena_systems", 21}};
    for (const auto& [id, size] : seaSets) {
        // A set that was filled twice would fail on its size. The check must be an ASSERT, as the
        // next line calls back(), which is undefined on an empty vector.
        ASSERT_EQ(Members(id).size(), size) << id;
        EXPECT_EQ(Members(id).back().Get(), &Get<ZoneGestureService>()) << id;
    }
    EXPECT_EQ(Members("global_systems").size(), 46u);
    ASSERT_EQ(Members("level_systems").size(), 15u);
    EXPECT_EQ(Members("level_systems").back().Get(), &Get<LevelGestureService>());
}

TEST_F(CompositionTest, TheSeaSetsShareTheSteeringAndEachHasItsOwnSmoke) {
    // Where each set steers (0-based). Ramming, firing and the flight of shots come between it and the hits.
    const std::pair<const char*, std::size_t> steering[] = {{"zone_systems", 14},
                                                            {"skirmish_system", 12},
                                                            {"pvp_system", 10},
                                                            {"fleet_invasion_system", 12},
                                                            {"fort_arena_systems", 10}};
    std::set<ISystem*> smoke;
    for (const auto& [id, place] : steering) {
        EXPECT_EQ(Members(id).at(place).Get(), &Get<PlayerShipControlSystem>()) << id;
        // The hits come five places after the steering in all five sets, for example at 14 + 5 =
        // 19 in "zone_systems". A system added between the two moves this distance, and one added
        // before the steering moves the places in the table.
        EXPECT_EQ(Members(id).at(place + 5).Get(), &Get<BulletHitSystem>()) << id;
        for (const Ref<ISystem>& member : Members(id)) {
            // The std::set keeps each address once, so a smoke system shared by two of the sets
            // would leave fewer than five.
            if (dynamic_cast<ZoneObjectStateVFXSystem*>(member.Get())) {
                smoke.insert(member.Get());
            }
        }
    }
    EXPECT_EQ(smoke.size(), 5u);
}

TEST_F(CompositionTest, TheMergeModeChoosesTheHighlight) {
    Systems pairs;
    Systems threes;
    // Fills fresh sets directly, so that both modes can be compared in one test whatever mode the
    // container's own level set was built with.
    SetupLevelSystems(pairs, /*mergeThreeEnabled=*/false);
    SetupLevelSystems(threes, /*mergeThreeEnabled=*/true);

    EXPECT_EQ(pairs.Members().back().Get(), &Get<GridHighlightSystem>());
    EXPECT_EQ(threes.Members().back().Get(), &Get<MergeThreeHighlightSystem>());
}

TEST_F(CompositionTest, AReloadSeedsTheBindingsAgain) {
    DataBindingService& bindings = Get<DataBindingService>();
    bindings.AddData<std::string>("game.ui.respawn.cost", "12", false);

    player.Reload();

    // The empty text shows two things: the old "12" is gone, and the key exists again, since the
    // value is read without adding it. The reference taken before the reload is used here, so the
    // service object itself has to outlive the reload.
    EXPECT_EQ(bindings.GetData<std::string>("game.ui.respawn.cost")->Value(), "");
}

TEST_F(CompositionTest, InterfacesLeadToTheSharedObjects) {
    // Two interfaces of one object can have different addresses, so the pointer is cast across to
    // IGameServices before the comparison.
    EXPECT_EQ(dynamic_cast<IGameServices*>(&Get<IGameDataProvider>()), &Get<IGameServices>());
    // Asking for this interface directly must fail, unlike the two above.
    EXPECT_THROW(Get<IGameLogic>(), ResolutionError);
    EXPECT_EQ(GameSystemInstaller::ResolveAll<ICacheHandler>().size(), 9u);
    EXPECT_EQ(&Get<ISocialConnection>(), static_cast<ISocialConnection*>(&Get<FacebookConnectionService>()));
    // CrewHired is made anew for each request. Both results live until the comparison ends, so the
    // second cannot reuse the address of the first.
    EXPECT_NE(GameSystemInstaller::Resolve<CrewHired>(), GameSystemInstaller::Resolve<CrewHired>());
}

}  // namespace

}  // namespace brinehold

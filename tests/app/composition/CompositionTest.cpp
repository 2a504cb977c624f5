#include <utility>
#include <vector>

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
#include "support/GameTest.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

namespace {

class CompositionTest : public GameTest {
protected:
    static const std::vector<Ref<ISystem>>& Members(const char* id) { return Injected<Systems>(id)->Members(); }
};

TEST_F(CompositionTest, EverySetIsFilledOnceAndEndsWithItsGestureService) {
    const std::pair<const char*, std::size_t> seaSets[] = {{"zone_systems", 30},
                                                           {"skirmish_system", 23},
                                                           {"pvp_system", 20},
                                                           {"fleet_invasion_system", 23},
                                                           {"fort_arena_systems", 21}};
    for (const auto& [id, size] : seaSets) {
        ASSERT_EQ(Members(id).size(), size) << id;
        EXPECT_EQ(Members(id).back().Get(), &Get<ZoneGestureService>()) << id;
    }
    EXPECT_EQ(Members("global_systems").size(), 46u);
    ASSERT_EQ(Members("level_systems").size(), 15u);
    EXPECT_EQ(Members("level_systems").back().Get(), &Get<LevelGestureService>());
}

TEST_F(CompositionTest, TheMergeModeChoosesTheHighlight) {
    Systems pairs;
    Systems threes;
    SetupLevelSystems(pairs, /*mergeThreeEnabled=*/false);
    SetupLevelSystems(threes, /*mergeThreeEnabled=*/true);

    EXPECT_EQ(pairs.Members().back().Get(), &Get<GridHighlightSystem>());
    EXPECT_EQ(threes.Members().back().Get(), &Get<MergeThreeHighlightSystem>());
}

TEST_F(CompositionTest, AReloadSeedsTheBindingsAgain) {
    DataBindingService& bindings = Get<DataBindingService>();
    bindings.AddData<std::string>("game.ui.respawn.cost", "12", false);

    player.Reload();

    EXPECT_EQ(bindings.GetData<std::string>("game.ui.respawn.cost")->Value(), "");
}

TEST_F(CompositionTest, InterfacesLeadToTheSharedObjects) {
    EXPECT_EQ(dynamic_cast<IGameServices*>(&Get<IGameDataProvider>()), &Get<IGameServices>());
    EXPECT_THROW(Get<IGameLogic>(), ResolutionError);
    EXPECT_EQ(GameSystemInstaller::ResolveAll<ICacheHandler>().size(), 9u);
    EXPECT_NE(GameSystemInstaller::Resolve<CrewHired>(), GameSystemInstaller::Resolve<CrewHired>());
}

}  // namespace

}  // namespace brinehold

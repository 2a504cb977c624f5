#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/EntityFactory.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/fsm/FSMSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/crew/CrewMemberHUD.h"
#include "platform/core/Ray.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widgets.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class CrewHudTest : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }

    RuntimeCurrencyData& Purse() { return *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
};

TEST_F(CrewHudTest, APirateWhoHasJoinedIsNotChargedAgain) {
    const auto pirate = AddWorker("crew_member_gunner_2");
    pirate->crewMember().data->hiringCost = 40;
    Purse().softCurrency = 100;
    Get<HUD_Service>().AssignHUD("crew_member_hud", pirate);
    const auto hud = Get<HUD_Service>().GetHUD(pirate)->GetNode().GetScript<CrewMemberHUD>();
    hud->HireEntity();
    EXPECT_EQ(Purse().softCurrency, 100);
    EXPECT_TRUE(pirate->isEnabled());
}

TEST_F(CrewHudTest, ThePiratesBadgeFollowsWhatTheyDo) {
    const auto pirate = AddWorker("crew_member_gunner_2");
    Get<HUD_Service>().AssignHUD("crew_member_hud", pirate);
    const auto hud = Get<HUD_Service>().GetHUD(pirate)->GetNode().GetScript<CrewMemberHUD>();
    player.Step(2);
    EXPECT_EQ(hud->CurrentStateId(), static_cast<int>(StateOf(pirate)));
}

TEST_F(CrewHudTest, TheTrainingHallOpensTheFusion) {
    const auto hall = Put("crew_fusion_building_0", 1, 1);
    Tap(hall);
    player.WaitUntil("the fusion opens", [&] { return Get<GUIService>().IsPanelOpen("crew_fusion_panel"); });
}

TEST_F(CrewHudTest, ATapOnAPirateForHireOpensTheirCardAndOnOneWhoJoinedShowsTheirBadgeSelected) {
    // Just made, so that the pirate walks off at once, as a new one at the tavern does.
    const auto recruit = Get<EntityFactory>().CreateCrewMember("crew_member_gunner_2", 7);
    recruit->SetPosition(Cell(2, 2)->position());
    // A part of a star counts as a whole one on the card.
    Get<DataProviderSystem>().GetCrewMemberData("crew_member_gunner_2")->starLevel = 2.5f;
    Tap(recruit);
    EXPECT_EQ(StateOf(recruit), CrewState::SelectedNotHired);
    EXPECT_EQ(HudOf(recruit), "crew_hud");
    int stars = 0;
    for (const Node* node : Get<HUD_Service>().GetHUD(recruit)->GetNode().Descendants()) {
        stars += node->name == "starSceneObjects" && node->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(stars, 3);

    // One who has joined cannot be touched, but a lesson may select them.
    const auto hand = AddWorker("crew_member_carpenter_2");
    player.Wait(1);
    Get<ObjectSelectorHUDSystem>().ShowSelectedHUDForEntity(hand);
    Get<FSMSystem>().SendEvent(hand, "select", Get<CrewFSMProvider>());
    EXPECT_EQ(StateOf(hand), CrewState::SelectedHired);
    ASSERT_EQ(HudOf(hand), "crew_member_hud") << "the card for hire has nothing to show for one who joined";
    player.Step();
    const Node& badge = Get<HUD_Service>().GetHUD(hand)->GetNode();
    EXPECT_TRUE(badge.FindDescendant("SelectedHired")->ActiveSelf());
    EXPECT_FALSE(badge.FindDescendant("IdleHired")->ActiveSelf());
}

// A pirate hired for gems was hired on the green of a button that spends gold: a price in gems wears the gems fill, on
// the card of one for hire and on the badge of one who walks the island alike.
TEST_F(CrewHudTest, APirateForHireIsPaidForOnTheFillOfHisCurrency) {
    const auto fill = [&](const Ref<GameEntity>& pirate, const char* button) {
        const Handle<Node> node = Get<HUD_Service>().GetHUD(pirate)->GetNode().FindDescendant(button);
        const Handle<Image> image = node ? node->GetScript<Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    };
    struct Case {
        const char* kind;
        int column;
        const char* fill;
    };
    for (const auto& [kind, column, sprite] :
         {Case{"crew_member_quartermaster_4", 4, "kit_button_gem"}, Case{"crew_member_gunner_2", 1, "kit_button_go"},
          Case{"crew_member_first_mate_5", 1, "kit_button_gem"}}) {
        SCOPED_TRACE(kind);
        const auto recruit = Get<EntityFactory>().CreateCrewMember(kind, 7);
        recruit->SetPosition(Cell(2, column)->position());
        Get<ObjectSelectorHUDSystem>().ShowSelectedHUDForEntity(recruit);
        Get<FSMSystem>().SendEvent(recruit, "select", Get<CrewFSMProvider>());
        player.Step();
        ASSERT_EQ(HudOf(recruit), "crew_hud");
        player.Step();
        EXPECT_EQ(fill(recruit, "hireButton"), sprite) << "on the card";
        const auto hand = AddWorker(kind);
        Get<HUD_Service>().AssignHUD("crew_member_hud", hand);
        player.Step();
        EXPECT_EQ(fill(hand, "HireButton"), sprite) << "on the badge";
        Get<ObjectSelectorHUDSystem>().ResetHUDForAllEntities(true);
        recruit->Destroy();
        player.Step();
    }
}

// At the tavern the names of those for hire lay over each other, and neither could be read.
TEST_F(CrewHudTest, TheNamesOfPiratesForHireNeverLieOverEachOther) {
    std::vector<Ref<GameEntity>> recruits;
    for (const char* id : {"crew_member_gunner_2", "crew_member_carpenter_2", "crew_member_gunner_2"}) {
        recruits.push_back(Get<EntityFactory>().CreateCrewMember(id, 7));
        recruits.back()->SetPosition(Cell(2, 2)->position());
    }
    // They stand together at first and then walk about, crossing each other's way.
    for (int frame = 0; frame < 240; frame += 4) {
        player.Step(4);
        std::vector<Rect> tags;
        for (const Ref<GameEntity>& recruit : recruits) {
            const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(recruit);
            ASSERT_TRUE(hud);
            if (hud->Container->ActiveInHierarchy()) {
                tags.push_back(Widgets::OutlineOf(*hud->Container).drawn);
            }
        }
        ASSERT_EQ(tags.size(), recruits.size()) << "each shows their name";
        for (std::size_t i = 0; i < tags.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                ASSERT_FALSE(tags.at(i).Overlaps(tags.at(j))) << "frame " << frame << ": " << i << " over " << j;
            }
        }
    }
}

// At the Salty Dog the pirates wander, and taps on their name plates did nothing: only a tap on a moving body opened
// a card. Two who stood on one spot hid one body behind the other, with the plates one above the other. Now each
// plate opens its own pirate's card.
TEST_F(CrewHudTest, ATapOnAPiratesPlateOpensThatPiratesCardEvenWhenTheyStandTogether) {
    std::vector<Ref<GameEntity>> recruits;
    for (const char* id : {"crew_member_gunner_2", "crew_member_carpenter_2"}) {
        recruits.push_back(Get<EntityFactory>().CreateCrewMember(id, 7));
        recruits.back()->SetPosition(Cell(2, 2)->position());
    }
    LookAt(Cell(2, 2));
    for (const Ref<GameEntity>& recruit : recruits) {
        player.Step(2);
        const Handle<HUD_Object> plate = Get<HUD_Service>().GetHUD(recruit);
        ASSERT_TRUE(plate);
        ASSERT_EQ(HudOf(recruit), "crew_member_hud");
        player.Tap(Handle<Node>(plate->GetNode().FindDescendant("IdleNotHired")->FindDescendant("names")));
        EXPECT_EQ(StateOf(recruit), CrewState::SelectedNotHired) << recruit->crewMember().name;
        EXPECT_EQ(HudOf(recruit), "crew_hud");
        // Bare ground puts the card away.
        Tap(Cell(1, 4));
        player.WaitUntil("the card put away", [&] { return StateOf(recruit) == CrewState::IdleNotHired; });
    }
}

// At the tavern the plate of one pirate for hire lay under the card of another, who stood close by.
TEST_F(CrewHudTest, NoPlateOfAPirateForHireLiesUnderTheCardOfAnother) {
    std::vector<Ref<GameEntity>> recruits;
    for (const auto& [id, row, column] :
         {std::tuple{"crew_member_gunner_2", 2, 2}, std::tuple{"crew_member_carpenter_2", 3, 2},
          std::tuple{"crew_member_gunner_2", 2, 3}}) {
        recruits.push_back(Get<EntityFactory>().CreateCrewMember(id, 7));
        recruits.back()->SetPosition(Cell(row, column)->position());
    }
    LookAt(Cell(2, 2));
    player.Step(2);
    int covered = 0;
    for (const Ref<GameEntity>& carded : recruits) {
        const Handle<HUD_Object> plate = Get<HUD_Service>().GetHUD(carded);
        ASSERT_TRUE(plate);
        player.Tap(Handle<Node>(plate->GetNode().FindDescendant("IdleNotHired")->FindDescendant("names")));
        ASSERT_EQ(HudOf(carded), "crew_hud");
        // They walk about while the card is open, and come by it.
        for (int frame = 0; frame < 240; frame += 4) {
            player.Step(4);
            const Rect card = Widgets::OutlineOf(*Get<HUD_Service>().GetHUD(carded)->Container).drawn;
            for (const Ref<GameEntity>& other : recruits) {
                const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(other);
                if (other == carded || !hud || !Get<HUD_Service>().IsShown(other)) {
                    continue;
                }
                const Rect drawn = Widgets::OutlineOf(*hud->Container).drawn;
                covered += drawn.Overlaps(card);
                EXPECT_FALSE(drawn.Overlaps(card))
                    << other->crewMember().name << "'s plate at " << drawn.x << "," << drawn.y << " " << drawn.width
                    << "x" << drawn.height << " under " << carded->crewMember().name << "'s card at " << card.x << ","
                    << card.y << " " << card.width << "x" << card.height << ", frame " << frame;
            }
            if (covered > 8) {
                break;
            }
        }
        Tap(Cell(1, 4));
        player.WaitUntil("the card put away", [&] { return StateOf(carded) == CrewState::IdleNotHired; });
    }
}

// A pirate's plate keeps the margin about the screen's buttons that the island's badges keep: at the tavern one lay
// against the settings button, as though it were part of it.
TEST_F(CrewHudTest, APiratesPlateForHireKeepsClearOfTheHudsButtons) {
    for (const char* unlock : {"ui_enable_camp_HUD", "ui_enable_inventory_HUD", "ui_enable_item_shop",
                               "ui_enable_crew_HUD", "ui_enable_crew_collection_HUD"}) {
        player.RunCommand(unlock);
    }
    const Ref<GameEntity> recruit = Get<EntityFactory>().CreateCrewMember("crew_member_gunner_2", 7);
    recruit->SetPosition(Cell(2, 2)->position());
    const Handle<Camera> camera = Get<CameraService>().activeCamera();
    const auto ground = [&](Vector2 at) {
        const Ray ray = camera->ScreenPointToRay(at);
        return ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Vector3::Zero).value());
    };
    std::vector<Rect> buttons = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
    const Vector2 screen = Screen::Size();
    std::erase_if(buttons, [&](Rect each) { return each.width * each.height * 3 > screen.x * screen.y; });
    ASSERT_GT(buttons.size(), 4U);
    int checked = 0;
    for (const Rect& button : buttons) {
        // Its plate against each side of the button, a strip of it over the button.
        for (const Vector2 side : {Vector2{-1, 0}, Vector2{1, 0}, Vector2{0, -1}, Vector2{0, 1}}) {
            SCOPED_TRACE("against the button at " + std::to_string(int(button.x)) + "," +
                         std::to_string(int(button.y)) + " from " + std::to_string(int(side.x)) + "," +
                         std::to_string(int(side.y)));
            recruit->SetPosition(Cell(2, 2)->position());
            LookAt(Cell(2, 2));
            player.Step(2);
            const Handle<HUD_Object> plate = Get<HUD_Service>().GetHUD(recruit);
            ASSERT_TRUE(plate);
            ASSERT_EQ(HudOf(recruit), "crew_member_hud");
            const Rect drawn = Widgets::OutlineOf(*plate->Container).drawn;
            const Vector2 apart{(button.width + drawn.width * 0.8f) / 2, (button.height + drawn.height * 0.8f) / 2};
            const Vector2 to = button.Center() + Vector2{side.x * apart.x, side.y * apart.y};
            LookAt(Get<CameraService>().position() + ground(drawn.Center()) - ground(to));
            player.Step(2);
            if (!Get<HUD_Service>().IsShown(recruit)) {
                continue;
            }
            ++checked;
            const Rect placed = Widgets::OutlineOf(*plate->Container).drawn;
            for (const Rect& each : buttons) {
                EXPECT_FALSE(each.Expanded(24).Overlaps(placed)) << "the plate stands in the margin about a button";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace brinehold

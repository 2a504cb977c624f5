/*
 * Drives the management panel and the crew training screen through the real GUI states and checks
 * what the player then sees. A test first changes the saved crew or equipment, then switches the
 * GUI state, waits for the loading cover to go, and reads the result from the screen or from the
 * tab's presenter. The order matters, because records added before an opening are what that
 * opening has to show. The sorting tests skip the screen and compare the numeric keys that the
 * tabs compute.
 */
#include "app/base/constants/ScreenIds.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "management_ui/crew/CrewCardViewPresenter.h"
#include "management_ui/crew/CrewManagementPanelViewPresenter.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "management_ui/equipment/EquipmentInfoManagementPanelViewPresenter.h"
#include "management_ui/equipment/EquipmentManagementPanelViewPresenter.h"
#include "management_ui/fusion/FusionPanelViewPresenter.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "platform/widgets/Text.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_fusion_panel.h"
#include "ui/panel_ids/management_panel.h"

namespace brinehold {
namespace {

// Several tests open the panel more than once within one session, so what an earlier opening left
// in the presenter is part of what they check.
class ManagementScreensTest : public IslandTest {
protected:
    ManagementPanelViewPresenter& Panel() {
        return *Get<GUIService>().GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL);
    }

    /// As the player HUD or the fusion screen opens it.
    void Open(bool reopen, const std::string& previous, ManagementTabState tab) {
        // The state change comes before Setup, which hands over the screen to go back to and the
        // tab. Waiting for the cover to go lets the taps and reads that follow meet the finished
        // panel.
        Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_MANAGEMENT_PANEL_STATE);
        Panel().Setup(reopen, previous, tab);
        player.WaitUntilGone("loading");
    }

    // Steps once after the tap so that the state it leads to can be read. Tests that only need the
    // panel shut ignore the result.
    std::string CloseToState() {
        player.Tap("management_panel/closeButton");
        player.Step();
        return Get<GUIService>().CurrentStateId();
    }

    // Only a fresh piece enters the ship's data, through NewEquipments, and it does so before the
    // record is returned, so a key computed from it can already take the mark into account. The
    // number is 77000 plus the level: pieces of level 0 all carry 77000, one of level 4 carries
    // 77004.
    Ref<RuntimeShipEquipmentData> Piece(const std::string& id, int level, bool fresh) {
        const auto record = MakeRef<RuntimeShipEquipmentData>(id, 77000 + level, level, "elsewhere");
        if (fresh) {
            ShipData()->NewEquipments.push_back(record);
        }
        return record;
    }
};

TEST_F(ManagementScreensTest, OnlyAnOpeningReturnsToTheScreenThatOpenedIt) {
    Open(true, Constants::GUI_STATE_ID_CREW_COLLECTION, ManagementTabState::crew);
    EXPECT_EQ(CloseToState(), Constants::GUI_STATE_ID_CREW_COLLECTION);

    Open(true, Constants::GUI_STATE_ID_CREW_COLLECTION, ManagementTabState::crew);
    CloseToState();
    // A crew member comes aboard and lifts the tier: closing that goes to the island, not the old screen.
    Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_MANAGEMENT_PANEL_STATE);
    // Setup is not called this time, so nothing names a screen to return to or a tab. The panel
    // must choose the crew tab itself and must have let go of the crew collection from the opening
    // before.
    Panel().ShowTierUpAnimation();
    player.WaitUntilGone("loading");
    EXPECT_EQ(Panel().ActiveTabState(), ManagementTabState::crew);
    EXPECT_EQ(CloseToState(), Constants::GUI_STATE_ID_LEVEL_HUD);
}

TEST_F(ManagementScreensTest, ANewPirateOpensTheCrewTabAndTheLockedFigureheadTabStaysShut) {
    // A blank record is enough, since it is the list being filled that matters. The test never
    // empties it, yet the second opening expects the equipment tab, so the first visit has to use
    // up the mark.
    Crew()->newCrewMembers.push_back(MakeRef<RuntimePlayerCrewMemberData>());
    Open(false, "", ManagementTabState::unspecified);
    EXPECT_EQ(Panel().ActiveTabState(), ManagementTabState::crew);
    CloseToState();

    Open(false, "", ManagementTabState::unspecified);
    EXPECT_EQ(Panel().ActiveTabState(), ManagementTabState::equipment) << "the raft has no figurehead holder";
    player.Tap("figureheadManagementPanelTabViewPresenter/selectButton");
    // Gives a wrongly accepted tap time to start loading; without the wait the checks below could
    // pass too early.
    player.Wait(0.2);
    EXPECT_FALSE(player.Sees("loading_opaque"));
    EXPECT_EQ(Panel().ActiveTabState(), ManagementTabState::equipment);
}

TEST_F(ManagementScreensTest, TheTierMedalHoldsAnEmptyStarUntilTheCrewHasATier) {
    Open(false, "", ManagementTabState::crew);
    EXPECT_TRUE(player.Sees("crewXpTierViewPresenter/noTierImage"));
    EXPECT_EQ(player.TextOf("currentTierLevelText"), "");
    CloseToState();

    // The tier rises while the panel is shut, so the second opening must read it anew instead of
    // keeping the empty star.
    Get<CrewXPTierSystem>().TierUp(Tables().GetCrewXpTierData(1));
    Open(false, "", ManagementTabState::crew);
    EXPECT_FALSE(player.Sees("crewXpTierViewPresenter/noTierImage"));
    EXPECT_EQ(player.TextOf("currentTierLevelText"), "1");
}

// The lower key stands first. Each comparison sets one rule against the next: a fresh piece of
// rarity 0 beats an old one of rarity 4, and an epic gun of level 0 beats epic armour of level 4.
TEST_F(ManagementScreensTest, NewPiecesSortFirstThenRarityThenGunsThenLevel) {
    Open(false, "", ManagementTabState::equipment);
    EquipmentManagementPanelViewPresenter& tab = *Panel().EquipmentTab();
    const float fresh = tab.EquipmentSortingPredicate(Piece("weapon_0_rarity_0", 0, true));
    const float legendaryArmour = tab.EquipmentSortingPredicate(Piece("resist_0_rarity_4", 0, false));
    const float epicGun = tab.EquipmentSortingPredicate(Piece("weapon_0_rarity_3", 0, false));
    const float epicArmour = tab.EquipmentSortingPredicate(Piece("resist_0_rarity_3", 0, false));
    const float higherEpicArmour = tab.EquipmentSortingPredicate(Piece("resist_0_rarity_3", 4, false));
    EXPECT_LT(fresh, legendaryArmour);
    EXPECT_LT(legendaryArmour, epicGun);
    EXPECT_LT(epicGun, higherEpicArmour);
    EXPECT_LT(higherEpicArmour, epicArmour);
}

TEST_F(ManagementScreensTest, ALegendaryPieceWearsTheGoldenGradientAfterALesserOne) {
    Put("weapon_0_rarity_2", 1, 1);
    Put("weapon_0_rarity_4", 4, 1);
    Open(false, "", ManagementTabState::equipment);
    EquipmentManagementPanelViewPresenter& tab = *Panel().EquipmentTab();
    // Yields an empty card when no available card has the id. The fallback names the Card type
    // because both returns must deduce to the same one.
    const auto cardOf = [&](const std::string& id) {
        for (const auto& card : tab.AvailableCards()) {
            if (card->GetShipEquipmentData()->Id == id) {
                return card;
            }
        }
        return EquipmentManagementPanelViewPresenter::Card{};
    };
    const Text& rarity = *player.Get<GUIService>()
                              .GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)
                              ->GetNode()
                              .FindDescendant("equipmentRarityText")
                              ->GetScript<Text>();
    // Taken before any piece is shown, as the measure for the end of the test. It must not be
    // empty, or the last comparison could hold between two missing gradients.
    const auto gradient = rarity.Gradient();
    ASSERT_TRUE(gradient);

    tab.OnInfoButton(cardOf("weapon_0_rarity_2"));
    EXPECT_EQ(rarity.GetText(), "RARE");
    EXPECT_FALSE(rarity.Gradient());
    EXPECT_EQ(rarity.color, *Color::TryParse("#3FA0EE"));
    tab.OnInfoButton(cardOf("weapon_0_rarity_4"));
    EXPECT_EQ(rarity.GetText(), "LEGENDARY");
    // The lesser piece took the gradient off this same text, so it has to be put back, and the
    // blue must not linger beneath it.
    EXPECT_EQ(rarity.Gradient(), gradient);
    EXPECT_NE(rarity.color, *Color::TryParse("#3FA0EE"));
}

// Here the new mark sends a pirate back, the opposite of equipment. It outweighs the stars: an old
// pirate with one star still comes before a new one with five.
TEST_F(ManagementScreensTest, PiratesWithoutTheNewMarkComeFirstEachFromTheMostStarsDown) {
    Open(false, "", ManagementTabState::crew);
    CrewManagementPanelViewPresenter& tab = *Panel().CrewTab();
    const auto member = [&](const std::string& id, std::uint64_t unique, bool fresh) {
        const auto made = MakeRef<RuntimePlayerCrewMemberData>(id, unique, "", "", 20, std::vector<std::string>{}, 0);
        if (fresh) {
            Crew()->newCrewMembers.push_back(made);
        }
        return tab.CrewSortingKey(made);
    };
    const float oldFive = member("crew_member_first_mate_5", 1, false);
    const float oldOne = member("crew_member_harvester_w_1", 2, false);
    const float newFive = member("crew_member_first_mate_5", 3, true);
    const float newOne = member("crew_member_harvester_w_1", 4, true);
    EXPECT_LT(oldFive, oldOne);
    EXPECT_LT(oldOne, newFive);
    EXPECT_LT(newFive, newOne);
}

TEST_F(ManagementScreensTest, TheBoxOfThoseWhoCouldComeAboardSaysWhenNobodyIsAshore) {
    Open(false, "", ManagementTabState::crew);
    EXPECT_TRUE(player.Sees("nobodyAshore")) << "nobody met yet";
    CloseToState();

    Crew()->shipCrewSize = 2;
    Crew()->availableCrewMembers.push_back(MakeRef<RuntimePlayerCrewMemberData>("crew_member_harvester_w_1", 5, "", "",
                                                                                20, std::vector<std::string>{}, 0));
    Open(false, "", ManagementTabState::crew);
    CrewManagementPanelViewPresenter& tab = *Panel().CrewTab();
    // Stops the test here if the card is missing, because front() on an empty list is undefined.
    ASSERT_EQ(tab.AvailableCards().size(), 1u);
    EXPECT_FALSE(player.Sees("nobodyAshore"));

    tab.EquipCrew(tab.AvailableCards().front());
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("nobodyAshore")) << "the only one ashore came aboard";
    // The pirate is now found among the active cards, so going ashore again starts from that list.
    tab.UnequipCrew(tab.ActiveCards().front());
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("nobodyAshore"));
}

// The stranger is put in no crew list, so no card can match. It is set as the target before the
// state changes, so that the opening screen finds it, reports once and falls back to the
// selection.
TEST_F(ManagementScreensTest, TheTrainingHallOpenedOnAPirateWithoutACardReportsItAndOffersTheChoice) {
    const auto stranger =
        MakeRef<RuntimePlayerCrewMemberData>("crew_member_gunner_2", 4242, "", "", 20, std::vector<std::string>{}, 0);
    Get<GUIService>()
        .GetPanelView<FusionPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION)
        ->SetTargetCrewFusionMember(stranger);
    Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_CREW_FUSION_PANEL);
    player.WaitFor("crewSelectionPanel");
    player.WaitUntilGone("loading");
    EXPECT_EQ(reports.Take("NULL presenter for target crew member"), 1);
    EXPECT_FALSE(player.Sees("crewFusionPanel"));
}

// A short crew to choose from leaves no empty parchment beside it: the board is as wide as its cards, or as wide as its
// header needs; the training itself takes the width of the screen, and stays on it.
TEST_F(ManagementScreensTest, TheTrainingHallIsAsWideAsTheCrewThatCanTrainAndTheTrainingAsWideAsTheScreen) {
    for (const std::uint64_t id : {5001, 5002, 5003}) {
        // All three share one id and differ only in their number, and each must still get a target
        // card of its own.
        Crew()->activeCrewMembers.push_back(MakeRef<RuntimePlayerCrewMemberData>("crew_member_gunner_2", id, "", "", 20,
                                                                                 std::vector<std::string>{}, 0));
    }
    Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_CREW_FUSION_PANEL);
    player.WaitFor("crewSelectionPanel");
    player.WaitUntilGone("loading");
    player.Wait(0.5);
    const auto& targets =
        Get<GUIService>().GetPanelView<FusionPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION)->TargetCards();
    ASSERT_EQ(targets.size(), 3u);
    const Rect first = player.RectOf(Handle<Node>(&targets.front()->GetNode()));
    const Rect last = player.RectOf(Handle<Node>(&targets.back()->GetNode()));
    const Rect board = player.RectOf("crew_fusion_panel/screenBoard");
    // The margins left and right of the row of cards. With 40 before and 55 after, the difference
    // of 15 is within the 30 allowed.
    const float before = first.x - board.x;
    const float after = board.XMax() - last.XMax();
    EXPECT_NEAR(before, after, 30) << "the cards stand in the middle of the board";
    // A wide margin is accepted only on a narrow board: 300 passes at a width of 1281 but fails at
    // 1500.
    EXPECT_TRUE(after < 250 || board.width <= 1281) << "beside the cards, an empty part of the board as wide as a card";

    player.Tap(targets.front()->GetNode().FindDescendant("hiredFrontButton"));
    player.Tap(targets.front()->GetNode().FindDescendant("hiredFusionButton"));
    player.WaitFor("crewFusionPanel");
    player.Wait(0.5);
    // Measured again, since the same board changes its width for the training. At the least width
    // of 1600 its left edge may lie anywhere from 0 to 320.
    const Rect training = player.RectOf("crew_fusion_panel/screenBoard");
    EXPECT_GE(training.width, 1600);
    EXPECT_LE(training.XMax(), 1920);
    EXPECT_GE(training.x, 0);
}

}  // namespace
}  // namespace brinehold

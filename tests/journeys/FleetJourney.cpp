/*
 * Plays through the life of a fleet with one or two captains: founding it, finding and joining it,
 * chatting, renaming it and fighting its invasion. The helpers at the top work the screens, and a
 * second Player built on the first shares its online world, so that one can find what the other
 * founded. Most answers arrive later, which is why nearly every step ends in a wait for a text, a
 * record or a state of FleetInvasionSystem. That state leads the invasion tests: active, or active
 * but unavailable to a late member, then cooldown with a reward, then plain cooldown.
 */
#include <algorithm>

#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "online/chat/ChatMessageData.h"
#include "online/chat/ChatService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Strings.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Input.h"
#include "platform/render/Screen.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_finder_panel.h"

namespace brinehold {
namespace {

/// The share of a button's pixels that are plainly green, as a ready Battle button is drawn.
double GreenShareOf(Player& player, const std::string& button) {
    const Rect rect = player.RectOf(button);
    const Bitmap shown = player.Capture();
    int green = 0;
    int all = 0;
    for (int row = static_cast<int>(rect.y); row < static_cast<int>(rect.YMax()); ++row) {
        for (int column = static_cast<int>(rect.x); column < static_cast<int>(rect.XMax()); ++column) {
            // Pixels beyond the picture are left out of the total too, so a button that is partly
            // off screen is judged by the part that shows.
            if (column < 0 || row < 0 || column >= shown.width || row >= shown.height) {
                continue;
            }
            // The picture's rows run the other way from the rect's: in a picture 1080 high, row 0
            // of the screen is read from row 1079.
            const Color pixel = Bitmap::Unpack(shown.At(column, shown.height - 1 - row));
            ++all;
            // Green must lead both red and blue by more than 0.15. A pixel of (0.3, 0.7, 0.2)
            // counts, while white, grey and yellow do not, because there red is as strong as
            // green.
            green += pixel.g > pixel.r + 0.15f && pixel.g > pixel.b + 0.15f ? 1 : 0;
        }
    }
    // With no pixel to look at the share is 0, which also keeps the division from having a zero
    // below the line.
    return all == 0 ? 0 : static_cast<double>(green) / all;
}

// Opens the finder straight through the GUI service, with no entity of the world behind it.
void OpenFinder(Player& player) {
    player.Get<GUIService>()
        .OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)
        ->SetEntity(nullptr);
}

std::string FleetIdOf(Player& player) {
    return player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentFleetId;
}

/// Finds the fleet named with "cats" through the finder's search and asks to join it.
void JoinTheHarbourCats(Player& player) {
    // Another captain must have founded the fleet already. This returns right after the last tap
    // without waiting for the answer, so callers wait for the crew list or the invasion state
    // themselves.
    OpenFinder(player);
    player.Tap("searchButton");
    player.Tap("searchInput");
    player.Type("cats");
    // The path picks the search panel's own button, since the one tapped above to get here has the
    // same name. The two join buttons below are told apart in the same way.
    player.Tap("fleet_search_panel/searchButton");
    player.WaitFor(Target::Text("Harbour Cats"));
    player.Tap("joinButton");
    player.Tap("fleet_join_panel/joinButton");
}

/// Founds a fleet through its screens and ends on its crew list.
void Found(Player& player, const std::string& name) {
    // Founding costs 250 gold, so the callers fill the purse first.
    OpenFinder(player);
    // A fleet that is already listed shows that the finder has loaded before the test moves on.
    player.WaitFor(Target::Text("Salt Dogs"));
    player.Tap("createButton");
    player.Tap("nameInput");
    player.Type(name);
    player.Tap("descriptionInput");
    player.Type("We fish, we fight.");
    player.Tap("chooseFlagButton");
    player.Tap("fleet_flag_panel/chooseButton");
    player.Tap("mainButton");
    player.Tap("fleet_created_confirmation/confirmButton");
    player.WaitFor("fleet_panel/membersContent/cardContainer");
}

/// Founds the Harbour Cats with gold to spare, and waits for the invasion that a new fleet fights at once.
void FoundTheHarbourCatsAsTheirInvasionRuns(Player& player) {
    player.Get<RuntimeCurrencyDataService>().GainSC(1000);
    Found(player, "Harbour Cats");
    // A wait is needed because the invasion becomes active some time after the fleet is founded,
    // not together with it.
    player.WaitUntil("the invasion", [&] {
        return player.Get<FleetInvasionSystem>().fleetInvasionState == FleetInvasionState::InvasionActive;
    });
}

TEST(FleetJourney, TwoCaptainsShareAFleetFoundedOnItsScreens) {
    Player anne;
    RuntimeCurrencyDataService& anneGold = anne.Get<RuntimeCurrencyDataService>();
    anneGold.GainSC(1000);
    // Read after the gift of 1000, so the difference checked below is the price of founding alone.
    const int goldBefore = anneGold.GetRuntimeCurrencyData()->softCurrency;
    Found(anne, "Harbour Cats");
    anne.WaitUntil("the crew list", [&] { return anne.Sees(Target::Text("Crew 1/10")); });
    EXPECT_TRUE(anne.Sees(Target::Text("No other captain has joined yet."))) << "the empty list says why it is empty";
    EXPECT_EQ(anneGold.GetRuntimeCurrencyData()->softCurrency, goldBefore - 250);
    const std::string fleetId = FleetIdOf(anne);
    ASSERT_FALSE(fleetId.empty());

    // Built on Anne's player, Bob meets the same fleets as she does. He finds hers by search and
    // ends up with the same fleet id.
    Player bob(anne);
    JoinTheHarbourCats(bob);
    bob.WaitUntil("Bob's crew list", [&] { return bob.Sees(Target::Text("Crew 2/10")); });
    EXPECT_EQ(FleetIdOf(bob), fleetId);
    // Only the leader may change the fleet.
    EXPECT_FALSE(bob.Sees("editButton"));

    // The fleet's chat is theirs to share.
    bob.WaitUntil("Bob in the fleet's chat", [&] { return bob.Get<ChatService>().fleetChannel.has_value(); });
    const Task<std::string> sent = bob.Get<ChatService>().SendFleetMessage("Ahoy, Harbour Cats!");
    // Result is read only after the task has completed, and the player's frames must run on
    // meanwhile for that to happen.
    bob.WaitUntil("the message sent", [&] { return sent.IsCompleted(); });
    EXPECT_FALSE(sent.Result().empty());
    anne.WaitUntil("Anne in the fleet's chat", [&] { return anne.Get<ChatService>().fleetChannel.has_value(); });
    const Task<ChatService::Messages> heard = anne.Get<ChatService>().GetFleetChannelMessages(true);
    anne.WaitUntil("the fleet's history", [&] { return heard.IsCompleted(); });
    const ChatService::Messages history = heard.Result();
    // A message may come without content, so the content is checked before its text is read. Other
    // messages may stand in the history as well, and one match is enough.
    EXPECT_TRUE(std::any_of(history.begin(), history.end(), [](const Ref<ChatMessageData>& message) {
        return message->chatMessageContentData && message->chatMessageContentData->message == "Ahoy, Harbour Cats!";
    }));

    // The call below names no captain. Wherever these tests use it, this call on Anne stands ahead
    // of it, and the service it returns is left unused.
    anne.Get<GUIService>();
    FleetScreens::OpenFleetPanelOnMembers(nullptr);
    anne.WaitUntil("Anne's crew list", [&] { return anne.Sees(Target::Text("Crew 2/10")); });
    // The notice for a lone founder must go as soon as the crew is two.
    EXPECT_FALSE(anne.Sees("aloneNotice"));
    EXPECT_TRUE(anne.Sees("editButton"));
    // Each card tells its captain's place.
    anne.WaitFor(Target::Text("1."));
    anne.WaitFor(Target::Text("2."));

    // A name that another fleet flies is refused, and the fleet keeps its own name and the gold.
    const int goldBeforeEdit = anneGold.GetRuntimeCurrencyData()->softCurrency;
    anne.Tap("editButton");
    anne.Tap("nameInput");
    // The cursor goes to the end and twelve letters are rubbed out, the exact length of "Harbour
    // Cats". A longer founding name would need more presses, or its first letters would stay in
    // front of the new name.
    anne.Press(Key::End);
    for (int letter = 0; letter < 12; ++letter) {
        anne.Press(Key::Backspace);
    }
    anne.Type("Salt Dogs");
    anne.Tap("mainButton");
    anne.WaitFor(Target::Text("Another fleet already sails under that name."));
    // The fleet's own data is checked besides the message, since a refusal that still changed the
    // name or took the gold would look the same on the screen.
    EXPECT_EQ(anne.Get<FleetService>().currentFleetData->fleetName, "Harbour Cats");
    EXPECT_EQ(anneGold.GetRuntimeCurrencyData()->softCurrency, goldBeforeEdit);
}

TEST(FleetJourney, AFleetsEndedInvasionPaysItsChestToEveryMember) {
    Player anne;
    anne.Get<RuntimeCurrencyDataService>().GainSC(1000);
    Found(anne, "Harbour Cats");
    // The record is held from here on, and the lambdas below read it again and again to see the
    // reward come and be collected.
    const Ref<RuntimePlayerData> record = anne.Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    anne.WaitUntil("the invasion", [&] {
        return anne.Get<FleetInvasionSystem>().fleetInvasionState == FleetInvasionState::InvasionActive;
    });
    anne.Tap("fleet_panel/closeButton");

    // Away for the whole attack: on the way back the fleet's result comes, and with it the chest.
    anne.Away(TimeSpan::FromDays(2) + TimeSpan::FromMinutes(5));
    anne.WaitUntil("the reward", [&] {
        return anne.Get<FleetInvasionSystem>().fleetInvasionState == FleetInvasionState::CooldownWithReward;
    });
    EXPECT_FALSE(record->invasionRewardId.empty());
    // Counted before the chest is collected, so that a letter which brings it shows as one more.
    const std::size_t lettersBefore = record->messages.size();

    anne.Get<GUIService>();
    FleetScreens::OpenFleetPanelOnMembers(nullptr);
    anne.Tap("invasionTabButton");
    anne.Tap("collectButton");
    anne.WaitUntil("the chest handed out", [&] { return record->rewardCollected; });
    // The chest can reach the captain in two ways, as a letter or as an object set down in the
    // scene, and either counts as handed out.
    const bool mailed = record->messages.size() > lettersBefore;
    EXPECT_TRUE(mailed || anne.Get<SceneSystem>().GetEntityWithObjectId(record->invasionRewardId) != nullptr);
    // Collecting must also move the invasion on from the phase with a reward to the plain
    // cooldown.
    anne.WaitUntil("the reward phase to end",
                   [&] { return anne.Get<FleetInvasionSystem>().fleetInvasionState == FleetInvasionState::Cooldown; });
}

// A captain who joined while the fleet's invasion ran went through two Battle buttons before being told he waits for
// the next one, and was never told how long.
TEST(FleetJourney, AMemberWhoJoinedDuringAnInvasionIsToldAtOnceThatHeFightsInTheNextAndWhen) {
    Player anne;
    // The invasion must be running before Bob joins. The order makes him the late member that this
    // test is about.
    FoundTheHarbourCatsAsTheirInvasionRuns(anne);

    Player bob(anne);
    JoinTheHarbourCats(bob);
    bob.WaitUntil("Bob's place in the invasion", [&] {
        return bob.Get<FleetInvasionSystem>().fleetInvasionState == FleetInvasionState::InvasionActiveButUnavailable;
    });
    // Serves both panels through the path in front. It asks for two things at once: the words
    // about the next invasion are there, and the usual description, which would contradict them,
    // is not.
    const auto waits = [&](const std::string& where) {
        const std::string said = bob.TextOf(where + "/waitForTheNextText");
        return Strings::Contains(said, "you fight in the next one. It starts in ") &&
               !bob.Sees(where + "/invasionDescriptionText");
    };
    bob.Tap("invasionTabButton");
    bob.WaitFor("fleet_panel/waitForTheNextText");
    EXPECT_TRUE(waits("fleet_panel")) << bob.Tree();
    // Neither Battle button looks ready while he cannot fight.
    EXPECT_LT(GreenShareOf(bob, "fleet_panel/battleButton"), 0.02);
    // Pictures are saved only when FLEET_SHOTS names a folder. The window is made smaller here and
    // put back in the last of the three blocks, which all ask for the same variable, so they have
    // to stay together.
    if (const char* shots = std::getenv("FLEET_SHOTS")) {
        Screen::Resize(1280, 720);
        bob.Wait(0.5);
        bob.Shot(std::string(shots) + "/invasion_tab.png");
    }
    bob.Tap("fleet_panel/battleButton");
    bob.WaitFor("fleet_invasion_enter_panel/waitForTheNextText");
    EXPECT_TRUE(waits("fleet_invasion_enter_panel"));
    EXPECT_LT(GreenShareOf(bob, "fleet_invasion_enter_panel/battleButton"), 0.02);
    if (const char* shots = std::getenv("FLEET_SHOTS")) {
        bob.Wait(0.5);
        bob.Shot(std::string(shots) + "/invasion_card.png");
    }
    // The Battle button is kept, and answers with the same words.
    bob.Tap("fleet_invasion_enter_panel/battleButton");
    bob.WaitFor("information_panel");
    // The refusal must repeat when the next invasion starts, not merely say no.
    EXPECT_TRUE(Strings::Contains(bob.TextOf("information_panel"), "It starts in ")) << bob.TextOf("information_panel");
    if (const char* shots = std::getenv("FLEET_SHOTS")) {
        bob.Wait(0.5);
        bob.Shot(std::string(shots) + "/invasion_refusal.png");
        Screen::Resize(1920, 1080);
    }
    // Anne, who fights in this one, sees hers ready.
    anne.Get<GUIService>();
    FleetScreens::OpenFleetPanelOnMembers(nullptr);
    anne.Tap("invasionTabButton");
    anne.WaitFor("fleet_panel/battleButton");
    // The counterpart to Bob's checks: it shows that the measure does find green on a button that
    // is ready, so his low shares mean something.
    EXPECT_GT(GreenShareOf(anne, "fleet_panel/battleButton"), 0.3);
}

// In a fleet's invasion a crate that the hold refused said that it waited there, but each wave's waters are left
// unsaved and the crate was never seen again. The balloon now says that it comes by mail, and it does.
TEST(FleetJourney, ACrateThatTheHoldRefusedInAnInvasionComesHomeByMail) {
    Player anne;
    FoundTheHarbourCatsAsTheirInvasionRuns(anne);
    anne.Tap("invasionTabButton");
    anne.Tap("fleet_panel/battleButton");
    anne.Tap("fleet_invasion_enter_panel/battleButton");
    const auto ship = [&] { return anne.Get<SceneSystem>().GetPlayerShip(); };
    // The ship and the running battle are waited for together, with a longer limit of 60, because
    // a whole level is loaded in between.
    anne.WaitUntil(
        "the first wave", [&] { return ship() && anne.Get<FleetInvasionBattleService>().IsRunning(); }, 60);
    anne.WaitFor("fleet_invasion_hud/scoreText");
    // So many hit points that the ship outlives whatever the other foes do while the test waits
    // for its balloon.
    ship()->zoneObjectStats().Hp = 1e6F;
    const auto foes = Contexts::sharedInstance().game.GetEntities(
        GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats));
    ASSERT_FALSE(foes.empty());
    const Ref<GameEntity> foe = *foes.begin();
    // The foe is moved close to the ship before it sinks, so that what it leaves behind lies
    // within the ship's reach.
    foe->SetPosition(ship()->position() + Vector3{3, 0, 3});
    // The hold must be full before the foe goes down. Otherwise the crate would be taken aboard
    // and no refusal would be shown.
    anne.Get<RuntimeShipDataService>().GetRuntimeShipData()->AvailableCellsCount = 0;
    foe->zoneObjectStats().Hp = 0;
    anne.WaitFor("tap_nearby_ship_hud/noSpaceContainer");
    EXPECT_TRUE(anne.Sees(Target::Text("Hold full")));
    EXPECT_FALSE(anne.Sees(Target::Text("It waits here for you")));
    EXPECT_TRUE(anne.Sees(Target::Text("It comes by mail after the battle")));

    const Ref<RuntimePlayerData> record = anne.Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    // Adds up the quantities on the payload lines that carry a resource_crate, over all letters,
    // and other goods add nothing. A single line with a quantity of 2 would therefore give 2, as
    // two letters of one each would.
    const auto mailed = [&] {
        int crates = 0;
        for (const Ref<RuntimePlayerMessageData>& letter : record->messages) {
            for (const RuntimePlayerMessagePayloadData& line : letter->payload) {
                crates += line.gridObjectId == "resource_crate" ? line.quantity : 0;
            }
        }
        return crates;
    };
    // Ends the invasion at once, without fighting through the remaining waves. The crate has to
    // come home after a surrender too.
    anne.Get<FleetInvasionBattleService>().SurrenderFleetInvasion();
    anne.Tap("fleet_invasion_results/confirmButton");
    anne.WaitUntil(
        "home", [&] { return record->currentLevelId == "camp_island_level"; }, 30);
    // Exactly one: the refused crate is neither lost nor sent twice.
    EXPECT_EQ(mailed(), 1);
}

}  // namespace
}  // namespace brinehold

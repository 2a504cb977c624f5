// The gallery's player some way into the game: the purse, the goods, the grown ship with its gun and armour, and
// the crew.

#include <algorithm>
#include <ostream>

#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/components/BuildingComponents.h"
#include "island/crew/CrewService.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "management_ui/equipment/EquipmentManagementPanelViewPresenter.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "progression/tutorial/TutorialService.h"
#include "support/Player.h"
#include "support/gallery/GalleryGame.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/intro_tutorial_panel.h"
#include "ui/panel_ids/management_panel.h"

namespace brinehold::gallery {

// The order matters: the lessons are finished before the chapter is started by hand, the ship
// grows before its pieces are mounted, and the berths are widened before the crew goes aboard.
// Mounting comes last because it taps through real screens, which a popup still open would cover.
void Gallery::Fill() {
    player.Get<GUIService>().ClosePanelView(Constants::PANEL_ID_TUTORIAL_INTRO);
    player.Get<TutorialService>().CompleteAllTutorials();
    auto& currencies = player.Get<RuntimeCurrencyDataService>();
    currencies.GainSC(12'450);
    currencies.GainHC(85);
    currencies.GainPlans(40);
    currencies.GainBattleTokens(5);
    auto& commands = player.Get<CommandSystem>();
    // This raises the pirate level, and the level-up screens it sets off may come up during the
    // later steps.
    commands.Execute({}, CommandRecords::AddXp(ExperienceGained, "gallery"), Vector3(), Ref<GameEntity>());
    // The buttons that the chapters before that level have switched on.
    for (const char* unlock : UnlockedButtons) {
        player.RunCommand(unlock);
    }
    // The lessons that would have started the story are done, so its first chapter is started as they start it.
    player.RunCommand(FirstChapter);
    for (const auto& [objectId, count] :
         {std::pair{"wood_1", 2}, {"wood_2", 1}, {"rope_1", 2}, {LockedChest, 1}, {Depot, 1}}) {
        commands.Execute({}, CommandRecords::SpawnOnGrid(objectId, count), Vector3(), Ref<GameEntity>());
    }
    // The starting hull lacks the slots that the gun and the armour need.
    GrowTheShip(ShipLevel);
    for (const char* piece : {EvolvingPiece, Armour}) {
        Own(piece);
    }
    MakeBerthsForTheCrew();
    // Being aboard takes three steps: the member's record is created, it joins the active list,
    // and its figure is spawned on the ship.
    for (const char* crewId : Crew) {
        const Ref<RuntimePlayerCrewMemberData> member = player.Get<CrewService>().CreateRuntimeCrewMember(crewId);
        player.Get<RuntimeCrewDataService>().GetRuntimeCrewData()->activeCrewMembers.push_back(member);
        player.Get<CrewObjectLoaderSystem>().SpawnCrewMemberOnShip(member);
    }
    // The crew aboard earns its tier, as it does when a player puts them aboard on the crew's screen.
    player.Get<CrewXPTierSystem>().RefreshCrewTier();
    // Hands ashore, free for a depot.
    for (const char* crewId : FreeHands) {
        // Created but not added to the active list, which is what leaves them free to be posted.
        player.Get<CrewService>().CreateRuntimeCrewMember(crewId);
    }
    for (const char* item : {"wood", "rope", "cloth", "iron"}) {
        player.Get<InventoryService>().AddItem(item, 3);
    }
    player.Get<MailBoxSystem>().SendMessage(
        "invasionReward", {{.gridObjectId = "unlocked_chest_gold_invasion_3", .icon = "chest_type_3", .quantity = 1}});
    // The first wait lets late popups come up, so that closing catches them; the second lets the
    // closing finish before the taps begin.
    player.Wait(ArrivalSeconds);
    // The level reached on the way opens its own screen, which would stand before the first picture.
    player.Get<GUIService>().CloseAllNonStatePanels();
    player.Wait(SettleSeconds);
    MountThePieces();
}

// Climbs one hull at a time through the game's own upgrade command. From level 0 with `hull` 2 it
// asks for "ship_level_1" and then "ship_level_2". A ship already at or above `hull` gets no
// command, and only the open panels are closed.
void Gallery::GrowTheShip(int hull) {
    auto& progression = *player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    while (progression.shipLevel < hull) {
        const int from = progression.shipLevel;
        const std::string next = "ship_level_" + std::to_string(from + 1);
        player.Get<CommandSystem>().Execute(
            {}, MakeRef<CommandData>(CommandData{.type = "UPDATE_SHIP", .output = next}), nullptr);
        player.Wait(ArrivalSeconds);
        // The praise goes first, as it would stand before the Continue button looked for next.
        ClearPraise();
        // Not every hull has a show, so the button is tapped only where it is seen.
        if (player.Sees("upgrade_equipment_panel/continueButton")) {
            player.Tap("upgrade_equipment_panel/continueButton");
            player.Wait(2 * SettleSeconds);
        }
        // An upgrade that changed nothing would be asked for again forever, so the loop gives up
        // here and the gallery goes on with the smaller ship.
        if (progression.shipLevel == from) {
            log << "the ship did not grow to " << next << '\n';
            break;
        }
    }
    player.Get<GUIService>().CloseAllNonStatePanels();
}

// Works through the interface by taps, so any step can throw when a control is missing or a wait
// runs out. Such an error is logged and the panels are closed, so that the gallery still gets its
// other pictures; pieces not yet reached then stay unmounted.
void Gallery::MountThePieces() {
    try {
        player.Tap("crew_selection");
        player.WaitFor("management_panel", 10);
        player.WaitUntilGone("loading");
        // The panel may open with the equipment tab already in front, and then no tab needs a tap.
        if (!player.Sees("equipmentManagementPanelViewPresenter")) {
            player.Tap("equipmentManagementPanelTabViewPresenter/selectButton");
            player.WaitFor("equipmentManagementPanelViewPresenter", 10);
            player.WaitUntilGone("loading_opaque");
        }
        auto& tab = *player.Get<GUIService>()
                         .GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)
                         ->EquipmentTab();
        for (const char* piece : {EvolvingPiece, Armour}) {
            // Asked for anew for each piece, so that the second search sees the cards as the first
            // mounting left them.
            const auto& cards = tab.AvailableCards();
            const auto card = std::find_if(cards.begin(), cards.end(),
                                           [&](const auto& each) { return each->GetShipEquipmentData()->Id == piece; });
            if (card == cards.end()) {
                log << "no card of " << piece << " to mount\n";
                // A missing card costs only its own piece; the next one is still tried.
                continue;
            }
            // The node is taken before the taps, so nothing after them depends on the iterator,
            // which a changed list could make invalid.
            const Handle<Node> node = &(*card)->GetNode();
            player.Tap(node->FindDescendant("frontStateButton"));
            player.Tap(node->FindDescendant("equipButton"));
            player.Wait(1);
        }
        player.Tap("management_panel/closeButton");
        player.WaitUntilGone("management_panel", 10);
    } catch (const std::exception& error) {
        log << "mounting the gun and the armour: " << error.what() << '\n';
        player.Get<GUIService>().CloseAllNonStatePanels();
    }
    // Reached after success and after an error alike, so the screen is at rest in both cases.
    player.Wait(SettleSeconds);
}

// Spawns the piece, then records every piece of that id found on the grid, matching each record to
// its entity by unique id. Call it once for each id, as a second call would list the first piece
// again.
void Gallery::Own(const char* objectId) {
    player.Get<CommandSystem>().Execute({}, CommandRecords::SpawnOnGrid(objectId, 1), Vector3(), Ref<GameEntity>());
    const Ref<RuntimeShipData> ship = player.Get<RuntimeShipDataService>().GetRuntimeShipData();
    const std::string levelId = player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId;
    for (const Ref<GameEntity>& piece : player.Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(objectId)) {
        // A piece without the equipment component counts as level 0.
        const int level = piece->hasGridEquipment() ? piece->gridEquipment().Level : 0;
        const auto owned = MakeRef<RuntimeShipEquipmentData>(objectId, piece->uniqueId(), level, levelId);
        // Both lists share the one record, so a change made through either is seen in the other.
        ship->AvailableEquipments.push_back(owned);
        ship->NewEquipments.push_back(owned);
    }
}

void Gallery::MakeBerthsForTheCrew() {
    auto& berths = player.Get<RuntimeCrewDataService>().GetRuntimeCrewData()->shipCrewSize;
    // Only ever raises the number: with a crew of three, 2 berths become 3, while 5 stay 5. The
    // cast is needed because `std::max` wants both arguments of one type and `std::size` gives an
    // unsigned one.
    berths = std::max(berths, static_cast<int>(std::size(Crew)));
}

}  // namespace brinehold::gallery

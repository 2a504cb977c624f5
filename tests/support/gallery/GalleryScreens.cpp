// The gallery's screens that are filled as the game fills them: through their presenters, and the fleet's and the
// upgrade's as a player goes through them.

#include <algorithm>
#include <optional>
#include <ostream>

#include "accounts/moderation/StateData.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/upgrades/UpgradeScene.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/AllComponents.h"
#include "entities/components/BuildingComponents.h"
#include "island/grid/SceneSystem.h"
#include "island_hud/chests/LockedObjectPanelViewPresenter.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "island_hud/upgrade/ShipPartInfoViewPresenter.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "management_ui/crew/CrewXpTierViewPresenter.h"
#include "management_ui/fusion/FusionConfirmationPanelViewPresenter.h"
#include "online/chat/ChatMessageData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/moderation/CustomerSupportService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "online_ui/fleet/FleetInvasionResultsViewPresenter.h"
#include "online_ui/fleet/FleetInvasionRewardListViewPresenter.h"
#include "online_ui/fleet/FleetJoinPanelViewPresenter.h"
#include "online_ui/fleet/FleetKickPanelViewPresenter.h"
#include "online_ui/fleet/FleetPlayerInfoPanelViewPresenter.h"
#include "online_ui/moderation/BanPanelViewPresenter.h"
#include "online_ui/moderation/ReportPanelViewPresenter.h"
#include "online_ui/notices/UpdateNotificationPanelViewPresenter.h"
#include "online_ui/pvp/PvpLoseViewPresenter.h"
#include "online_ui/pvp/PvpRankChangePanelViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Localization.h"
#include "progression/chapters/TaskUpdatedEventData.h"
#include "sea_ui/bosses/ZoneBossVictoryViewPresenter.h"
#include "sea_ui/results/SkirmishLoseViewPresenter.h"
#include "sea_ui/strongholds/StrongholdDiscoveryViewPresenter.h"
#include "store/offers/PremiumPurchaseCompletePanelSystem.h"
#include "store/offers/PremiumPurchaseOverlayViewPresenter.h"
#include "store/offers/StarterPackViewPresenter.h"
#include "store/premium_land/PremiumLandViewPresenter.h"
#include "support/Player.h"
#include "support/gallery/GalleryGame.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/ObjectTexts.h"
#include "ui/island_details/IslandPanelViewPresenter.h"
#include "ui/overlays/ChestOverlayViewPresenter.h"
#include "ui/overlays/IslandDiscoveryViewPresenter.h"
#include "ui/panel_ids/ban_panel.h"
#include "ui/panel_ids/cloud_save_panel.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/crew_fusion_confirmation_panel.h"
#include "ui/panel_ids/crew_xp_tier_info.h"
#include "ui/panel_ids/evolve_equipment_panel.h"
#include "ui/panel_ids/fleet_create_panel.h"
#include "ui/panel_ids/fleet_created_confirmation.h"
#include "ui/panel_ids/fleet_finder_panel.h"
#include "ui/panel_ids/fleet_flag_panel.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"
#include "ui/panel_ids/fleet_invasion_results.h"
#include "ui/panel_ids/fleet_invasion_reward_info_panel.h"
#include "ui/panel_ids/fleet_join_overlay.h"
#include "ui/panel_ids/fleet_join_panel.h"
#include "ui/panel_ids/fleet_kick_panel.h"
#include "ui/panel_ids/fleet_panel.h"
#include "ui/panel_ids/fleet_player_info_panel.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/island_details_panel.h"
#include "ui/panel_ids/island_discovery_overlay.h"
#include "ui/panel_ids/level_hud.h"
#include "ui/panel_ids/locked_object_panel.h"
#include "ui/panel_ids/notification_panel.h"
#include "ui/panel_ids/object_info_panel.h"
#include "ui/panel_ids/premium_land_panel.h"
#include "ui/panel_ids/premium_purchase_complete_panel.h"
#include "ui/panel_ids/premium_purchase_overlay.h"
#include "ui/panel_ids/pvp_chest_overlay.h"
#include "ui/panel_ids/pvp_lose_panel.h"
#include "ui/panel_ids/pvp_rank_down_overlay.h"
#include "ui/panel_ids/pvp_rank_up_overlay.h"
#include "ui/panel_ids/report_panel.h"
#include "ui/panel_ids/ship_part_info_panel.h"
#include "ui/panel_ids/skirmish_lose_panel.h"
#include "ui/panel_ids/starter_pack_panel.h"
#include "ui/panel_ids/stronghold_discovery_panel.h"
#include "ui/panel_ids/update_notification_panel.h"
#include "ui/panel_ids/upgrade_equipment_panel.h"
#include "ui/panel_ids/zone_boss_victory_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/popups/NotificationPanelViewPresenter.h"
#include "ui/popups/ObjectInfoViewPresenter.h"
#include "ui/terms/General.h"
#include "ui/terms/Report___Banning.h"

namespace brinehold::gallery {

// Brings the game's panels up with something worth showing in them, using the running session's
// records where they will do and made-up values where they won't. ShowTheUpgrade and ShowTheFleet
// play through a flow and shoot its panels along the way, while FillByPresenter, OpenChest,
// AskToFuse and ShowAnEvolution only open a panel and leave the picture to their caller. The fleet
// panels lean on SailWithAFleet, which founds a fleet once and lets later calls reuse it. A change
// that must hold while a panel is up leaves its undo in the member restore, to be run when the
// panel is done with.
void Gallery::ShowTheUpgrade() {
    const GalleryEntry entry{PanelKind, Constants::PANEL_ID_UPGRADE_EQUIPMENT};
    // Checked before anything else because the steps below really upgrade the session's ship,
    // which a run that doesn't want this panel should not have done to it.
    if (!Wanted(entry)) {
        return;
    }
    const Target proceed("upgrade_equipment_panel/continueButton");
    // Held by reference, not copied, so that each pass of the loop reads the level the ship has by
    // then.
    auto& progression = *player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    // Not every new hull has to bring the panel up, so up to three upgrades are tried. A ship at
    // level 4 is asked to become ship_level_5; if that shows no panel and the level has risen, the
    // next pass asks for ship_level_6, then ship_level_7. A ship that already shows the button
    // skips the loop altogether.
    for (int hull = 0; hull < 3 && !player.Sees(proceed); ++hull) {
        const std::string next = "ship_level_" + std::to_string(progression.shipLevel + 1);
        player.Get<CommandSystem>().Execute(
            {}, MakeRef<CommandData>(CommandData{.type = "UPDATE_SHIP", .output = next}), nullptr);
        // A wait that runs out throws, and here that only means this hull showed no upgrade panel.
        // Whatever did open is closed, so that it doesn't cover what the next upgrade brings, and
        // the loop goes on.
        try {
            player.WaitFor(proceed, 6);
        } catch (const std::exception&) {
            player.Get<GUIService>().CloseAllNonStatePanels();
        }
    }
    // The loop ends either on sight of the button or after its third try, so the button is looked
    // for once more to tell the two apart. Without it the tap below would have nothing to hit.
    if (!player.Sees(proceed)) {
        log << Constants::PANEL_ID_UPGRADE_EQUIPMENT << ": no upgrade of the ship showed it\n";
        return;
    }
    ShootEntryPanel(Constants::PANEL_ID_UPGRADE_EQUIPMENT);
    MakeBerthsForTheCrew();
    player.Tap(proceed);
    // Twice the usual settling time, since the tap sets off what follows the panel. The reports
    // are taken last, so that they also cover the tap and the closing, not just the shot.
    player.Wait(2 * SettleSeconds);
    player.Get<GUIService>().CloseAllNonStatePanels();
    TakeReports(Constants::PANEL_ID_UPGRADE_EQUIPMENT);
}

void Gallery::ShowTheFleet() {
    // These panels are reached one from another: the flag panel, for example, opens from the form
    // that founds a fleet. One wanted id is therefore enough to start the whole walk, and only
    // when none is wanted is it skipped.
    constexpr const char* Screens[] = {
        Constants::PANEL_ID_FLEET_FINDER_PANEL,         Constants::PANEL_ID_FLEET_JOIN_PANEL,
        Constants::PANEL_ID_FLEET_CREATE_PANEL,         Constants::PANEL_ID_FLEET_FLAG_PANEL,
        Constants::PANEL_ID_FLEET_CREATE_CONFIRM_PANEL, Constants::PANEL_ID_FLEET_PANEL};
    if (std::none_of(std::begin(Screens), std::end(Screens), [&](const char* id) { return Wanted({PanelKind, id}); })) {
        return;
    }
    auto& gui = player.Get<GUIService>();
    ClearPraise();
    // One try holds the whole walk, because each step relies on the one before. The first wait
    // that runs out ends it and logs why; panels already shot keep their pictures, and the tidying
    // below runs in either case.
    try {
        gui.OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)->SetEntity(nullptr);
        // Waits for a fleet's name in the list, not merely for the panel, so that the shot shows a
        // filled list. The session has to offer a fleet called Salt Dogs, or the walk ends here.
        player.WaitFor(Target::Text("Salt Dogs"), 10);
        ShootEntryPanel(Constants::PANEL_ID_FLEET_FINDER_PANEL);
        player.Tap("fleet_finder_panel/joinButton");
        player.WaitFor("fleet_join_panel/joinButton", 10);
        ShootEntryPanel(Constants::PANEL_ID_FLEET_JOIN_PANEL);
        // The join panel is closed, not confirmed: the walk goes on from the finder to found a
        // fleet of its own.
        gui.ClosePanelView(Constants::PANEL_ID_FLEET_JOIN_PANEL);
        player.Wait(SettleSeconds);
        player.Tap("createButton");
        player.Tap("nameInput");
        player.Type("Harbour Cats");
        player.Tap("descriptionInput");
        player.Type("We fish, we fight.");
        player.Tap("chooseFlagButton");
        player.WaitFor("fleet_flag_panel/chooseButton", 10);
        ShootEntryPanel(Constants::PANEL_ID_FLEET_FLAG_PANEL);
        player.Tap("fleet_flag_panel/chooseButton");
        // Shot only now, after the flag panel, so that the form is pictured with its name, its
        // description and the chosen flag filled in.
        ShootEntryPanel(Constants::PANEL_ID_FLEET_CREATE_PANEL);
        player.Tap("mainButton");
        player.WaitFor("fleet_created_confirmation/confirmButton", 10);
        ShootEntryPanel(Constants::PANEL_ID_FLEET_CREATE_CONFIRM_PANEL);
        player.Tap("fleet_created_confirmation/confirmButton");
        // A member's card is the sign that the fleet has arrived in the panel; the panel alone
        // could still be without its members.
        player.WaitFor("fleet_panel/membersContent/cardContainer", 10);
        ShootEntryPanel(Constants::PANEL_ID_FLEET_PANEL);
    } catch (const std::exception& error) {
        log << "the fleet: " << error.what() << '\n';
    }
    // Reached after a full walk and after a broken one alike, so that the next screen starts from
    // the home state whatever was left open here.
    gui.CloseAllNonStatePanels();
    gui.ChangeState(homeState, /*force=*/true);
    player.Wait(SettleSeconds);
    TakeReports("the fleet");
}

// Asks the server for the session's own profile, the captain being a member of the fleet that
// SailWithAFleet makes sure of. Returns null when the fetch fails or ends without handing over a
// profile, so callers must check; when no fleet can be founded, the exception passes through.
Ref<RuntimeProfileData> Gallery::FleetMemberProfile() {
    SailWithAFleet();
    Ref<RuntimeProfileData> found;
    bool failed = false;
    const Task<> fetch = player.Get<FleetService>().GetProfile(
        player.Get<PvpService>().GetUserIdFromSession(),
        [&](const Ref<RuntimeProfileData>& profile) { found = profile; }, [&] { failed = true; });
    // Three ways to stop waiting: a profile came, the failure callback ran, or the task ended
    // without calling either. The last one keeps a silent end from using up the whole wait.
    player.WaitUntil(
        "the profile", [&] { return found || failed || fetch.IsCompleted(); }, 10);
    return found;
}

// Makes sure that the session has a fleet: returns at once if there is one, else founds it and
// waits. After a normal return currentFleetData is set, which is what callers rely on when they
// read it straight away; otherwise it throws. Calling it again is cheap and founds no second
// fleet.
void Gallery::SailWithAFleet() {
    auto& fleets = player.Get<FleetService>();
    if (fleets.currentFleetData) {
        return;
    }
    const auto& flags = player.Get<DataProviderSystem>().GetGameConfig()->fleetEmblemNames;
    bool failed = false;
    const Task<> founding = fleets.CreateFleet(
        "Harbour Cats", "We fish, we fight.", flags.empty() ? "" : flags.front(), [](const Ref<FleetData>&) {},
        [&](bool) { failed = true; });
    // The success callback is left empty, so success is read from the service instead: the task
    // must be over and currentFleetData filled. A finished task alone is not enough, as the panels
    // read the fleet from that field.
    player.WaitUntil(
        "the fleet", [&] { return failed || (founding.IsCompleted() && fleets.currentFleetData); }, 20);
    if (failed || !fleets.currentFleetData) {
        throw std::runtime_error("no fleet could be founded");
    }
}

// Makes the task toast appear without playing a task: it sends the event of an updated task for
// the first one still open. The event carries the progress that the task already has, so 3 stays 3
// and nothing is advanced by hand. With no chapters it does nothing; with no open task it logs
// that.
void Gallery::RaiseATaskToast() {
    // An earlier toast has to leave first, or the picture could catch that one instead. If it
    // stays too long, this is logged and the new toast is raised all the same.
    try {
        player.WaitUntilGone("notificationObject", 8);
    } catch (const std::exception&) {
        log << Constants::PANEL_ID_LEVEL_HUD << ": the last task's toast stayed\n";
    }
    const auto& chapters = player.Get<RuntimeChaptersProgressionDataService>().GetCurrentChapters();
    if (!chapters) {
        return;
    }
    for (const auto& [thread, chapter] : *chapters) {
        for (const Ref<RuntimeTaskData>& task : chapter->runtimeTaskData) {
            if (!task->completed) {
                EventDispatcherService<TaskUpdatedEventData>::Dispatch(
                    Constants::EVENT_TASK_UPDATED,
                    {.questId = chapter->chapterId, .taskId = task->taskId, .currentProgress = task->currentProgress});
                // Until its opening tween is over.
                player.Wait(0.5);
                // Leaves both loops, as one toast is enough; going on would send an event for each
                // open task.
                return;
            }
        }
    }
    log << Constants::PANEL_ID_LEVEL_HUD << ": no open task to raise a toast\n";
}

// Opens the panel with the given id and fills it. True means that the panel was set up; false
// means that the id has no branch here or that the data its branch needs was not found. An
// exception from SailWithAFleet is not caught here and reaches the caller. A branch that sets
// restore counts on it being run later.
bool Gallery::FillByPresenter(const std::string& id) {
    auto& gui = player.Get<GUIService>();
    auto& data = player.Get<DataProviderSystem>();
    if (id == Constants::PANEL_BAN) {
        // A mute for a day, for words that another captain reported.
        auto& support = player.Get<CustomerSupportService>();
        UserStateData muted;
        muted.state = Constants::PLAYER_STATE_MUTED;
        muted.reasonId = "inappropriate_message";
        // The end is given in Unix seconds, and 86,400 of them are 24 hours of 60 times 60
        // seconds.
        muted.expireTimestamp = Time::UtcNow().ToUnixSeconds() + 86'400;
        // Setup takes no arguments, so the mute has to be in the support service before it is
        // called. It is cleared right after, so that the captain isn't still muted on the screens
        // that follow.
        support.playerstateData = PlayerStateData::ParseUserData(muted);
        gui.OpenPanelView<BanPanelViewPresenter>(id)->Setup();
        support.playerstateData = PlayerStateData::Cleared();
    } else if (id == Constants::PANEL_ID_CLOUD_SAVE_PANEL) {
        gui.OpenPanelView<CloudSavePanelViewPresenter>(id)->SetupCloudSaveStatusLocalLoadedState();
    } else if (id == Constants::PANEL_ID_CONFIRMATION) {
        // What the crew's screen asks before a berth is bought.
        const auto& crew = *player.Get<RuntimeCrewDataService>().GetRuntimeCrewData();
        const int price = data.GetGameConfig()->shipIncreaseCrewSizeCost;
        // The text takes the size now, the size after buying and the price, in that order: a crew
        // size of 5 is put as 5, then 6, then the cost from the config. The confirm action handed
        // over below is empty, so agreeing buys no berth.
        const std::string text = Format(Localization::Translate("General/IncreaseCrewSize"), ToText(crew.shipCrewSize),
                                        ToText(crew.shipCrewSize + 1), ToText(price));
        gui.OpenPanelView<ConfirmationPanelViewPresenter>(id)->SetData(
            Localization::Translate("General/Confirm"), text, [] {}, true);
    } else if (id == Constants::PANEL_ID_CREW_XP_TIER_INFO) {
        gui.OpenPanelView<CrewXpTierInfoPanelViewPresenter>(id)->Setup();
    } else if (id == Constants::PANEL_ID_INFORMATION) {
        gui.OpenPanelView<InformationPanelViewPresenter>(id, true)->SetData(ScriptLocalization::General::UnderAttack());
    } else if (id == Constants::PANEL_ID_ISLAND_DETAILS_PANEL) {
        gui.OpenPanelView<IslandPanelViewPresenter>(id)->SetDataFromCamp(OpenSea);
    } else if (id == Constants::PANEL_NOTIFICATION) {
        gui.OpenPanelView<NotificationPanelViewPresenter>(id)->SetData(
            ScriptLocalization::Report___Banning::MuteStatus(), ScriptLocalization::Report___Banning::MuteLifted());
    } else if (id == Constants::PANEL_OBJECT_INFO) {
        const Ref<GridObjectData> wood = data.GetGridObjectData("wood_2");
        gui.OpenPanelView<ObjectInfoViewPresenter>(id)->Setup(GetObjectName(wood), GetObjectDescription(wood),
                                                              player.Get<SpriteAtlasService>().GetSprite(wood->icon));
    } else if (id == Constants::PANEL_ID_PREMIUM_LAND_PANEL) {
        // This panel is brought up by a GUI state, not by OpenPanelView, so it is filled first and
        // the change of state then shows it with its contents.
        gui.GetPanelView<PremiumLandViewPresenter>(id)->Setup();
        gui.ChangeState(Constants::GUI_STATE_ID_PREMIUM_LAND_PANEL);
    } else if (id == Constants::PANEL_ID_PREMIUM_PURCHASE_COMPLETE) {
        const auto& offers = data.GetAllPremiumItemShopData();
        const auto gems = std::find_if(offers.begin(), offers.end(), [](const Ref<PremiumItemShopData>& offer) {
            return offer->premiumItemType == PremiumItemType::HardCurrency;
        });
        // Without an offer of hard currency there is nothing to dereference, so this has to come
        // before the use of gems below.
        if (gems == offers.end()) {
            return false;
        }
        player.Get<PremiumPurchaseCompletePanelSystem>().Setup(*gems, [] {});
    } else if (id == Constants::PANEL_ID_PREMIUM_PURCHASE_OVERLAY) {
        gui.OpenPanelView<PremiumPurchaseOverlayViewPresenter>(id)->Setup(/*showMailbox=*/true);
    } else if (id == Constants::PANEL_ID_STARTER_PACK_PANEL) {
        // The offer as it runs, a day and a half before it ends.
        auto& record = *player.Get<RuntimePlayerDataService>().GetRuntimePlayerData();
        // The true end is copied before it is overwritten, and an unset one is copied as unset, so
        // that restore can also bring back a captain who had no offer.
        const std::optional<DateTime> ends = record.starterPackEndTime;
        record.starterPackEndTime = player.Get<TimeService>().GetServerTime() + TimeSpan::FromHours(36);
        gui.OpenPanelView<StarterPackViewPresenter>(id)->Setup();
        gui.ChangeState(Constants::GUI_STATE_ID_STARTER_PACK_PANEL);
        // Put back by restore and not here, so that the made-up end holds for as long as the panel
        // is shown. The record is captured by reference and must still exist when restore runs;
        // the old end is captured by value, because the local is gone by then.
        restore = [&record, ends] { record.starterPackEndTime = ends; };
    } else if (id == Constants::PANEL_ID_SHIP_PART_INFO_PANEL) {
        // What a part of the grown ship is for, as its order's info button tells it; a ship too small for parts
        // shows the first sails that a bigger hull takes.
        for (const Ref<GameEntity>& part : Contexts::sharedInstance().game.GetEntities(GameMatcher::ShipPart)) {
            if (part->isEnabled() && part->hasOrderList() && part->orderList().data) {
                gui.OpenPanelView<ShipPartInfoViewPresenter>(id)->Setup(part->objectData(), part->orderList().data);
                return true;
            }
        }
        const Ref<OffGridObjectData> sails = data.GetOffGridObject(FirstSails);
        // No sails leads to no order, so the single check below covers a missing object as well as
        // a missing order list.
        const Ref<OrderListData> order = sails ? data.GetOrderListData(sails->orderListId) : nullptr;
        if (!order) {
            return false;
        }
        // There is no entity on this path, so the object's identity is put together from the
        // static record.
        gui.OpenPanelView<ShipPartInfoViewPresenter>(id)->Setup(
            {.objectId = sails->objectId, .typeId = sails->typeId, .level = sails->level}, order);
    } else if (id == Constants::PANEL_REPORT) {
        // A rival's words in the global chat, as its report button asks about them.
        const auto message = MakeRef<ChatMessageData>();
        message->messageId = "gallery";
        message->chatMessageContentData =
            MakeRef<ChatMessageContentData>(ChatMessageContentData{.playerName = "Saltbeard", .message = "Arr!"});
        gui.OpenPanelView<ReportPanelViewPresenter>(id)->SetData(message);
    } else if (id == Constants::PANEL_FLEET_PLAYER_INFO_PANEL || id == Constants::PANEL_ID_FLEET_KICK_PANEL) {
        // The captain as a hand of the fleet founded on the way, as the server tells of one.
        const Ref<RuntimeProfileData> member = FleetMemberProfile();
        if (!member) {
            log << id << ": no hand of a fleet to show\n";
            return false;
        }
        // Both panels show the same member, so they share the fetch above. The kick panel gets an
        // empty action: confirming it removes nobody from the fleet.
        if (id == Constants::PANEL_ID_FLEET_KICK_PANEL) {
            gui.OpenPanelView<FleetKickPanelViewPresenter>(id)->Setup(member, [] {});
        } else {
            gui.OpenPanelView<FleetPlayerInfoPanelViewPresenter>(id)->Setup(member);
        }
    } else if (id == Constants::PANEL_ID_FLEET_JOIN_OVERLAY) {
        // The cheer after a join, for the fleet founded on the way.
        SailWithAFleet();
        gui.OpenPanelView<FleetJoinedOverlayViewPresenter>(id)->Setup(player.Get<FleetService>().currentFleetData);
    } else if (id == Constants::PANEL_PVP_CHEST_OVERLAY) {
        // The chest that a fleet's invasion hands out when it is collected.
        const Ref<GridObjectData> chest = data.GetGridObjectData("unlocked_chest_gold_invasion_3");
        if (!chest) {
            return false;
        }
        gui.OpenPanelView<ChestOverlayViewPresenter>(id)->Setup(chest->icon);
    } else if (id == Constants::PANEL_ID_FLEET_INVASION_ENTER) {
        // The invasion that the fleet founded on the way fights.
        SailWithAFleet();
        gui.OpenPanelView<FleetInvasionEnterViewPresenter>(id)->Setup();
    } else if (id == Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS) {
        // The chests of the invasion, as the info button of its chest track lists them.
        gui.OpenPanelView<FleetInvasionRewardListViewPresenter>(id)->Setup();
    } else if (id == Constants::PANEL_ID_FLEET_INVASION_RESULTS) {
        // A raid on the invasion that beat the captain's best, counted up as the screen counts it.
        SailWithAFleet();
        const Ref<FleetData> fleet = player.Get<FleetService>().currentFleetData;
        if (!fleet) {
            return false;
        }
        // The fleet's record as the server keeps it once the raid is counted.
        if (fleet->invasionData) {
            fleet->invasionData->invasionScores[player.Get<PvpService>().GetUserIdFromSession()] = 1'240;
        }
        gui.OpenPanelView<FleetInvasionResultsViewPresenter>(id)->Setup(1'240, fleet, 980);
        // The figures begin to count only after this delay, so it is waited out here, before the
        // caller goes on.
        player.Wait(FleetInvasionResultsViewPresenter::COUNT_UP_DELAY_SECONDS);
    } else if (id == Constants::PANEL_PVP_LOSE_PANEL) {
        // A raid lost, with the trophies that it cost.
        gui.OpenPanelView<PvpLoseViewPresenter>(id)->Setup(18);
    } else if (id == Constants::PANEL_SKIRMISH_LOSE_PANEL) {
        gui.OpenPanelView<SkirmishLoseViewPresenter>(id)->Setup(data.GetSkirmish(Skirmish), false);
    } else if (id == Constants::PANEL_ID_STRONGHOLD_DISCOVERY) {
        gui.OpenPanelView<StrongholdDiscoveryViewPresenter>(id)->SetData(Stronghold);
    } else if (id == Constants::PANEL_ID_ISLAND_DISCOVERY) {
        // As the first landing on an island announces it, with its name.
        gui.OpenPanelView<IslandDiscoveryViewPresenter>(id, /*isGlobal=*/true)
            ->Setup(data.GetLevelDetailsData("island_level_0"));
    } else if (id == Constants::PANEL_ID_ZONE_BOSS_VICTORY_PANEL) {
        // As the fall of the sea's first monster opens it, with the prize that it leaves.
        const auto& bosses = data.GetAllZoneBossData();
        // front() on an empty list is undefined, so this check has to stay ahead of it.
        if (bosses.empty()) {
            return false;
        }
        gui.OpenPanelView<ZoneBossVictoryViewPresenter>(id)->SetData(bosses.front(), {});
    } else if (id == Constants::PANEL_ID_UPDATE_NOTIFICATION) {
        gui.OpenPanelView<UpdateNotificationPanelViewPresenter>(id)->SetupVersionUpdate();
    } else if (id == Constants::PANEL_PVP_RANK_UP_OVERLAY || id == Constants::PANEL_PVP_RANK_DOWN_OVERLAY) {
        const Ref<PvpLeagueData> lowest = data.GetLeagueDataForLowestTrophyCount();
        // One trophy above the lowest league's top falls into the league after it: if the lowest
        // ended at 199, the lookup would be for 200. A missing lowest league gives a null next, so
        // one check does for both.
        const Ref<PvpLeagueData> next = lowest ? data.GetLeagueDataForTrophyCount(lowest->MaxTrophies + 1) : nullptr;
        if (!next) {
            return false;
        }
        const bool up = id == Constants::PANEL_PVP_RANK_UP_OVERLAY;
        // Setup takes the league left and then the league entered. Rising goes from lowest to
        // next, falling from next to lowest, so the same two records serve both overlays.
        gui.OpenPanelView<PvpRankChangePanelViewPresenter>(id)->Setup(up ? lowest : next, up ? next : lowest);
    } else {
        return false;
    }
    return true;
}

// Opens the locked object's panel for the first such chest on the grid. With none there, the panel
// is still opened, only unfilled, and the log says so, so that an empty picture can be explained.
void Gallery::OpenChest() {
    const auto chests = player.Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(LockedChest);
    if (chests.empty()) {
        log << Constants::PANEL_ID_LOCKED_OBJECT_PANEL << ": no chest on the island, so it opens empty\n";
        player.Get<GUIService>().OpenPanelView(Constants::PANEL_ID_LOCKED_OBJECT_PANEL, true);
        return;
    }
    const Ref<GameEntity> chest = chests.front();
    player.Get<GUIService>()
        .OpenPanelView<LockedObjectPanelViewPresenter>(Constants::PANEL_ID_LOCKED_OBJECT_PANEL)
        ->Setup(chest);
}

// Fills the fusion question with the first active crew member. The check for an empty crew guards
// the front() below; nobody aboard means a logged, unfilled panel and no failure.
void Gallery::AskToFuse() {
    auto& gui = player.Get<GUIService>();
    const Ref<RuntimeCrewData> crew = player.Get<RuntimeCrewDataService>().GetRuntimeCrewData();
    if (crew->activeCrewMembers.empty()) {
        log << Constants::PANEL_ID_CREW_FUSION_CONFIRMATION << ": nobody aboard to train, so it opens empty\n";
        gui.OpenPanelView(Constants::PANEL_ID_CREW_FUSION_CONFIRMATION, true);
        return;
    }
    gui.OpenPanelView<FusionConfirmationPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION_CONFIRMATION)
        ->SetData(crew->activeCrewMembers.front(), crew);
}

// Sets the stage of an evolution by hand, then opens its panel with the old piece and the one it
// turns into. If either record is missing, it opens the bare panel, starts no scene and leaves
// restore as it was.
void Gallery::ShowAnEvolution() {
    auto& data = player.Get<DataProviderSystem>();
    const Ref<EquipmentData> old = data.GetEquipmentData(EvolvingPiece);
    const Ref<EquipmentData> evolved = old ? data.GetEquipmentData(old->evolutionOutput) : nullptr;
    auto& gui = player.Get<GUIService>();
    if (!evolved) {
        log << Constants::PANEL_ID_EVOLUTION_PANEL << ": " << EvolvingPiece << " evolves into nothing\n";
        gui.OpenPanelView(Constants::PANEL_ID_EVOLUTION_PANEL, true);
        return;
    }
    // The piece stands on the stage that an evolution sets, beside the panel: a gun of the ship's deck stands in.
    const auto scene = MakeRef<UpgradeScene>();
    scene->CloseGUI();
    const auto guns = Contexts::sharedInstance().game.GetEntities(GameMatcher::GridEquipment);
    // Only a piece with a view will do, as the camera is framed on its view object. If no gun has
    // one, the panel is shown with no piece beside it.
    const auto gun =
        std::find_if(guns.begin(), guns.end(), [](const Ref<GameEntity>& piece) { return piece->hasView(); });
    const Ref<GameEntity> piece = gun != guns.end() ? *gun : nullptr;
    if (piece) {
        scene->Frame(piece->viewObject(), EvolutionPadding, Constants::EVOLUTION_PANEL_CAMERA_SETTINGS_ID);
        // Gives the camera time to reach its frame before the rays and the reveal are set on the
        // piece.
        player.Wait(1);
        UpgradeScene::ShowRaysBehind(piece);
        scene->Reveal(piece);
        // Takes the rays and the highlight off the piece before the scene itself ends. Both
        // branches set restore before the panel is opened, so the way back is in place even if a
        // later step throws.
        restore = [scene, piece] {
            UpgradeScene::TakeRaysAway(piece);
            UpgradeScene::Unhighlight(piece);
            scene->End();
        };
    } else {
        restore = [scene] { scene->End(); };
    }
    const Handle<UpgradeViewPresenter> panel =
        scene->OpenPanel(Constants::GUI_STATE_ID_EVOLUTION_STATE, Constants::PANEL_ID_EVOLUTION_PANEL);
    // The title is the evolved piece's name, while the level passed is the highest of the old one.
    // The closing action is empty, since restore does the tidying.
    panel->SetupEquipment(Localization::Translate("Equipment/" + evolved->id), old, evolved, old->maxLevel, [] {});
    if (piece) {
        // Comes after the panel has been opened because the piece is placed in relation to it,
        // over the time that the scene's own settings give.
        scene->StandOnStage({piece}, *panel, scene->settings->positionTime);
    }
}

}  // namespace brinehold::gallery

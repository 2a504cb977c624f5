#include "support/Gallery.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>

#include <fmt/format.h>

#include "accounts/moderation/StateData.h"
#include "app/base/Constants.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandRecords.h"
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
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/components/BuildingComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewService.h"
#include "island/dialogs/DialogSystem.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "island_hud/chests/LockedObjectPanelViewPresenter.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "island_hud/upgrade/ShipPartInfoViewPresenter.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "management_ui/crew/CrewXpTierViewPresenter.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "management_ui/equipment/EquipmentManagementPanelViewPresenter.h"
#include "management_ui/fusion/FusionConfirmationPanelViewPresenter.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "online/chat/ChatMessageData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetService.h"
#include "online/moderation/CustomerSupportService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "online_ui/fleet/FleetInvasionResultsViewPresenter.h"
#include "online_ui/fleet/FleetInvasionRewardListViewPresenter.h"
#include "online_ui/fleet/FleetKickPanelViewPresenter.h"
#include "online_ui/fleet/FleetPlayerInfoPanelViewPresenter.h"
#include "online_ui/moderation/BanPanelViewPresenter.h"
#include "online_ui/moderation/ReportPanelViewPresenter.h"
#include "online_ui/notices/UpdateNotificationPanelViewPresenter.h"
#include "online_ui/pvp/PvpLoseViewPresenter.h"
#include "online_ui/pvp/PvpRankChangePanelViewPresenter.h"
#include "online_ui/pvp/PvpWinViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Localization.h"
#include "progression/chapters/TaskUpdatedEventData.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"
#include "sea_ui/arenas/FortArenaWinViewPresenter.h"
#include "sea_ui/bosses/ZoneBossVictoryViewPresenter.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/respawn/PlayerShipRespawnViewPresenter.h"
#include "sea_ui/results/SkirmishLoseViewPresenter.h"
#include "sea_ui/results/SkirmishWinViewPresenter.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "sea_ui/strongholds/StrongholdDiscoveryViewPresenter.h"
#include "store/offers/PremiumPurchaseCompletePanelSystem.h"
#include "store/offers/PremiumPurchaseOverlayViewPresenter.h"
#include "store/offers/StarterPackViewPresenter.h"
#include "store/premium_land/PremiumLandViewPresenter.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/ObjectTexts.h"
#include "ui/island_details/IslandPanelViewPresenter.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/popups/NotificationPanelViewPresenter.h"
#include "ui/popups/ObjectInfoViewPresenter.h"
#include "ui/terms/General.h"
#include "ui/terms/Report___Banning.h"
#include "ui/widgets/TimedCloseView.h"

namespace brinehold {

namespace {

constexpr char LevelKind[] = "level";
constexpr char PanelKind[] = "panel";
constexpr char HudKind[] = "hud";

/// How the gallery reaches a level: by travelling to its map (the ship's deck is that of the hull that the ship has),
/// or from the open sea through the screen that a player
/// attacks from, so that the battle has its foes. A fleet's invasion is entered from home, through its screen, once
/// the captain sails with a fleet.
enum class Way { Travel, ShipDeck, Skirmish, Stronghold, FortArena, Duel, Invasion };

/// A kind of level, and the map that stands for it.
struct LevelKindMap {
    const char* kind;
    const char* levelId;
    Way way = Way::Travel;
};

/// The first island is where the game starts, so it comes first and needs no travel.
constexpr LevelKindMap Levels[] = {
    {"first_island", "island_level_0"},
    {"camp", "camp_island_level"},
    {"rev_island", "island_level_rev_0"},
    {"tavern", "tavern_level_2"},
    {"ship_deck", "ship_level_0", Way::ShipDeck},
    {"zone", "zone_level_0_rev"},
    {"battle", "skirmish_level_0", Way::Skirmish},
    {"stronghold", "stronghold_blast_battle", Way::Stronghold},
    {"fort_arena", "fort_arena_rev_13", Way::FortArena},
    {"pvp", "pvp_battle_level_0", Way::Duel},
    {"invasion", "fleet_invasion_level_0", Way::Invasion},
};

/// How a panel is opened as a player opens it, so that its presenter fills it: by a tap on a button of the island's
/// HUD, or on a shown text of another panel that is opened first. The others are opened by their id.
struct Opener {
    const char* panel;
    const char* tap;
    const char* within = nullptr;
    /// A second tap, on what the first one showed.
    const char* then = nullptr;
};

constexpr Opener Openers[] = {
    {"quest_panel", "open_chapter_panel"},
    {"zone_map_panel", "open_world_map"},
    {"pvp_panel", "open_pvp_panel"},
    {"pvp_league_info_panel", "open_pvp_panel", nullptr, "pvp_panel/chestProgressButton"},
    {"inventory_panel", "inventory_button"},
    {"item_shop_panel", "item_shop"},
    {"store_payment_sheet", "item_shop", nullptr, "premium_item_shop_item_tab/buyButton"},
    {"management_panel", "crew_selection"},
    {"crew_collection_panel", "crew_collection"},
    {"crew_member_card_panel", "crew_collection", nullptr, "template_crew_collection_card_unlocked"},
    {"settings_panel", "settingsButton"},
    {"cloud_settings_panel", "cloudSettingsButton"},
    {"mailbox_letter_panel", "Invasion Spoils", "mailbox_panel"},
};

/// The commands with which the chapters up to that level open the HUD's buttons.
constexpr const char* UnlockedButtons[] = {
    "ui_enable_crew_HUD",  "ui_enable_inventory_HUD", "ui_enable_crew_collection_HUD",
    "ui_enable_item_shop", "ui_enable_pvp_hud",       "show_camp_buttons"};

/// A screen that a button on the HUD of an object of this type opens.
struct ObjectPanel {
    const char* typeId;
    /// None when the tap on the object opens the screen by itself.
    const char* button;
    const char* panel;
    /// The fog that hides the object until a chapter lifts it.
    const char* fog = nullptr;
    /// A button of the screen that a player presses before it is taken.
    const char* press = nullptr;
};

constexpr ObjectPanel ObjectPanels[] = {
    // The depot with a hand posted at it, as one that ships its island's harvest.
    {"depot", "depot_hud/manageButton", "crew_depot_selection_panel", nullptr,
     "crew_depot_selection_panel/activateButton"},
    {"black_market", nullptr, "black_market_panel", "camp_cloud_5"},
};

/// The screens that are filled and taken over a level rather than at home.
constexpr const char* PanelsOnLevels[] = {Constants::PANEL_ID_PLAYER_SHIP_RESPAWN, Constants::PANEL_SKIRMISH_WIN_PANEL,
                                          Constants::PANEL_FORT_ARENA_WIN, Constants::PANEL_PVP_WIN_PANEL,
                                          Constants::PANEL_PVP_PLAYER_INFO_PANEL};

/// The screen HUD of each kind of level, shown over that level rather than over the island.
constexpr std::pair<const char*, const char*> LevelHuds[] = {{"zone", "zone_hud"},
                                                             {"zone", "mini_map"},
                                                             {"battle", "skirmish_hud"},
                                                             {"stronghold", "skirmish_hud"},
                                                             {"fort_arena", "fort_arena_hud"},
                                                             {"pvp", "pvp_hud"},
                                                             {"invasion", "fleet_invasion_hud"}};

/// Pirates to have aboard, so that the crew's screens and figures have somebody to show.
constexpr const char* Crew[] = {"crew_member_carpenter_2", "crew_member_harvester_r_1", "crew_member_gunner_2"};

/// Pirates on the island, not aboard: one to post at a depot, and one still free.
constexpr const char* FreeHands[] = {"crew_member_navigator_3", "crew_member_harvester_w_1"};

/// The command with which the opening lessons start the story's first chapter.
constexpr char FirstChapter[] = "start_chapter_A";

/// Enough for pirate level 9, where most of the game is open.
constexpr int ExperienceGained = 1'500;
constexpr char LevelUpDialog[] = "pirate_levelUp_dialog";
constexpr char Dialog[] = "bottle_0";
constexpr char LockedChest[] = "locked_chest_wooden";
/// A piece whose evolution the evolution's panel shows: the first gun, into the next rarity.
constexpr char EvolvingPiece[] = "weapon_1_rarity_0";
/// Armour to mount beside that gun.
constexpr char Armour[] = "resist_0_rarity_0";
/// The hull that the ship grows to before the pictures: the first with a slot for a gun and one for armour.
constexpr int ShipLevel = 2;
/// A depot that stands, so that its crew has a screen to show.
constexpr char Depot[] = "depot_1";
constexpr char OpenSea[] = "zone_level_0_rev";
constexpr char Skirmish[] = "skirmish_raid_0";
constexpr char Stronghold[] = "zone_stronghold_type_blast";
constexpr char FortArenaIsland[] = "island_level_rev_13";
constexpr char FirstSails[] = "sail_ship_part_0";
/// The card of the merchant's pier, and the fog over the pier on the camp.
constexpr char PierCard[] = "trade_fleet_hud";
constexpr char PierFog[] = "camp_cloud_4";
/// The balloon over something adrift, which shows once the ship is alongside.
constexpr char TapAdrift[] = "tap_nearby_ship_hud";

/// Seconds for a screen to finish its opening tweens, so that the picture shows it at rest.
constexpr double SettleSeconds = 1.5;
/// How much room an evolution's stage leaves around the piece, as the evolution itself frames it.
constexpr float EvolutionPadding = 1.5f;
constexpr double ArrivalSeconds = 4;

std::vector<std::string> TemplatesIn(std::string_view folder) {
    std::vector<std::string> found;
    for (const std::string& address : Templates::Addresses()) {
        if (address.starts_with(folder) && address.find('/', folder.size()) == std::string::npos) {
            found.push_back(address);
        }
    }
    return found;
}

/// The templates of content/views/panels and content/views/huds (and hud/), by the id that their root takes.
std::vector<std::string> TemplateIds(std::initializer_list<std::string_view> folders) {
    std::vector<std::string> ids;
    for (const std::string_view folder : folders) {
        for (const std::string& address : TemplatesIn(folder)) {
            ids.push_back(address.substr(folder.size()));
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

class Gallery {
public:
    Gallery(std::filesystem::path folder, const std::vector<std::string>& only, std::ostream& log)
        : folder(std::move(folder)), only(only.begin(), only.end()), log(log) {}

    /// Plays the same game, and on each kind of level hands the player to `visit` instead of taking pictures.
    std::vector<std::string> Tour(const LevelVisit& visit) {
        visitor = visit;
        player.expectsFailedCommands = true;
        player.PassStarterPackOffer();
        Fill();
        TakeReports("filling the game");
        for (const LevelKindMap& level : Levels) {
            VisitLevel(level);
        }
        player.Quit();
        return std::move(result.missed);
    }

    GalleryResult Make() {
        player.expectsFailedCommands = true;
        player.PassStarterPackOffer();
        MissUnknown();
        Fill();
        TakeReports("filling the game");
        for (const LevelKindMap& level : Levels) {
            if (level.way != Way::Invasion) {
                VisitLevel(level);
            }
        }
        ReturnHome();
        ShowTheUpgrade();
        homeState = player.Get<GUIService>().CurrentStateId();
        ShowTheFleet();
        // The invasion is fought by the fleet founded on the way.
        for (const LevelKindMap& level : Levels) {
            if (level.way == Way::Invasion) {
                VisitLevel(level);
            }
        }
        for (const std::string& address : TemplatesIn("panels/")) {
            ShowPanel(address);
        }
        for (const std::string& hud : TemplateIds({"huds/", "hud/"})) {
            if (Wanted({HudKind, hud}) && !shownHuds.contains(hud)) {
                Miss({HudKind, hud}, "no object on the levels shown carries it");
            }
        }
        player.Quit();
        TakeReports("quitting");
        return std::move(result);
    }

private:
    bool Wanted(const GalleryEntry& entry) const { return only.empty() || only.contains(entry.Name()); }

    bool WantsAny(std::string_view kind) const {
        return only.empty() ||
               std::any_of(only.begin(), only.end(), [&](const std::string& name) { return name.starts_with(kind); });
    }

    /// Whether a screen opened from an object on a level, or over a level, is asked for, so that the levels are
    /// visited for it.
    bool WantsObjectPanel() const {
        return std::any_of(std::begin(ObjectPanels), std::end(ObjectPanels),
                           [&](const ObjectPanel& opened) {
                               return Wanted({PanelKind, opened.panel});
                           }) ||
               std::any_of(std::begin(PanelsOnLevels), std::end(PanelsOnLevels),
                           [&](const char* id) {
                               return Wanted({PanelKind, id});
                           }) ||
               std::any_of(std::begin(LevelHuds), std::end(LevelHuds), [&](const auto& hud) {
                   return Wanted({PanelKind, hud.second});
               });
    }

    void MissUnknown() {
        std::set<std::string> known;
        for (const GalleryEntry& entry : GalleryEntries()) {
            known.insert(entry.Name());
        }
        for (const std::string& name : only) {
            if (!known.contains(name)) {
                result.missed.push_back(
                    fmt::format("{}: there is no such entry; tools/gallery --list lists them", name));
                log << "could not show " << result.missed.back() << '\n';
            }
        }
    }

    /// A picture was taken, and what it shows is wrong, such as a text too long for its box.
    void Fault(const GalleryEntry& entry, const std::string& what) {
        result.faults.push_back(fmt::format("{}: {}", entry.Name(), what));
    }

    void Miss(const GalleryEntry& entry, const std::string& why) {
        result.missed.push_back(fmt::format("{}: {}", entry.Name(), why));
        log << "could not show " << result.missed.back() << '\n';
    }

    /// The reports since the last call, joined, or empty when all went well.
    std::string TakeReports(std::string_view during) {
        const std::vector<std::string> reports = player.reports.TakeAll();
        if (reports.empty()) {
            return "";
        }
        std::string joined = Strings::Join("; ", reports);
        log << "reports while " << during << ": " << joined << '\n';
        return joined;
    }

    /// Each level climbed is praised in its own screen, which comes up whenever the queue of popups is free, and
    /// would stand before the picture or the button to be tapped.
    void ClearPraise() {
        auto& gui = player.Get<GUIService>();
        for (int tries = 0; gui.IsPanelOpen(LevelUpDialog) && tries < 20; ++tries) {
            gui.ClosePanelView(LevelUpDialog);
            player.Wait(SettleSeconds);
        }
    }

    /// Pip types his tips out a letter at a time; a picture waits for the one under way to be whole.
    void LetPipFinish() {
        const Target tip("hints_hud/label");
        const auto typedOut = [&] {
            if (!player.Sees(tip)) {
                return true;
            }
            const std::string text = player.TextOf(tip);
            return !text.empty() && std::string_view(".!?").find(text.back()) != std::string_view::npos;
        };
        try {
            player.WaitUntil("Pip's tip to be typed out", typedOut, 5);
        } catch (const std::exception&) {
            log << "Pip's tip was still being typed\n";
        }
    }

    void Shoot(const GalleryEntry& entry) {
        if (entry.id != LevelUpDialog) {
            ClearPraise();
        }
        LetPipFinish();
        // The island's HUD is shown with a toast of a task's progress, which goes by itself after a few seconds.
        if (entry.kind == PanelKind && entry.id == Constants::PANEL_ID_LEVEL_HUD) {
            RaiseATaskToast();
        }
        const std::filesystem::path file = folder / entry.kind / (entry.id + ".png");
        std::filesystem::create_directories(file.parent_path());
        player.Shot(file);
        result.written.push_back(file);
        log << "wrote " << file.string() << '\n';
    }

    /// A player some way into the game: the lessons done, a purse to spend, and goods on the island.
    void Fill() {
        player.Get<GUIService>().ClosePanelView(Constants::PANEL_ID_TUTORIAL_INTRO);
        player.Get<TutorialService>().CompleteAllTutorials();
        auto& currencies = player.Get<RuntimeCurrencyDataService>();
        currencies.GainSC(12'450);
        currencies.GainHC(85);
        currencies.GainPlans(40);
        currencies.GainBattleTokens(5);
        auto& commands = player.Get<CommandSystem>();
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
        GrowTheShip();
        for (const char* piece : {EvolvingPiece, Armour}) {
            Own(piece);
        }
        MakeBerthsForTheCrew();
        for (const char* crewId : Crew) {
            const Ref<RuntimePlayerCrewMemberData> member = player.Get<CrewService>().CreateRuntimeCrewMember(crewId);
            player.Get<RuntimeCrewDataService>().GetRuntimeCrewData()->activeCrewMembers.push_back(member);
            player.Get<CrewObjectLoaderSystem>().SpawnCrewMemberOnShip(member);
        }
        // Hands ashore, free for a depot.
        for (const char* crewId : FreeHands) {
            player.Get<CrewService>().CreateRuntimeCrewMember(crewId);
        }
        for (const char* item : {"wood", "rope", "cloth", "iron"}) {
            player.Get<InventoryService>().AddItem(item, 3);
        }
        player.Get<MailBoxSystem>().SendMessage(
            "invasionReward",
            {{.gridObjectId = "unlocked_chest_gold_invasion_3", .icon = "chest_type_3", .quantity = 1}});
        player.Wait(ArrivalSeconds);
        // The level reached on the way opens its own screen, which would stand before the first picture.
        player.Get<GUIService>().CloseAllNonStatePanels();
        player.Wait(SettleSeconds);
        MountThePieces();
    }

    /// The first hulls, as a player builds them; the second one's show is passed with its Continue button.
    void GrowTheShip() {
        auto& progression = *player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
        while (progression.shipLevel < ShipLevel) {
            const int from = progression.shipLevel;
            const std::string next = "ship_level_" + std::to_string(from + 1);
            player.Get<CommandSystem>().Execute(
                {}, MakeRef<CommandData>(CommandData{.type = "UPDATE_SHIP", .output = next}), nullptr);
            player.Wait(ArrivalSeconds);
            ClearPraise();
            if (player.Sees("upgrade_equipment_panel/continueButton")) {
                player.Tap("upgrade_equipment_panel/continueButton");
                player.Wait(2 * SettleSeconds);
            }
            if (progression.shipLevel == from) {
                log << "the ship did not grow to " << next << '\n';
                break;
            }
        }
        player.Get<GUIService>().CloseAllNonStatePanels();
    }

    /// The gun and the armour go onto the ship's slots as a player puts them there: on the equipment tab of the
    /// ship's screen, each card turned over and its Mount button pressed.
    void MountThePieces() {
        try {
            player.Tap("crew_selection");
            player.WaitFor("management_panel", 10);
            player.WaitUntilGone("loading");
            if (!player.Sees("equipmentManagementPanelViewPresenter")) {
                player.Tap("equipmentManagementPanelTabViewPresenter/selectButton");
                player.WaitFor("equipmentManagementPanelViewPresenter", 10);
                player.WaitUntilGone("loading_opaque");
            }
            auto& tab = *player.Get<GUIService>()
                             .GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)
                             ->EquipmentTab();
            for (const char* piece : {EvolvingPiece, Armour}) {
                const auto& cards = tab.AvailableCards();
                const auto card = std::find_if(cards.begin(), cards.end(), [&](const auto& each) {
                    return each->GetShipEquipmentData()->Id == piece;
                });
                if (card == cards.end()) {
                    log << "no card of " << piece << " to mount\n";
                    continue;
                }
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
        player.Wait(SettleSeconds);
    }

    /// A piece on the island that the ship's record owns, as one found or bought is.
    void Own(const char* objectId) {
        player.Get<CommandSystem>().Execute({}, CommandRecords::SpawnOnGrid(objectId, 1), Vector3(), Ref<GameEntity>());
        const Ref<RuntimeShipData> ship = player.Get<RuntimeShipDataService>().GetRuntimeShipData();
        const std::string levelId = player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId;
        for (const Ref<GameEntity>& piece : player.Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(objectId)) {
            const int level = piece->hasGridEquipment() ? piece->gridEquipment().Level : 0;
            const auto owned = MakeRef<RuntimeShipEquipmentData>(objectId, piece->uniqueId(), level, levelId);
            ship->AvailableEquipments.push_back(owned);
            ship->NewEquipments.push_back(owned);
        }
    }

    bool Travel(const std::string& levelId) {
        bool arrived = false;
        player.Get<GUIService>().CloseAllNonStatePanels();
        player.Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { arrived = true; });
        try {
            player.WaitUntil(
                "the arrival", [&] { return arrived; }, 60);
        } catch (const std::exception&) {
            return false;
        }
        player.Wait(ArrivalSeconds);
        return true;
    }

    void VisitLevel(const LevelKindMap& level) {
        const GalleryEntry entry{LevelKind, level.kind};
        const bool wantsLevel = Wanted(entry);
        if (!wantsLevel && !(only.empty() || WantsAny("hud/") || WantsObjectPanel())) {
            return;
        }
        const bool isHome = level.levelId == std::string_view(Levels[0].levelId);
        if (!isHome && !Reach(level)) {
            Miss(entry, fmt::format("{} did not load: {}", level.levelId, TakeReports("travelling")));
            ReturnHome();
            return;
        }
        if (visitor) {
            visitor(player, level.kind);
            ReturnHome();
            return;
        }
        if (const std::string reports = TakeReports(level.kind); !reports.empty() && wantsLevel) {
            Miss(entry, reports);
        } else if (wantsLevel) {
            Shoot(entry);
            if (const std::string reports = TakeReports(level.kind); !reports.empty()) {
                Fault(entry, reports);
            }
        }
        ShowHudsOnLevel(level.kind);
        ShowPanelsOfObjects();
        ShowThePier(level.kind);
        ShowPanelsOnLevel(level.kind);
        if (!isHome) {
            ReturnHome();
        }
    }

    /// The screens that a button on an object's HUD opens, filled for that object: the object is tapped, and then
    /// the button.
    void ShowPanelsOfObjects() {
        for (const ObjectPanel& opened : ObjectPanels) {
            const GalleryEntry entry{PanelKind, opened.panel};
            if (!Wanted(entry) || shownPanels.contains(opened.panel)) {
                continue;
            }
            if (opened.fog) {
                player.Get<GridCloudSystem>().TryUnlockCloud(opened.fog, "", /*forced=*/true);
                player.Wait(SettleSeconds);
            }
            const Ref<GameEntity> object = player.Get<SceneSystem>().GetEntityWithTypeId(opened.typeId);
            if (!object || !object->hasView()) {
                continue;
            }
            player.Get<CameraService>().SetPosition(object->position().WithY(0));
            player.Wait(SettleSeconds);
            ClearPraise();
            try {
                player.Tap(object->position());
                if (opened.button) {
                    player.WaitFor(opened.button, 5);
                    player.Tap(opened.button);
                }
                player.WaitUntil(
                    opened.panel, [&] { return player.Get<GUIService>().IsPanelOpen(opened.panel); }, 10);
                if (opened.press) {
                    player.WaitFor(opened.press, 5);
                    player.Tap(opened.press);
                    player.Wait(SettleSeconds);
                }
            } catch (const std::exception& error) {
                log << opened.panel << ": " << error.what() << '\n';
                continue;
            }
            ShootEntryPanel(opened.panel);
            player.Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
            player.Wait(SettleSeconds);
            TakeReports(opened.panel);
        }
    }

    /// The merchant's pier at the camp, under the fog that the story lifts from it, with Tobias's fleet waiting for
    /// its order: one slot loaded and paid for, the others open. Its badge is taken, and the card that a tap opens.
    void ShowThePier(std::string_view levelKind) {
        const GalleryEntry card{HudKind, PierCard};
        if (levelKind != "camp" || !Wanted(card) || shownHuds.contains(PierCard)) {
            return;
        }
        player.Get<GridCloudSystem>().TryUnlockCloud(PierFog, "", /*forced=*/true);
        player.Wait(SettleSeconds);
        const Ref<GameEntity> pier = player.Get<SceneSystem>().GetEntityWithTypeId(Constants::TRADE_FLEET_TYPE_ID);
        if (!pier || !pier->hasView() || !pier->hasTradeFleet()) {
            log << PierCard << ": no pier on the camp\n";
            return;
        }
        TradeFleetComponent& fleet = pier->tradeFleet();
        if (fleet.orderSlots.empty()) {
            for (const char* wanted : {"wood", "rope", "cloth", "iron"}) {
                fleet.orderSlots.push_back(MakeRef<TradeFleetComponent::OrderSlot>(TradeFleetComponent::OrderSlot{
                    .id = wanted, .target = 12, .scRewardPerAmount = 5, .orderSlotType = OrderSlotType::Type}));
            }
        }
        fleet.state = TradeFleetState::Order;
        const Ref<TradeFleetComponent::OrderSlot> loaded = fleet.orderSlots.front();
        loaded->amount = loaded->target;
        loaded->rewarded = true;
        ShowHudsOnLevel(levelKind);
        LookAt(pier);
        player.Wait(SettleSeconds);
        try {
            player.Tap(pier->position());
            player.WaitFor(PierCard, 5);
        } catch (const std::exception& error) {
            log << PierCard << ": " << error.what() << '\n';
            return;
        }
        shownHuds.insert(PierCard);
        Shoot(card);
        if (const std::string reports = TakeReports(PierCard); !reports.empty()) {
            Fault(card, reports);
        }
        player.Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
        player.Wait(SettleSeconds);
    }

    /// The screens that the game opens over one kind of level, filled there as the game fills them: the ship's
    /// sinking at sea, and the spoils of each kind of battle.
    void ShowPanelsOnLevel(std::string_view levelKind) {
        auto& gui = player.Get<GUIService>();
        auto& data = player.Get<DataProviderSystem>();
        const auto show = [&](const char* id, const std::function<void()>& open) {
            if (!Wanted({PanelKind, id}) || shownPanels.contains(id)) {
                return;
            }
            ClearPraise();
            const std::string state = gui.CurrentStateId();
            try {
                open();
            } catch (const std::exception& error) {
                log << id << ": " << error.what() << '\n';
            }
            if (!gui.IsPanelOpen(id)) {
                log << id << ": it did not open on " << levelKind << '\n';
                return;
            }
            ShootEntryPanel(id);
            gui.ClosePanelView(id);
            gui.ChangeState(state, /*force=*/true);
            player.Wait(SettleSeconds);
            TakeReports(id);
        };
        for (const auto& [kind, hud] : LevelHuds) {
            if (levelKind == kind) {
                // Open already with the level's screen state.
                show(hud, [] {});
            }
        }
        const std::string levelId = player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId;
        if (levelKind == "zone") {
            show(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN, [&] {
                gui.ChangeState(Constants::GUI_STATE_ID_PLAYER_SHIP_RESPAWN);
                gui.OpenPanelView<PlayerShipRespawnViewPresenter>(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN)->Setup();
            });
        } else if (levelKind == "battle") {
            show(Constants::PANEL_SKIRMISH_WIN_PANEL, [&] {
                const auto screen = gui.OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL);
                screen->SetupSkirmish(data.GetSkirmish(Skirmish));
                // The banner and each reward come one tap at a time, as a player hurries them, up to the summary.
                const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
                for (int tap = 0; tap < 12 && screen->State() != WinAnimationState::Summary; ++tap) {
                    player.Wait(SettleSeconds);
                    player.Tap(middle);
                }
            });
        } else if (levelKind == "fort_arena") {
            show(Constants::PANEL_FORT_ARENA_WIN, [&] {
                gui.OpenPanelView<FortArenaWinViewPresenter>(Constants::PANEL_FORT_ARENA_WIN)->SetData(levelId);
            });
        } else if (levelKind == "pvp") {
            show(Constants::PANEL_PVP_WIN_PANEL, [&] {
                const Ref<PvpLeagueData> league = data.GetLeagueDataForLowestTrophyCount();
                gui.OpenPanelView<PvpWinViewPresenter>(Constants::PANEL_PVP_WIN_PANEL)->Setup(league, 2, 22);
            });
        }
    }

    /// Says whether the level is reached.
    bool Reach(const LevelKindMap& level) {
        if (level.way == Way::ShipDeck) {
            return Travel(player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentShipLevelId);
        }
        if (level.way == Way::Travel) {
            return Travel(level.levelId);
        }
        // A duel and an invasion are sought from home; the other battles are met at sea.
        const bool fromHome = level.way == Way::Duel || level.way == Way::Invasion;
        if (!fromHome && !Travel(OpenSea)) {
            return false;
        }
        try {
            EnterBattle(level.way);
            player.WaitUntil(level.levelId, [&] {
                return player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId == level.levelId;
            });
            // The foes sail in and fade up after the ship.
            player.Wait(2 * ArrivalSeconds);
            if (level.way != Way::Duel) {
                SailIntoTheFight();
            }
        } catch (const std::exception& error) {
            log << level.kind << ": " << error.what() << '\n';
            return false;
        }
        return true;
    }

    /// The foes of a battle wait out of sight, as pins around the ship, until it comes within their reach. The ship
    /// steers at the nearest of them, as a player does, until it is in the picture.
    void SailIntoTheFight() {
        constexpr float InSight = 9;
        constexpr float Push = 300;
        for (int leg = 0; leg < 12; ++leg) {
            const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
            if (!ship) {
                return;
            }
            std::optional<Vector3> nearest;
            for (const auto& foe :
                 Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::AIFighter))) {
                const Vector3 away = foe->position() - ship->position();
                if (!nearest || away.Magnitude() < nearest->Magnitude()) {
                    nearest = away;
                }
            }
            if (!nearest || nearest->Magnitude() < InSight) {
                return;
            }
            const float length = nearest->Magnitude();
            const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
            const Vector2 towards{middle.x + Push * nearest->x / length, middle.y + Push * nearest->z / length};
            player.Drag(middle, towards, 0.5);
        }
    }

    /// Steers the ship alongside something adrift, as a player does, so that its balloon offers it to a tap.
    void SailAlongside(const Ref<GameEntity>& adrift) {
        constexpr float Alongside = 6.0f;
        for (int leg = 0; leg < 40; ++leg) {
            const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
            if (!ship || !adrift->isEnabled()) {
                return;
            }
            const Vector3 away = adrift->position() - ship->position();
            const float length = Vector2(away.x, away.z).Magnitude();
            if (length < Alongside) {
                return;
            }
            const float push = std::min(300.0f, 60 * length);
            const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
            const Vector2 towards{middle.x + push * away.x / length, middle.y + push * away.z / length};
            // A long stroke while it is far, a short one to come alongside.
            player.Drag(middle, towards, length > 12 ? 1.0 : 0.2);
        }
    }

    /// Berths for all of the crew aboard, as a ship that has grown has.
    void MakeBerthsForTheCrew() {
        auto& berths = player.Get<RuntimeCrewDataService>().GetRuntimeCrewData()->shipCrewSize;
        berths = std::max(berths, static_cast<int>(std::size(Crew)));
    }

    /// The show of an upgrade, as the ship's next hull puts it on: the panel holds the old and the new. The first hulls
    /// go on without a show, so the ship grows until one has it.
    void ShowTheUpgrade() {
        const GalleryEntry entry{PanelKind, Constants::PANEL_ID_UPGRADE_EQUIPMENT};
        if (!Wanted(entry)) {
            return;
        }
        const Target proceed("upgrade_equipment_panel/continueButton");
        auto& progression = *player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
        for (int hull = 0; hull < 3 && !player.Sees(proceed); ++hull) {
            const std::string next = "ship_level_" + std::to_string(progression.shipLevel + 1);
            player.Get<CommandSystem>().Execute(
                {}, MakeRef<CommandData>(CommandData{.type = "UPDATE_SHIP", .output = next}), nullptr);
            try {
                player.WaitFor(proceed, 6);
            } catch (const std::exception&) {
                player.Get<GUIService>().CloseAllNonStatePanels();
            }
        }
        if (!player.Sees(proceed)) {
            log << Constants::PANEL_ID_UPGRADE_EQUIPMENT << ": no upgrade of the ship showed it\n";
            return;
        }
        ShootEntryPanel(Constants::PANEL_ID_UPGRADE_EQUIPMENT);
        MakeBerthsForTheCrew();
        player.Tap(proceed);
        player.Wait(2 * SettleSeconds);
        player.Get<GUIService>().CloseAllNonStatePanels();
        TakeReports(Constants::PANEL_ID_UPGRADE_EQUIPMENT);
    }

    /// A fleet's screens, as a captain who founds one goes through them: the finder with the fleets that take
    /// hands, one of them to join, the founding with a name and a flag, the welcome and the fleet's own panel.
    void ShowTheFleet() {
        constexpr const char* Screens[] = {
            Constants::PANEL_ID_FLEET_FINDER_PANEL,         Constants::PANEL_ID_FLEET_JOIN_PANEL,
            Constants::PANEL_ID_FLEET_CREATE_PANEL,         Constants::PANEL_ID_FLEET_FLAG_PANEL,
            Constants::PANEL_ID_FLEET_CREATE_CONFIRM_PANEL, Constants::PANEL_ID_FLEET_PANEL};
        if (std::none_of(std::begin(Screens), std::end(Screens), [&](const char* id) {
                return Wanted({PanelKind, id});
            })) {
            return;
        }
        auto& gui = player.Get<GUIService>();
        ClearPraise();
        try {
            gui.OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)
                ->SetEntity(nullptr);
            player.WaitFor(Target::Text("Salt Dogs"), 10);
            ShootEntryPanel(Constants::PANEL_ID_FLEET_FINDER_PANEL);
            player.Tap("fleet_finder_panel/joinButton");
            player.WaitFor("fleet_join_panel/joinButton", 10);
            ShootEntryPanel(Constants::PANEL_ID_FLEET_JOIN_PANEL);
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
            ShootEntryPanel(Constants::PANEL_ID_FLEET_CREATE_PANEL);
            player.Tap("mainButton");
            player.WaitFor("fleet_created_confirmation/confirmButton", 10);
            ShootEntryPanel(Constants::PANEL_ID_FLEET_CREATE_CONFIRM_PANEL);
            player.Tap("fleet_created_confirmation/confirmButton");
            player.WaitFor("fleet_panel/membersContent/cardContainer", 10);
            ShootEntryPanel(Constants::PANEL_ID_FLEET_PANEL);
        } catch (const std::exception& error) {
            log << "the fleet: " << error.what() << '\n';
        }
        gui.CloseAllNonStatePanels();
        gui.ChangeState(homeState, /*force=*/true);
        player.Wait(SettleSeconds);
        TakeReports("the fleet");
    }

    /// Opens the screen from which the battle is entered, takes its picture, and attacks.
    void EnterBattle(Way way) {
        ClearPraise();
        auto& gui = player.Get<GUIService>();
        auto& data = player.Get<DataProviderSystem>();
        switch (way) {
            case Way::Skirmish: {
                const auto screen =
                    gui.OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL);
                screen->SkirmishSetup(data.GetSkirmish(Skirmish), 0);
                ShootEntryPanel(Constants::PANEL_SKIRMISH_ENTER_PANEL);
                screen->OnAttack();
                break;
            }
            case Way::Stronghold: {
                auto& played =
                    player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->playedStrongholdDifficulties;
                played.try_emplace(Stronghold);
                const auto screen =
                    gui.OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER);
                screen->SetData(Stronghold, 0, false, Time::LocalNow(), StrongholdArrivalMethod::ZoneMap);
                ShootEntryPanel(Constants::PANEL_ID_STRONGHOLD_ENTER);
                screen->OnEnterClicked();
                break;
            }
            case Way::FortArena: {
                const auto screen = gui.OpenPanelView<FortArenaEnterViewPresenter>(Constants::PANEL_FORT_ARENA_ENTER);
                screen->SetData(FortArenaIsland);
                ShootEntryPanel(Constants::PANEL_FORT_ARENA_ENTER);
                screen->OnEnter();
                break;
            }
            case Way::Duel: {
                player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel =
                    std::max(player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel,
                             data.GetGameConfig()->pvpPirateLevelUnlock);
                auto& pvp = player.Get<PvpService>();
                pvp.FetchOpponents({});
                player.WaitUntil("the rivals", [&] { return !pvp.GetMatchmakingOpponents().empty(); });
                player.Tap("open_pvp_panel");
                player.WaitFor("pvp_panel/quickBattleButton");
                player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
                player.Tap("pvp_panel/quickBattleButton");
                player.WaitFor("pvp_enter_panel/battleButton");
                player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
                ShootEntryPanel("pvp_enter_panel");
                ShowTheRival();
                player.Tap("battleButton");
                break;
            }
            case Way::Invasion: {
                SailWithAFleet();
                const auto screen =
                    gui.OpenPanelView<FleetInvasionEnterViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_ENTER);
                screen->Setup();
                player.WaitFor("fleet_invasion_enter_panel/battleButton", 10);
                player.Tap("fleet_invasion_enter_panel/battleButton");
                player.WaitUntil(
                    "the invasion", [&] { return player.Get<FleetInvasionBattleService>().IsRunning(); }, 20);
                break;
            }
            case Way::Travel:
            case Way::ShipDeck:
                break;
        }
    }

    /// The captain's own profile, as the fleet's member cards fetch a hand's; empty when none comes.
    Ref<RuntimeProfileData> FleetMemberProfile() {
        SailWithAFleet();
        Ref<RuntimeProfileData> found;
        bool failed = false;
        const Task<> fetch = player.Get<FleetService>().GetProfile(
            player.Get<PvpService>().GetUserIdFromSession(),
            [&](const Ref<RuntimeProfileData>& profile) { found = profile; }, [&] { failed = true; });
        player.WaitUntil(
            "the profile", [&] { return found || failed || fetch.IsCompleted(); }, 10);
        return found;
    }

    /// A fleet to sail with, founded as the fleet's screens found one, unless the captain sails with one already.
    void SailWithAFleet() {
        auto& fleets = player.Get<FleetService>();
        if (fleets.currentFleetData) {
            return;
        }
        const auto& flags = player.Get<DataProviderSystem>().GetGameConfig()->fleetEmblemNames;
        bool failed = false;
        const Task<> founding = fleets.CreateFleet(
            "Harbour Cats", "We fish, we fight.", flags.empty() ? "" : flags.front(), [](const Ref<FleetData>&) {},
            [&](bool) { failed = true; });
        player.WaitUntil(
            "the fleet", [&] { return failed || (founding.IsCompleted() && fleets.currentFleetData); }, 20);
        if (failed || !fleets.currentFleetData) {
            throw std::runtime_error("no fleet could be founded");
        }
    }

    /// What the rival sails with, as the Details button of the duel's screen shows it.
    void ShowTheRival() {
        const char* id = Constants::PANEL_PVP_PLAYER_INFO_PANEL;
        if (visitor || !Wanted({PanelKind, id}) || shownPanels.contains(id)) {
            return;
        }
        player.Tap("pvp_enter_panel/opponentInfoButton");
        try {
            player.WaitUntil(
                id, [&] { return player.Get<GUIService>().IsPanelOpen(id); }, 10);
        } catch (const std::exception& error) {
            log << id << ": " << error.what() << '\n';
            return;
        }
        ShootEntryPanel(id);
        player.Get<GUIService>().ClosePanelView(id);
        player.Wait(SettleSeconds);
    }

    /// The screen, filled for one battle, stands for its template in the gallery.
    void ShootEntryPanel(const std::string& id) {
        player.Wait(SettleSeconds);
        const GalleryEntry entry{PanelKind, id};
        if (visitor || !Wanted(entry) || shownPanels.contains(id)) {
            return;
        }
        shownPanels.insert(id);
        Shoot(entry);
        if (const std::string reports = TakeReports(id); !reports.empty()) {
            Fault(entry, reports);
        }
    }

    void ReturnHome() {
        // A running invasion is given up as a player gives it up, so that its results show over it rather than
        // over whatever comes next.
        if (auto& invasion = player.Get<FleetInvasionBattleService>(); invasion.IsRunning()) {
            invasion.SurrenderFleetInvasion();
            try {
                player.WaitUntil(
                    Constants::PANEL_ID_FLEET_INVASION_RESULTS,
                    [&] { return player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_FLEET_INVASION_RESULTS); },
                    10);
            } catch (const std::exception& error) {
                log << "giving up the invasion: " << error.what() << '\n';
            }
            player.Get<GUIService>().CloseAllNonStatePanels();
        }
        if (player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId != Levels[0].levelId) {
            Travel(Levels[0].levelId);
            TakeReports("returning home");
        }
    }

    /// Brings every object whose HUD has no picture yet to the middle of the screen, and takes one.
    void ShowHudsOnLevel(std::string_view levelKind) {
        auto& huds = player.Get<HUD_Service>();
        const auto list = Contexts::sharedInstance().game.GetEntities(GameMatcher::View);
        const std::vector<Ref<GameEntity>> entities(list.begin(), list.end());
        for (const Ref<GameEntity>& entity : entities) {
            if (!entity->isEnabled() || !entity->hasView()) {
                continue;
            }
            const std::string hud = huds.GetHUDID(entity);
            const GalleryEntry entry{HudKind, hud};
            if (hud.empty() || shownHuds.contains(hud) || !Wanted(entry)) {
                continue;
            }
            if (hud == TapAdrift) {
                // The ship is steered from the middle of the screen, which must be the sea around her.
                FollowTheShipAgain();
                player.Wait(SettleSeconds);
                SailAlongside(entity);
            }
            // The ship may have sailed over it and taken it aboard.
            if (!entity->isEnabled()) {
                continue;
            }
            LookAt(entity);
            player.Wait(SettleSeconds);
            // The ship may have sailed over it and taken it aboard.
            if (!entity->isEnabled()) {
                continue;
            }
            if (!huds.HasHUD(entity)) {
                continue;
            }
            shownHuds.insert(hud);
            if (const std::string reports = TakeReports(hud); !reports.empty()) {
                Miss(entry, fmt::format("on {}: {}", levelKind, reports));
                continue;
            }
            Shoot(entry);
            if (const std::string reports = TakeReports(hud); !reports.empty()) {
                Fault(entry, reports);
            }
        }
        FollowTheShipAgain();
    }

    /// Brings the entity to the middle of the screen. At sea the camera follows the ship, so it is held still
    /// over the entity instead, until `FollowTheShipAgain`.
    void LookAt(const Ref<GameEntity>& entity) {
        auto& camera = player.Get<CameraService>();
        const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
        if (!ship || !ship->IsAfloat()) {
            camera.SetPosition(entity->position().WithY(0));
            return;
        }
        const Ref<GameConfig> config = player.Get<DataProviderSystem>().GetGameConfig();
        const Vector3 target = entity->position() + config->cartCameraPosOffset;
        player.Get<ShipCameraSystem>().disable = true;
        camera.SetBoundary(target, config->cameraBoundaryRadius);
        camera.SetPosition(target);
    }

    void FollowTheShipAgain() {
        auto& ships = player.Get<ShipCameraSystem>();
        if (ships.disable) {
            ships.disable = false;
            ships.RepositionCameraToPlayerShip();
        }
    }

    void ShowPanel(const std::string& address) {
        const std::string id = Templates::NameOf(address);
        const GalleryEntry entry{PanelKind, address.substr(address.find('/') + 1)};
        if (!Wanted(entry) || shownPanels.contains(id)) {
            return;
        }
        auto& gui = player.Get<GUIService>();
        // Each panel starts from the island as the player has it, whatever the one before left open.
        gui.CloseAllNonStatePanels();
        if (gui.CurrentStateId() != homeState) {
            gui.ChangeState(homeState);
        }
        player.Step();
        if (!gui.IsValidPanel(id)) {
            Miss(entry, fmt::format("no panel of the interface has the id \"{}\"", id));
            return;
        }
        // A panel of the current state (such as the purse) is shown as it stands, and stays.
        const bool wasOpen = gui.IsPanelOpen(id);
        if (!wasOpen && !Open(id)) {
            const std::string reports = TakeReports(id);
            Miss(entry, reports.empty() ? "it did not open, and nothing said why" : "it did not open: " + reports);
            return;
        }
        // A screen that goes by itself is taken before it goes.
        const bool goesByItself = gui.GetPanelView(id)->GetNode().GetScriptInChildren<TimedCloseView>(true) != nullptr;
        player.Wait(goesByItself ? SettleSeconds / 2 : SettleSeconds);
        if (const std::string reports = TakeReports(id); !reports.empty()) {
            Miss(entry, reports);
        }
        Shoot(entry);
        if (const std::string reports = TakeReports(id); !reports.empty()) {
            Fault(entry, reports);
        }
        if (!wasOpen) {
            gui.ClosePanelView(id);
            player.Wait(SettleSeconds);
        }
        if (restore) {
            std::exchange(restore, {})();
        }
        // A screen reached through another one may leave the interface in that one's state.
        if (gui.CurrentStateId() != homeState) {
            gui.ChangeState(homeState, /*force=*/true);
            player.Wait(SettleSeconds);
        }
        TakeReports(id);
    }

    /// The toast beside the Tasks button, as a step of the first open task raises it. One that the story raised on
    /// the way is let go first, for it would be fading by the time of the picture.
    void RaiseATaskToast() {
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
                    EventDispatcherService<TaskUpdatedEventData>::Dispatch(Constants::EVENT_TASK_UPDATED,
                                                                           {.questId = chapter->chapterId,
                                                                            .taskId = task->taskId,
                                                                            .currentProgress = task->currentProgress});
                    // Until its opening tween is over.
                    player.Wait(0.5);
                    return;
                }
            }
        }
        log << Constants::PANEL_ID_LEVEL_HUD << ": no open task to raise a toast\n";
    }

    /// Through its button where the HUD has one, otherwise by its id. Says whether it opened.
    bool Open(const std::string& id) {
        auto& gui = player.Get<GUIService>();
        const auto opener = std::find_if(std::begin(Openers), std::end(Openers),
                                         [&](const Opener& opener) { return id == opener.panel; });
        try {
            if (id == Constants::PANEL_ID_LOCKED_OBJECT_PANEL) {
                OpenChest();
            } else if (id == Constants::PANEL_ID_CREW_FUSION_CONFIRMATION) {
                AskToFuse();
            } else if (id == Constants::PANEL_ID_EVOLUTION_PANEL) {
                ShowAnEvolution();
            } else if (id == Constants::PANEL_ID_DIALOGS) {
                // The story's conversations open it, one line at a time.
                player.Get<DialogSystem>().StartDialog(Dialog);
                player.Step();
            } else if (FillByPresenter(id)) {
                player.Step();
            } else if (opener == std::end(Openers) || !TapOpen(*opener)) {
                gui.OpenPanelView(id, true);
                player.Step();
            }
        } catch (const std::exception& error) {
            log << id << ": " << error.what() << '\n';
        }
        return gui.IsPanelOpen(id);
    }

    /// Opens a screen as the game's own code opens it, through its presenter's setup, with what a player some way
    /// into the game would see there. Says whether it knows the screen.
    bool FillByPresenter(const std::string& id) {
        auto& gui = player.Get<GUIService>();
        auto& data = player.Get<DataProviderSystem>();
        if (id == Constants::PANEL_BAN) {
            // A mute for a day, for words that another captain reported.
            auto& support = player.Get<CustomerSupportService>();
            UserStateData muted;
            muted.state = Constants::PLAYER_STATE_MUTED;
            muted.reasonId = "inappropriate_message";
            muted.expireTimestamp = Time::UtcNow().ToUnixSeconds() + 86'400;
            support.playerstateData = PlayerStateData::ParseUserData(muted);
            gui.OpenPanelView<BanPanelViewPresenter>(id)->Setup();
            support.playerstateData = PlayerStateData::Cleared();
        } else if (id == Constants::PANEL_ID_CLOUD_SAVE_PANEL) {
            gui.OpenPanelView<CloudSavePanelViewPresenter>(id)->SetupCloudSaveStatusLocalLoadedState();
        } else if (id == Constants::PANEL_ID_CONFIRMATION) {
            // What the crew's screen asks before a berth is bought.
            const auto& crew = *player.Get<RuntimeCrewDataService>().GetRuntimeCrewData();
            const int price = data.GetGameConfig()->shipIncreaseCrewSizeCost;
            const std::string text = Format(Localization::Translate("General/IncreaseCrewSize"),
                                            ToText(crew.shipCrewSize), ToText(crew.shipCrewSize + 1), ToText(price));
            gui.OpenPanelView<ConfirmationPanelViewPresenter>(id)->SetData(
                Localization::Translate("General/Confirm"), text, [] {}, true);
        } else if (id == Constants::PANEL_ID_CREW_XP_TIER_INFO) {
            gui.OpenPanelView<CrewXpTierInfoPanelViewPresenter>(id)->Setup();
        } else if (id == Constants::PANEL_ID_INFORMATION) {
            gui.OpenPanelView<InformationPanelViewPresenter>(id, true)->SetData(
                ScriptLocalization::General::UnderAttack());
        } else if (id == Constants::PANEL_ID_ISLAND_DETAILS_PANEL) {
            gui.OpenPanelView<IslandPanelViewPresenter>(id)->SetDataFromCamp(OpenSea);
        } else if (id == Constants::PANEL_NOTIFICATION) {
            gui.OpenPanelView<NotificationPanelViewPresenter>(id)->SetData(
                ScriptLocalization::Report___Banning::MuteStatus(), ScriptLocalization::Report___Banning::MuteLifted());
        } else if (id == Constants::PANEL_OBJECT_INFO) {
            const Ref<GridObjectData> wood = data.GetGridObjectData("wood_2");
            gui.OpenPanelView<ObjectInfoViewPresenter>(id)->Setup(
                GetObjectName(wood), GetObjectDescription(wood),
                player.Get<SpriteAtlasService>().GetSprite(wood->icon));
        } else if (id == Constants::PANEL_ID_PREMIUM_LAND_PANEL) {
            gui.GetPanelView<PremiumLandViewPresenter>(id)->Setup();
            gui.ChangeState(Constants::GUI_STATE_ID_PREMIUM_LAND_PANEL);
        } else if (id == Constants::PANEL_ID_PREMIUM_PURCHASE_COMPLETE) {
            const auto& offers = data.GetAllPremiumItemShopData();
            const auto gems = std::find_if(offers.begin(), offers.end(), [](const Ref<PremiumItemShopData>& offer) {
                return offer->premiumItemType == PremiumItemType::HardCurrency;
            });
            if (gems == offers.end()) {
                return false;
            }
            player.Get<PremiumPurchaseCompletePanelSystem>().Setup(*gems, [] {});
        } else if (id == Constants::PANEL_ID_PREMIUM_PURCHASE_OVERLAY) {
            gui.OpenPanelView<PremiumPurchaseOverlayViewPresenter>(id)->Setup(/*showMailbox=*/true);
        } else if (id == Constants::PANEL_ID_STARTER_PACK_PANEL) {
            // The offer as it runs, a day and a half before it ends.
            auto& record = *player.Get<RuntimePlayerDataService>().GetRuntimePlayerData();
            const std::optional<DateTime> ends = record.starterPackEndTime;
            record.starterPackEndTime = player.Get<TimeService>().GetServerTime() + TimeSpan::FromHours(36);
            gui.OpenPanelView<StarterPackViewPresenter>(id)->Setup();
            gui.ChangeState(Constants::GUI_STATE_ID_STARTER_PACK_PANEL);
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
            const Ref<OrderListData> order = sails ? data.GetOrderListData(sails->orderListId) : nullptr;
            if (!order) {
                return false;
            }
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
            if (id == Constants::PANEL_ID_FLEET_KICK_PANEL) {
                gui.OpenPanelView<FleetKickPanelViewPresenter>(id)->Setup(member, [] {});
            } else {
                gui.OpenPanelView<FleetPlayerInfoPanelViewPresenter>(id)->Setup(member);
            }
        } else if (id == Constants::PANEL_ID_FLEET_INVASION_ENTER) {
            // The invasion that the fleet founded on the way fights.
            gui.OpenPanelView<FleetInvasionEnterViewPresenter>(id)->Setup();
        } else if (id == Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS) {
            // The chests of the invasion, as the info button of its chest track lists them.
            gui.OpenPanelView<FleetInvasionRewardListViewPresenter>(id)->Setup();
        } else if (id == Constants::PANEL_ID_FLEET_INVASION_RESULTS) {
            // A raid on the invasion that beat the captain's best, counted up as the screen counts it.
            const Ref<FleetData> fleet = player.Get<FleetService>().currentFleetData;
            if (!fleet) {
                return false;
            }
            // The fleet's record as the server keeps it once the raid is counted.
            if (fleet->invasionData) {
                fleet->invasionData->invasionScores[player.Get<PvpService>().GetUserIdFromSession()] = 1'240;
            }
            gui.OpenPanelView<FleetInvasionResultsViewPresenter>(id)->Setup(1'240, fleet, 980);
            player.Wait(FleetInvasionResultsViewPresenter::COUNT_UP_DELAY_SECONDS);
        } else if (id == Constants::PANEL_PVP_LOSE_PANEL) {
            // A raid lost, with the trophies that it cost.
            gui.OpenPanelView<PvpLoseViewPresenter>(id)->Setup(18);
        } else if (id == Constants::PANEL_SKIRMISH_LOSE_PANEL) {
            gui.OpenPanelView<SkirmishLoseViewPresenter>(id)->Setup(data.GetSkirmish(Skirmish), false);
        } else if (id == Constants::PANEL_ID_STRONGHOLD_DISCOVERY) {
            gui.OpenPanelView<StrongholdDiscoveryViewPresenter>(id)->SetData(Stronghold);
        } else if (id == Constants::PANEL_ID_ZONE_BOSS_VICTORY_PANEL) {
            // As the fall of the sea's first monster opens it, with the prize that it leaves.
            const auto& bosses = data.GetAllZoneBossData();
            if (bosses.empty()) {
                return false;
            }
            gui.OpenPanelView<ZoneBossVictoryViewPresenter>(id)->SetData(bosses.front(), {});
        } else if (id == Constants::PANEL_ID_UPDATE_NOTIFICATION) {
            gui.OpenPanelView<UpdateNotificationPanelViewPresenter>(id)->SetupVersionUpdate();
        } else if (id == Constants::PANEL_PVP_RANK_UP_OVERLAY || id == Constants::PANEL_PVP_RANK_DOWN_OVERLAY) {
            const Ref<PvpLeagueData> lowest = data.GetLeagueDataForLowestTrophyCount();
            const Ref<PvpLeagueData> next =
                lowest ? data.GetLeagueDataForTrophyCount(lowest->MaxTrophies + 1) : nullptr;
            if (!next) {
                return false;
            }
            const bool up = id == Constants::PANEL_PVP_RANK_UP_OVERLAY;
            gui.OpenPanelView<PvpRankChangePanelViewPresenter>(id)->Setup(up ? lowest : next, up ? next : lowest);
        } else {
            return false;
        }
        return true;
    }

    /// The panel of what a chest on the island holds, as its card's button opens it.
    void OpenChest() {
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

    /// The yes-or-no of a fusion, for the first pirate aboard, as the training hall's Fuse button opens it.
    void AskToFuse() {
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

    /// The show of a piece that has evolved into the next rarity, holding the old piece and the new.
    void ShowAnEvolution() {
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
        const auto gun =
            std::find_if(guns.begin(), guns.end(), [](const Ref<GameEntity>& piece) { return piece->hasView(); });
        if (gun != guns.end()) {
            const Ref<GameEntity> piece = *gun;
            scene->Frame(piece->viewObject(), EvolutionPadding, Constants::EVOLUTION_PANEL_CAMERA_SETTINGS_ID);
            player.Wait(1);
            scene->Reveal(piece);
            scene->MakeRoomForPanel(0.5f);
            restore = [scene, piece] {
                UpgradeScene::Unhighlight(piece);
                scene->End();
            };
        } else {
            restore = [scene] { scene->End(); };
        }
        scene->OpenPanel(Constants::GUI_STATE_ID_EVOLUTION_STATE, Constants::PANEL_ID_EVOLUTION_PANEL)
            ->SetupEquipment(Localization::Translate("Equipment/" + evolved->id), old, evolved, old->maxLevel, [] {});
    }

    /// Says whether the tap was there to be made.
    bool TapOpen(const Opener& opener) {
        auto& gui = player.Get<GUIService>();
        ClearPraise();
        if (opener.within) {
            gui.OpenPanelView(opener.within, true);
            player.Wait(SettleSeconds);
            ClearPraise();
        }
        const Target tap = opener.within ? Target::Text(opener.tap) : Target(opener.tap);
        if (!player.Sees(tap)) {
            log << opener.panel << ": " << opener.tap << " is not shown, so it opens empty\n";
            if (opener.within) {
                gui.ClosePanelView(opener.within);
            }
            return false;
        }
        player.Tap(tap);
        if (opener.then) {
            try {
                player.WaitFor(opener.then, 10);
            } catch (const std::exception&) {
                log << opener.panel << ": " << opener.then << " is not shown, so it opens empty\n";
                return false;
            }
            player.Tap(opener.then);
        }
        player.WaitUntil(
            opener.panel, [&] { return gui.IsPanelOpen(opener.panel); }, 10);
        return true;
    }

    std::filesystem::path folder;
    std::set<std::string> only;
    std::ostream& log;
    LevelVisit visitor;
    Player player;
    std::set<std::string> shownHuds;
    std::set<std::string> shownPanels;
    std::string homeState;
    /// Puts back what the filling of the last screen changed only to show it.
    Action<> restore;
    GalleryResult result;
};

}  // namespace

std::vector<std::string> TourLevelKinds() {
    std::vector<std::string> kinds;
    for (const LevelKindMap& level : Levels) {
        kinds.emplace_back(level.kind);
    }
    return kinds;
}

std::vector<GalleryEntry> GalleryEntries() {
    std::vector<GalleryEntry> entries;
    for (const LevelKindMap& level : Levels) {
        entries.push_back({LevelKind, level.kind});
    }
    for (const std::string& id : TemplateIds({"panels/"})) {
        entries.push_back({PanelKind, id});
    }
    for (const std::string& id : TemplateIds({"huds/", "hud/"})) {
        entries.push_back({HudKind, id});
    }
    return entries;
}

GalleryResult MakeGallery(const std::filesystem::path& folder, const std::vector<std::string>& only,
                          std::ostream& log) {
    return Gallery(folder, only, log).Make();
}

std::vector<std::string> TourLevels(const LevelVisit& visit, std::ostream& log, const std::vector<std::string>& kinds) {
    std::vector<std::string> only;
    for (const std::string& kind : kinds) {
        only.push_back(GalleryEntry{LevelKind, kind}.Name());
    }
    return Gallery({}, only, log).Tour(visit);
}

}  // namespace brinehold

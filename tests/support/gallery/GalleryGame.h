#pragma once

// The gallery's game, shared by the files that fill it: what it shows and how, and the player that it plays.

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "support/Gallery.h"
#include "support/Player.h"
#include "ui/panel_ids/fort_arena_win_panel.h"
#include "ui/panel_ids/player_ship_respawn_panel.h"
#include "ui/panel_ids/pvp_player_info_panel.h"
#include "ui/panel_ids/pvp_win_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"

namespace brinehold {

class GameEntity;
struct RuntimeProfileData;

namespace gallery {

inline constexpr char LevelKind[] = "level";
inline constexpr char PanelKind[] = "panel";
inline constexpr char HudKind[] = "hud";

/// How the gallery reaches a level: by travelling to its map (the ship's deck is that of the hull that the ship has),
/// or from the open sea through the screen that a player attacks from, so that the battle has its foes. A fleet's
/// invasion is entered from home, through its screen, once the captain sails with a fleet.
enum class Way { Travel, ShipDeck, Skirmish, Stronghold, FortArena, Duel, Invasion };

/// A kind of level, and the map that stands for it.
struct LevelKindMap {
    const char* kind;
    const char* levelId;
    Way way = Way::Travel;
    /// Taken once the captain sails with a fleet: its invasion is fought there, or waits there at sea.
    bool withTheFleet = false;
};

/// The first island is where the game starts, so it comes first and needs no travel.
inline constexpr LevelKindMap Levels[] = {
    {"first_island", "island_level_0"},
    {"camp", "camp_island_level"},
    {"rev_island", "island_level_rev_0"},
    {"tavern", "tavern_level_2"},
    {"ship_deck", "ship_level_0", Way::ShipDeck},
    {"zone", "zone_level_0_rev"},
    // The wide sea beyond, where the battles, the rivals and the strongholds wait by their markers.
    {"brine_sea", "zone_level_1_rev", Way::Travel, true},
    {"battle", "skirmish_level_0", Way::Skirmish},
    {"stronghold", "stronghold_blast_battle", Way::Stronghold},
    {"fort_arena", "fort_arena_rev_13", Way::FortArena},
    {"pvp", "pvp_battle_level_0", Way::Duel},
    {"invasion", "fleet_invasion_level_0", Way::Invasion, true},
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

inline constexpr Opener Openers[] = {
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
inline constexpr const char* UnlockedButtons[] = {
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

inline constexpr ObjectPanel ObjectPanels[] = {
    // The depot with a hand posted at it, as one that ships its island's harvest.
    {"depot", "depot_hud/manageButton", "crew_depot_selection_panel", nullptr,
     "crew_depot_selection_panel/activateButton"},
    {"black_market", nullptr, "black_market_panel", "camp_cloud_5"},
};

/// The screens that are filled and taken over a level rather than at home.
inline constexpr const char* PanelsOnLevels[] = {
    Constants::PANEL_ID_PLAYER_SHIP_RESPAWN, Constants::PANEL_SKIRMISH_WIN_PANEL, Constants::PANEL_FORT_ARENA_WIN,
    Constants::PANEL_PVP_WIN_PANEL, Constants::PANEL_PVP_PLAYER_INFO_PANEL};

/// The screen HUD of each kind of level, shown over that level rather than over the island.
inline constexpr std::pair<const char*, const char*> LevelHuds[] = {{"zone", "zone_hud"},
                                                                    {"zone", "mini_map"},
                                                                    {"battle", "skirmish_hud"},
                                                                    {"stronghold", "skirmish_hud"},
                                                                    {"fort_arena", "fort_arena_hud"},
                                                                    {"pvp", "pvp_hud"},
                                                                    {"invasion", "fleet_invasion_hud"}};

/// Pirates to have aboard, so that the crew's screens and figures have somebody to show.
inline constexpr const char* Crew[] = {"crew_member_carpenter_2", "crew_member_harvester_r_1", "crew_member_gunner_2"};

/// Pirates on the island, not aboard: one to post at a depot, and one still free.
inline constexpr const char* FreeHands[] = {"crew_member_navigator_3", "crew_member_harvester_w_1"};

/// The command with which the opening lessons start the story's first chapter.
inline constexpr char FirstChapter[] = "start_chapter_A";

/// Enough for pirate level 9, where most of the game is open.
inline constexpr int ExperienceGained = 1'500;
inline constexpr char LevelUpDialog[] = "pirate_levelUp_dialog";
inline constexpr char Dialog[] = "bottle_0";
inline constexpr char LockedChest[] = "locked_chest_wooden";
/// A piece whose evolution the evolution's panel shows: the first gun, into the next rarity.
inline constexpr char EvolvingPiece[] = "weapon_1_rarity_0";
/// Armour to mount beside that gun.
inline constexpr char Armour[] = "resist_0_rarity_0";
/// The hull that the ship grows to before the pictures: the first with a slot for a gun and one for armour.
inline constexpr int ShipLevel = 2;
/// The last hull, which shows how fast the island mends it instead of an order.
inline constexpr int LastShipLevel = 6;
/// Long enough for the depot's hand to have shipped a harvest home.
inline constexpr int HoursAway = 1;
/// What a fight has left of the last hull's hit points.
inline constexpr float HullAfterAFight = 0.6f;
/// The badge of the harvest shipped to the camp, and that of a mending hull.
inline constexpr char ShipmentHud[] = "shipment_hud";
inline constexpr char MendingHud[] = "hp_regen_hud";
/// A depot that stands, so that its crew has a screen to show.
inline constexpr char Depot[] = "depot_1";
inline constexpr char OpenSea[] = "zone_level_0_rev";
inline constexpr char Skirmish[] = "skirmish_raid_0";
inline constexpr char Stronghold[] = "zone_stronghold_type_blast";
inline constexpr char FortArenaIsland[] = "island_level_rev_13";
inline constexpr char FirstSails[] = "sail_ship_part_0";
inline constexpr char CampKind[] = "camp";
/// The wide sea, whose areas the captain opens on the chart before its markers are taken.
inline constexpr char WideSeaKind[] = "brine_sea";
/// The market stall, whose card offers gold for a log laid on its mat.
inline constexpr char StallType[] = "shop";
inline constexpr char StallHud[] = "shop_hud";
inline constexpr char StallOffer[] = "shop_hud/Container/interactableStateSceneObject/interactableButton";
/// What is laid there: whatever wood lies about the camp.
inline constexpr char ForSale[] = "wood";
/// What a player has built and brought to the camp by the time of the pictures, beside what its map holds, so that
/// their HUDs have a picture: a shrine, a salvage yard, a market stall, the fleet's hall, the training hall, the
/// daily chest and a gem chest, a seed box with seeds and a sprout, and a wood pile to gather from. The first island
/// stays as tidy as it is.
inline constexpr const char* BuiltAtTheCamp[] = {"locked_daily_chest",
                                                 "locked_chest_premium_0",
                                                 "pierce_wonder_3",
                                                 "salvage_building",
                                                 "shop_0",
                                                 "fleet_building_0",
                                                 "crew_fusion_building_0",
                                                 "wood_seed_generator_small_0",
                                                 "seed_wood_0",
                                                 "seed_wood_plant_0",
                                                 "wood_resource_node_0"};
/// The mats of the merchants at the camp, where a thing laid is offered for sale, and the ground beside them.
inline constexpr std::string_view MatTiles[] = {"shop", "salvage"};
inline constexpr std::string_view Merchants[] = {"shop", "salvager"};
inline constexpr char GrassTile[] = "grid";
/// The card of the merchant's pier, and the fog over the pier on the camp.
inline constexpr char PierCard[] = "trade_fleet_hud";
inline constexpr char PierFog[] = "camp_cloud_4";
/// The balloon over something adrift, which shows once the ship is alongside.
inline constexpr char TapAdrift[] = "tap_nearby_ship_hud";

/// Seconds for a screen to finish its opening tweens, so that the picture shows it at rest.
inline constexpr double SettleSeconds = 1.5;
/// How much room an evolution's stage leaves around the piece, as the evolution itself frames it.
inline constexpr float EvolutionPadding = 1.5f;
inline constexpr double ArrivalSeconds = 4;

/// Plays one game with things in it and takes its pictures, or hands each level to a visitor.
class Gallery {
public:
    Gallery(std::filesystem::path folder, const std::vector<std::string>& only, std::ostream& log,
            WindowSize screen = {1920, 1080})
        : folder(std::move(folder)),
          only(only.begin(), only.end()),
          log(log),
          player(PlayerOptions{.installation = {.screen = screen}}) {}

    /// Plays the same game, and on each kind of level hands the player to `visit` instead of taking pictures.
    std::vector<std::string> Tour(const LevelVisit& visit);

    GalleryResult Make();

private:
    bool Wanted(const GalleryEntry& entry) const { return only.empty() || only.contains(entry.Name()); }

    bool WantsAny(std::string_view kind) const;

    /// Whether a screen opened from an object on a level, or over a level, is asked for, so that the levels are
    /// visited for it.
    bool WantsObjectPanel() const;

    void MissUnknown();

    /// A picture was taken, and what it shows is wrong, such as a text too long for its box.
    void Fault(const GalleryEntry& entry, const std::string& what);

    void Miss(const GalleryEntry& entry, const std::string& why);

    /// The reports since the last call, joined, or empty when all went well.
    std::string TakeReports(std::string_view during);

    /// Each level climbed is praised in its own screen, which comes up whenever the queue of popups is free, and
    /// would stand before the picture or the button to be tapped.
    void ClearPraise();

    /// Pip types his tips out a letter at a time; a picture waits for the one under way to be whole.
    void LetPipFinish();

    void Shoot(const GalleryEntry& entry);

    /// A player some way into the game: the lessons done, a purse to spend, and goods on the island.
    void Fill();

    /// The hulls up to this one, as a player builds them; a show of an upgrade is passed with its Continue button.
    void GrowTheShip(int hull);

    /// The gun and the armour go onto the ship's slots as a player puts them there: on the equipment tab of the
    /// ship's screen, each card turned over and its Mount button pressed.
    void MountThePieces();

    /// A piece on the island that the ship's record owns, as one found or bought is.
    void Own(const char* objectId);

    bool Travel(const std::string& levelId);

    void VisitLevel(const LevelKindMap& level);

    /// The screens that a button on an object's HUD opens, filled for that object: the object is tapped, and then
    /// the button.
    void ShowPanelsOfObjects();

    /// Whatever the building put onto a merchant's mat is dragged off it onto open ground, as a player keeps the mat
    /// free for what is to be sold, so that the merchant's offer stands over none of the camp.
    void ClearTheMats();

    /// Opens every area of the sea that the captain's level allows, as a captain opens them: on the chart, by each
    /// cloud's Unlock button.
    void OpenTheAreas();

    /// Puts up at the camp what a player would have built there, and lifts the fog from the objects whose screens are
    /// taken, as the story lifts it, so that their badges are taken too.
    void BuildAtTheCamp();

    /// The merchant's pier at the camp, under the fog that the story lifts from it, with Tobias's fleet waiting for
    /// its order: one slot loaded and paid for, the others open. Its badge is taken, and the card that a tap opens.
    void ShowThePier(std::string_view levelKind);

    /// At the camp, a log laid on the market stall's mat, as a player lays one there to sell it, so that the stall's
    /// card offers its price; then it is taken off again.
    void ShowTheStall(std::string_view levelKind);

    /// The screens that the game opens over one kind of level, filled there as the game fills them: the ship's
    /// sinking at sea, and the spoils of each kind of battle.
    /// The HUD of the level's own screen state, as it stands on arrival.
    void ShowLevelHuds(std::string_view levelKind);
    void ShowPanelsOnLevel(std::string_view levelKind);

    /// Says whether the level is reached.
    bool Reach(const LevelKindMap& level);

    /// The foes of a battle wait out of sight, as pins around the ship, until it comes within their reach. The ship
    /// steers at the nearest of them, as a player does, until it is in the picture.
    void SailIntoTheFight();

    /// Steers the ship alongside something adrift, as a player does, so that its balloon offers it to a tap.
    void SailAlongside(const Ref<GameEntity>& adrift);

    /// Berths for all of the crew aboard, as a ship that has grown has.
    void MakeBerthsForTheCrew();

    /// The show of an upgrade, as the ship's next hull puts it on: the panel holds the old and the new. The first hulls
    /// go on without a show, so the ship grows until one has it.
    void ShowTheUpgrade();

    /// What a captain sees at the end of a long game, taken last because it moves the clock on and grows the ship:
    /// the harvest that the hand posted at the depot has shipped to the camp, and the last hull, moored at home
    /// after a fight, mending.
    void ShowTheLateGame();

    /// A fleet's screens, as a captain who founds one goes through them: the finder with the fleets that take
    /// hands, one of them to join, the founding with a name and a flag, the welcome and the fleet's own panel.
    void ShowTheFleet();

    /// Opens the screen from which the battle is entered, takes its picture, and attacks.
    void EnterBattle(Way way);

    /// The captain's own profile, as the fleet's member cards fetch a hand's; empty when none comes.
    Ref<RuntimeProfileData> FleetMemberProfile();

    /// A fleet to sail with, founded as the fleet's screens found one, unless the captain sails with one already.
    void SailWithAFleet();

    /// What the rival sails with, as the Details button of the duel's screen shows it.
    void ShowTheRival();

    /// The screen, filled for one battle, stands for its template in the gallery.
    void ShootEntryPanel(const std::string& id);

    void ReturnHome();

    /// Brings every object whose HUD has no picture yet to the middle of the screen, and takes one.
    void ShowHudsOnLevel(std::string_view levelKind);

    /// On an island, carries something that an order there asks for towards it, as a player drags it, so that the
    /// order shows the gauge that takes it; then puts it back.
    void ShowTheDrop();

    /// On an island, taps each object whose card, the HUD that a tap shows, has no picture yet, and takes it.
    void ShowSelectedHudsOnLevel(std::string_view levelKind);
    /// Taps the object where a finger reaches it, and again while each tap takes a charge out of it, until it shows
    /// its card. Says whether it did.
    bool TapForTheCard(const Ref<GameEntity>& entity, const std::string& hud);
    /// Closes what a tap on an object opened, back to the interface's `state`, and puts every card back to its badge.
    void PutTheCardAway(const std::string& state);

    /// Brings the entity to the middle of the screen. At sea the camera follows the ship, so it is held still
    /// over the entity instead, until `FollowTheShipAgain`.
    void LookAt(const Ref<GameEntity>& entity);

    void FollowTheShipAgain();

    void ShowPanel(const std::string& address);

    /// The toast beside the Tasks button, as a step of the first open task raises it. One that the story raised on
    /// the way is let go first, for it would be fading by the time of the picture.
    void RaiseATaskToast();

    /// Through its button where the HUD has one, otherwise by its id. Says whether it opened.
    bool Open(const std::string& id);

    /// Opens a screen as the game's own code opens it, through its presenter's setup, with what a player some way
    /// into the game would see there. Says whether it knows the screen.
    bool FillByPresenter(const std::string& id);

    /// The panel of what a chest on the island holds, as its card's button opens it.
    void OpenChest();

    /// The yes-or-no of a fusion, for the first pirate aboard, as the training hall's Fuse button opens it.
    void AskToFuse();

    /// The show of a piece that has evolved into the next rarity, holding the old piece and the new.
    void ShowAnEvolution();

    /// Says whether the tap was there to be made.
    bool TapOpen(const Opener& opener);

    std::filesystem::path folder;
    std::set<std::string> only;
    std::ostream& log;
    LevelVisit visitor;
    Player player;
    std::set<std::string> shownHuds;
    std::set<std::string> shownPanels;
    /// Why a HUD that an object carries was not shown, where its object was met and answered otherwise.
    std::map<std::string, std::string> unshown;
    std::string homeState;
    /// Puts back what the filling of the last screen changed only to show it.
    Action<> restore;
    GalleryResult result;
};

}  // namespace gallery
}  // namespace brinehold

/*
 * Names the dotted paths at which game code and the view templates meet: camera, dialog, economy,
 * ship, notification, mission and tutorial values. The constants hold no state and run no code;
 * what counts is the text. Renaming a constant is checked by the compiler, but changing its path
 * still compiles and leaves any template that keeps the old path bound to nothing that the game
 * writes. Many paths extend another path by one or more segments, so one entry can be a value and
 * the parent of other values at once.
 */
#pragma once

/// Paths in the data-binding tree. View templates bind to them as written, misspellings included.
namespace brinehold::Constants {

// The three cameras sit directly under `game.camera`, beside the zoom, position, rotation, culling
// and active paths at the end of the list. A new camera therefore needs a last segment that none
// of those uses.
inline constexpr char BINDING_PATH_ISO_CAMERA[] = "game.camera.iso";
inline constexpr char BINDING_PATH_CART_CAMERA[] = "game.camera.cart";
inline constexpr char BINDING_PATH_HIGH_CAMERA[] = "game.camera.high";
// This path is also the parent of the next two: adding `.displayName` to it gives the first of
// them. All three constants say ENABLE, but the two children end in a display name and a
// description, so go by the path and not by the constant when choosing one.
inline constexpr char DATABINDING_GOTO_ISLAND_ENABLE_PATH[] = "game.ui.goto_island";
inline constexpr char DATABINDING_ISLAND_DISPLAY_NAME_ENABLE_PATH[] = "game.ui.goto_island.displayName";
inline constexpr char DATABINDING_ISLAND_DESCRIPTION_ENABLE_PATH[] = "game.ui.goto_island.decription";
inline constexpr char DATABINDING_DIALOG_NAME[] = "game.ui.dialog.name";
inline constexpr char DATABINDING_DIALOG_TEXT[] = "game.ui.dialog.text";
// Parent of the `.right` and `.left` paths below. The three are separate entries, so code that
// fills one side has to name that side's path in full.
inline constexpr char DATABINDING_DIALOG_CHARATER[] = "game.ui.dialog.character";
inline constexpr char DATABINDING_DIALOG_CHARACTER_RIGHT[] = "game.ui.dialog.character.right";
inline constexpr char DATABINDING_DIALOG_CHARACTER_LEFT[] = "game.ui.dialog.character.left";
// The path ends in `active` where the constant speaks of a size, so search the templates for the
// path rather than for the constant's wording.
inline constexpr char DATABINDING_CREW_SIZE[] = "game.ui.crew.active";
// The four counters, `sc`, `hc`, `battletokens` and `plans`, are each a value and the root of
// further paths. Moving a counter means editing its children too, since each path is written out
// in full and none is built from its parent.
inline constexpr char DATABINDING_SC[] = "game.ui.economy.sc";
inline constexpr char DATABINDING_HC[] = "game.ui.economy.hc";
inline constexpr char DATABINDING_BATTLE_TOKENS[] = "game.ui.economy.battletokens";
inline constexpr char DATABINDING_BATTLE_TOKENS_TIMER[] = "game.ui.economy.battletokens.timer";
/// Whether that timer runs, which shows the plate that carries it.
inline constexpr char DATABINDING_BATTLE_TOKENS_RECHARGING[] = "game.ui.economy.battletokens.recharging";
inline constexpr char DATABINDING_PLANS[] = "game.ui.economy.plans";
/// Whether the counters of battle tokens and of plans mean anything yet: they show from the level that opens their use.
inline constexpr char DATABINDING_BATTLE_TOKENS_UNLOCKED[] = "game.ui.economy.battletokens.unlocked";
inline constexpr char DATABINDING_PLANS_UNLOCKED[] = "game.ui.economy.plans.unlocked";
// The four button paths follow one pattern, the counter's path and then `.currency_hud.button`:
// `game.ui.economy.sc` gives `game.ui.economy.sc.currency_hud.button`. Keep to it for a new
// currency, so that the button stays beneath its counter.
inline constexpr char DATABINDING_SC_CURRENCY_HUD_BUTTON[] = "game.ui.economy.sc.currency_hud.button";
inline constexpr char DATABINDING_HC_CURRENCY_HUD_BUTTON[] = "game.ui.economy.hc.currency_hud.button";
inline constexpr char DATABINDING_BATTLE_TOKENS_CURRENCY_HUD_BUTTON[] =
    "game.ui.economy.battletokens.currency_hud.button";
inline constexpr char DATABINDING_PLANS_CURRENCY_HUD_BUTTON[] = "game.ui.economy.plans.currency_hud.button";
inline constexpr char DATABINDING_REPAWN_SC[] = "game.ui.respawn.cost";
inline constexpr char DATABINDING_ITEM_SHOP_REFRESH_TIME[] = "game.ui.item_shop.refesh_time";
// A sibling of the path above and not its child, because the popup part is joined by an underscore
// and not by a dot. A prefix test that leaves out the closing dot would wrongly take it for a
// child.
inline constexpr char DATABINDING_ITEM_SHOP_REFRESH_TIME_POPUP[] = "game.ui.item_shop.refesh_time_popup";
inline constexpr char DATABINDING_BANDITS_ACTIVE[] = "game.ui.bandits.active";
inline constexpr char DATABINDING_BANDITS_TIME[] = "game.ui.bandits.refresh_time";
inline constexpr char DATABINDING_CREW_COLLECTED_IMAGE[] = "game.ui.crew_mermber.collected";
inline constexpr char DATABINDING_SHIP_LEVEL[] = "game.ui.ship.level";
// The hull's value and percentage are two leaves under `hp.current`, which has no constant of its
// own. Reputation is laid out differently: `game.ui.current.reputation` is itself the value, and
// its percentage hangs beneath it.
inline constexpr char DATABINDING_SHIP_HP_CURRENT[] = "game.ui.ship.hp.current.value";
inline constexpr char DATABINDING_SHIP_HP_PERCENTAGE[] = "game.ui.ship.hp.current.perc";
inline constexpr char DATABINDING_REPUTATION_CURRENT[] = "game.ui.current.reputation";
inline constexpr char DATABINDING_REPUTATION_PERCENTAGE[] = "game.ui.current.reputation.percentage";
/// The reputation gauge shows from the pirate level at which the black market, which it opens, does.
inline constexpr char DATABINDING_REPUTATION_UNLOCKED[] = "game.ui.current.reputation.unlocked";
inline constexpr char DATABINDING_SHIP_HP_REGEN[] = "game.ui.ship.hp.regen";
/// Something in port mends a hull below full: beside the rate, the bar says that it fills again.
inline constexpr char DATABINDING_SHIP_HP_MENDING[] = "game.ui.ship.hp.mending";
inline constexpr char DATABINDING_ISLAND_NAME[] = "game.ui.island.name";
inline constexpr char DATABINDING_ZONE_NAME[] = "game.ui.zone.name";
inline constexpr char DATABINDING_ARENA_NAME[] = "game.ui.arena.name";
inline constexpr char DATABINDING_ARENA_REWARD_IMAGE[] = "game.ui.arena_victory.reward.image";
// The notification flags from here on share no one ending: most close with `.new`, others with
// `.notif`, and one is `game.ui.anchornew`. Code cannot gather them by suffix and has to list the
// constants.
inline constexpr char DATABINDING_HAS_NEW_BLUEPRINTS[] = "game.ui.blueprints.new";
inline constexpr char DATABINDING_MANAGEMENT_PANEL_HAS_NEW[] = "game.ui.management.panel.new";
inline constexpr char DATABINDING_HAS_NEW_SHOP_ITEMS[] = "game.ui.item_shop.new";
inline constexpr char DATABINDING_SHOW_MAP_NOTIFICATION[] = "game.ui.world_map.new";
inline constexpr char DATABINDING_SHOW_CHAPTER_NOTIF[] = "game.ui.chapter.notif";
inline constexpr char DATABINDING_SHOW_PVP_NOTIF[] = "game.ui.pvp.notif";
inline constexpr char DATABINDING_SHOW_CHAPTER_SHINE[] = "game.ui.chapter.shine";
inline constexpr char DATABINDING_NEW_COLLECTED_ITEMS[] = "game.ui.anchornew";
inline constexpr char DATABINDING_HAS_NEW_MISSION[] = "game.ui.mission.new";
inline constexpr char DATABINDING_HAS_UNLOCKED_BOSS[] = "game.ui.boss.new";
inline constexpr char DATABINDING_LEVEL_HUD_STATE[] = "game.ui.hud.state";
inline constexpr char DATABINDING_CAMP_NOTIFICATION_ENABLE[] = "game.ui.camp.new";
inline constexpr char DATABINDING_QUICK_TRAVEL_CHARGES[] = "game.ui.quick_travel.left";
inline constexpr char DATABINDING_QUICK_TRAVEL_CHARGE_COOLD[] = "game.ui.quick_travel.cooldown";
inline constexpr char DATABINDING_MISSION_REWARD_ICON[] = "game.ui.mission.reward.icon";
inline constexpr char DATABINDING_MISSION_START_NAME[] = "game.ui.mission.start.name";
inline constexpr char DATABINDING_MISSION_COMPLETE_NAME[] = "game.ui.mission.complete.name";
// Distinct from `game.ui.mission.reward.icon` above, with its own place under `mission.complete`.
// Writing one of the two icons does not fill the other.
inline constexpr char DATABINDING_MISSION_COMPLETE_REWARD_ICON[] = "game.ui.mission.complete.reward.icon";
inline constexpr char DATABINDING_EXPEDITION_COMPLETE[] = "game.ui.expedition.completed";
inline constexpr char DATABINDING_EXPEDITION_IN_PROGRESS[] = "game.ui.expedition.in_progress";
// Here `quicktravel` is one word, while the charge and cooldown paths above write `quick_travel`.
// A search for either spelling misses the other, so look for both when changing quick travel.
inline constexpr char DATABINDING_ISLAND_DETAILS_QUICKTRAVEL_STATE[] = "game.ui.island_details.quicktravel.state";
inline constexpr char DATABINDING_CAMP_BACK_ENABLE[] = "game.ui.camp.back.enable";
inline constexpr char DATABINDING_SETTINGS_MISTRAEL_ID[] = "game.ui.settings.mistrael.id";
// Root of the tutorial's branch, which splits into a mask and a dialog with their own children.
// The tutorial's dialog text is `game.ui.tutorial.dialog.text`, separate from
// `game.ui.dialog.text` near the top, so the two dialogs do not overwrite each other.
inline constexpr char DATABINDING_TUTORIAL_ENABLE_PATH[] = "game.ui.tutorial";
inline constexpr char DATABINDING_TUTORIAL_MASK_PATH[] = "game.ui.tutorial.mask";
inline constexpr char DATABINDING_TUTORIAL_MASK_ANCHOR_PATH[] = "game.ui.tutorial.mask.ancho";
inline constexpr char DATABINDING_TUTORIAL_MASK_VIEW_PATH[] = "game.ui.tutorial.mask.view";
inline constexpr char DATABINDING_TUTORIAL_DIALOG_PATH[] = "game.ui.tutorial.dialog";
inline constexpr char DATABINDING_TUTORIAL_DIALOG_TEXT_PATH[] = "game.ui.tutorial.dialog.text";
inline constexpr char DATABINDING_TUTORIAL_DIALOG_SIZE_PATH[] = "game.ui.tutorial.dialog.size";
inline constexpr char DATABINDING_TUTORIAL_DIALOG_CUSTOM_IMAGE_PATH[] = "game.ui.tutorial.dialog.image";
inline constexpr char DATABINDING_CAMERA_ZOOM[] = "game.camera.zoom";
inline constexpr char DATABINDING_CAMERA_POSITON[] = "game.camera.position";
inline constexpr char DATABINDING_CAMERA_ROTATION[] = "game.camera.rotation";
// Additions and removals have a path each, and no path in this list holds the resulting culling
// set.
inline constexpr char DATABINDING_CAMERA_CULLING_ADD[] = "game.camera.culling.add";
inline constexpr char DATABINDING_CAMERA_CULLING_REMOVE[] = "game.camera.culling.remove";
inline constexpr char DATABINDING_CAMERA_ACTIVE[] = "game.camera.active";

}  // namespace brinehold::Constants

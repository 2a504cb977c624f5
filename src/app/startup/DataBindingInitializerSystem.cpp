/*
 * Fills the data binding service with a typed starting value for each path listed in Initialize.
 * Every entry goes through Seed, which hands the path to AddData with the override flag off. The
 * type argument decides the type that the node is added with and, where no value is given, the
 * value it starts from. The class keeps no state of its own; everything goes into the injected
 * service, so that service has to be available when Initialize runs.
 */
#include "app/startup/DataBindingInitializerSystem.h"

#include <string>

#include "app/base/constants/BindingPaths.h"
#include "platform/inject/Injected.h"
#include "platform/render/world/Camera.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

namespace {

// T has to be named by the caller. With one argument there is nothing to deduce it from, and
// Seed(path, "level") would deduce const char* and add a node of that type instead of a
// std::string. Where value is left out, T is value-initialised: false for bool, 0 for float, an
// empty text for std::string.
template <class T>
void Seed(const char* path, T value = {}) {
    Injected<DataBindingService>()->AddData<T>(path, value, /*overrideData=*/false);
}

}  // namespace

void DataBindingInitializerSystem::Initialize() {
    Seed<bool>(Constants::BINDING_PATH_CART_CAMERA);
    // The one entry with a value of its own; the other strings start empty.
    Seed<std::string>(Constants::DATABINDING_LEVEL_HUD_STATE, "level");
    Seed<std::string>(Constants::DATABINDING_ISLAND_DETAILS_QUICKTRAVEL_STATE);
    // Charges are text, as are the timers below, so whoever sets such a node has to format the
    // number first.
    Seed<std::string>(Constants::DATABINDING_QUICK_TRAVEL_CHARGES);
    Seed<std::string>(Constants::DATABINDING_QUICK_TRAVEL_CHARGE_COOLD);
    Seed<bool>(Constants::DATABINDING_CAMP_BACK_ENABLE);
    Seed<std::string>(Constants::DATABINDING_REPAWN_SC);
    Seed<std::string>(Constants::DATABINDING_SC);
    Seed<std::string>(Constants::DATABINDING_HC);
    Seed<std::string>(Constants::DATABINDING_BATTLE_TOKENS);
    Seed<std::string>(Constants::DATABINDING_BATTLE_TOKENS_TIMER);
    Seed<bool>(Constants::DATABINDING_BATTLE_TOKENS_RECHARGING);
    Seed<std::string>(Constants::DATABINDING_PLANS);
    Seed<bool>(Constants::DATABINDING_BATTLE_TOKENS_UNLOCKED);
    Seed<bool>(Constants::DATABINDING_PLANS_UNLOCKED);
    Seed<std::string>(Constants::DATABINDING_ITEM_SHOP_REFRESH_TIME);
    Seed<bool>(Constants::DATABINDING_BANDITS_ACTIVE);
    Seed<std::string>(Constants::DATABINDING_BANDITS_TIME);
    Seed<std::string>(Constants::DATABINDING_CREW_SIZE);
    Seed<std::string>(Constants::DATABINDING_CREW_COLLECTED_IMAGE);
    Seed<std::string>(Constants::DATABINDING_SHIP_HP_REGEN);
    Seed<bool>(Constants::DATABINDING_SHIP_HP_MENDING);
    // The two percentages are floats that start at 0, while the matching current values are text.
    Seed<float>(Constants::DATABINDING_SHIP_HP_PERCENTAGE);
    Seed<std::string>(Constants::DATABINDING_SHIP_HP_CURRENT);
    Seed<std::string>(Constants::DATABINDING_REPUTATION_CURRENT);
    Seed<float>(Constants::DATABINDING_REPUTATION_PERCENTAGE);
    Seed<bool>(Constants::DATABINDING_REPUTATION_UNLOCKED);
    Seed<std::string>(Constants::DATABINDING_SHIP_LEVEL);
    Seed<std::string>(Constants::DATABINDING_ZONE_NAME);
    Seed<std::string>(Constants::DATABINDING_ISLAND_NAME);
    Seed<std::string>(Constants::DATABINDING_ARENA_NAME);
    Seed<std::string>(Constants::DATABINDING_ARENA_REWARD_IMAGE);
    Seed<bool>(Constants::DATABINDING_HAS_NEW_BLUEPRINTS);
    Seed<bool>(Constants::DATABINDING_MANAGEMENT_PANEL_HAS_NEW);
    Seed<bool>(Constants::DATABINDING_HAS_NEW_SHOP_ITEMS);
    Seed<bool>(Constants::DATABINDING_SHOW_MAP_NOTIFICATION);
    Seed<bool>(Constants::DATABINDING_SHOW_CHAPTER_NOTIF);
    Seed<bool>(Constants::DATABINDING_SHOW_PVP_NOTIF);
    Seed<bool>(Constants::DATABINDING_SHOW_CHAPTER_SHINE);
    Seed<bool>(Constants::DATABINDING_NEW_COLLECTED_ITEMS);
    Seed<bool>(Constants::DATABINDING_HAS_NEW_MISSION);
    Seed<bool>(Constants::DATABINDING_HAS_UNLOCKED_BOSS);
    Seed<std::string>(Constants::DATABINDING_DIALOG_NAME);
    Seed<std::string>(Constants::DATABINDING_DIALOG_TEXT);
    Seed<std::string>(Constants::DATABINDING_DIALOG_CHARATER);
    Seed<bool>(Constants::DATABINDING_DIALOG_CHARACTER_RIGHT);
    Seed<bool>(Constants::DATABINDING_DIALOG_CHARACTER_LEFT);
    Seed<std::string>(Constants::DATABINDING_MISSION_REWARD_ICON);
    Seed<std::string>(Constants::DATABINDING_MISSION_START_NAME);
    Seed<std::string>(Constants::DATABINDING_MISSION_COMPLETE_NAME);
    Seed<std::string>(Constants::DATABINDING_MISSION_COMPLETE_REWARD_ICON);
    Seed<bool>(Constants::DATABINDING_EXPEDITION_COMPLETE);
    Seed<bool>(Constants::DATABINDING_EXPEDITION_IN_PROGRESS);
    Seed<bool>(Constants::DATABINDING_CAMP_NOTIFICATION_ENABLE);
    Seed<bool>(Constants::DATABINDING_GOTO_ISLAND_ENABLE_PATH);
    Seed<std::string>(Constants::DATABINDING_ISLAND_DISPLAY_NAME_ENABLE_PATH);
    Seed<std::string>(Constants::DATABINDING_ISLAND_DESCRIPTION_ENABLE_PATH);
    Seed<std::string>(Constants::DATABINDING_SETTINGS_MISTRAEL_ID);
    // The handle is value-initialised, so the node names no particular camera until one is set.
    Seed<Handle<Camera>>(Constants::DATABINDING_CAMERA_ACTIVE);
}

}  // namespace brinehold

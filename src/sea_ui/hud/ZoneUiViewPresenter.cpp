/*
 * Ties four buttons to panel changes and level loading. The map, anchor and quest handlers first
 * ask RefusedUnderAttack and do nothing more when it returns true. Opening the map and going back
 * to the ship's level run in stages, with a delayed call finishing the work after the click
 * handler has returned.
 */
#include "sea_ui/hud/ZoneUiViewPresenter.h"

#include <algorithm>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island_hud/orders/DeckUpgrades.h"
#include "platform/widgets/Localization.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/loading_state_map.h"
#include "ui/panel_ids/quest_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneUiViewPresenter);

void ZoneUiViewPresenter::Awake() {
    mapButton->onClick.Add(this, [this] { OnMapButtonClicked(); });
    anchorButton->onClick.Add(this, [this] { OnAnchorButtonClicked(); });
    infoButton->onClick.Add(this, [this] { OnInfoButtonClicked(); });
    questButton->onClick.Add(this, [this] { OnOpenChapterPanel(); });
    RefreshInfoButton();
}

void ZoneUiViewPresenter::OnEnable() {
    RefreshInfoButton();
}

// Called from Awake and again on each enable, as the list of enabled UI may have changed in
// between. Without player data the button is hidden.
void ZoneUiViewPresenter::RefreshInfoButton() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const bool enabled = player && std::find(player->enabledUI.begin(), player->enabledUI.end(), EquipmentInfoUiId) !=
                                       player->enabledUI.end();
    infoButton->GetNode().SetActive(enabled);
}

bool ZoneUiViewPresenter::RefusedUnderAttack() {
    return MarkerEntry::RefusedUnderAttack(*sceneSystem, *guiService);
}

void ZoneUiViewPresenter::OnMapButtonClicked() {
    if (RefusedUnderAttack()) {
        return;
    }
    // The loading state comes up at once, and the world panel takes over after the delay, which
    // follows the time scale.
    guiService->ChangeState(Constants::PANEL_ID_LOADING_MAP_STATE);
    GameUtils::DelayedCall(
        this, MapOpeningDelay, [this] { guiService->ChangeState(Constants::GUI_STATE_ID_WORLD_PANEL); },
        /*ignoreTimeScale=*/false);
}

void ZoneUiViewPresenter::OnAnchorButtonClicked() {
    if (RefusedUnderAttack()) {
        return;
    }
    levelLoaderSystem->LoadLevelWithLoadingScreen(
        runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId, /*unloadCurrentLevel=*/true, [this] {
            // Reached only when the loader calls back. This further wait ignores the time scale,
            // so stopped game time does not hold up the words.
            GameUtils::DelayedCall(
                this, DeckWordsDelay, [this] { SayWhenNothingAboardIsForHer(); }, /*ignoreTimeScale=*/true);
        });
}

void ZoneUiViewPresenter::SayWhenNothingAboardIsForHer() {
    const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    const DeckUpgrades deck;
    // The order matters: the null test comes before the ship is passed to IsShown, and IsShown
    // before its HUD is dereferenced below. The words are said only when at least one upgrade is
    // open and nothing aboard feeds them.
    if (!ship || deck.CountOpen() == 0 || deck.AnyAboardFeedsThem() || !hudService->IsShown(ship)) {
        return;
    }
    MarkerEntry::Say(Localization::Translate("Orders/NothingAboard"),
                     Handle<Node>(hudService->GetHUD(ship)->Container.Get()), *factoryGui,
                     Localization::Translate("Orders/SeeWhatSheWants"));
}

void ZoneUiViewPresenter::OnOpenChapterPanel() {
    if (RefusedUnderAttack()) {
        return;
    }
    guiService->OpenPanelView(Constants::PANEL_QUEST_PANEL);
}

void ZoneUiViewPresenter::OnInfoButtonClicked() {
    // Unlike the other three handlers this one makes no attack check; game time is stopped before
    // the panel opens.
    GameTimeSystem::Stop();
    guiService->OpenPanelView(Constants::PANEL_EQUIPMENT_INFO);
}

}  // namespace brinehold

/*
 * Shows a lost battle and takes the player off the battle map through one of two buttons. Enabling
 * the view holds the battle and disabling it lets the game clock run again, so the two stay paired
 * however the panel goes away. Setup stores the battle data, which later decides both the
 * destination and the name sent to analytics. Each button restores the ship, starts a level load,
 * closes the panel and reports the choice.
 */
#include "sea_ui/results/SkirmishLoseViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea_ui/results/ChapterSkirmishVictoryViewPresenter.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/BattleResultPanels.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_lose_panel.h"

namespace brinehold {
namespace {

constexpr char TrackMoreWeapons[] = "more_weapons";
constexpr char TrackLeave[] = "leave";
constexpr char FortLoseScreen[] = "fort_lose_panel";
constexpr char DefeatText[] = "Battle/DefeatText";
constexpr char StrongholdDefeatText[] = "Battle/StrongholdDefeatText";

}  // namespace

REGISTER_SCRIPT(SkirmishLoseViewPresenter);

void SkirmishLoseViewPresenter::Awake() {
    campButton->onClick.Add(this, [this] { OnCampButton(); });
    sailButton->onClick.Add(this, [this] { OnZoneButton(); });
}

void SkirmishLoseViewPresenter::OnEnable() {
    HoldTheBattleForItsResult();
}

void SkirmishLoseViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void SkirmishLoseViewPresenter::Setup(const Ref<SkirmishData>& data, bool invasion) {
    // Kept for the buttons, which read the battle type from it; null is allowed and counts as
    // neither a fort nor a chapter.
    skirmishData = data;
    isInvasion = invasion;
    // A hold's card offers every stage opened so far, the hardest first: a stage lost there may be one too many yet.
    defeatText->SetTerm(skirmishSystem->GetIsStronghold() ? StrongholdDefeatText : DefeatText);
}

void SkirmishLoseViewPresenter::RestoreHp() {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    ship->CurrentHp = ship->PreviousHp;
}

std::string SkirmishLoseViewPresenter::ScreenName() const {
    const bool fort = skirmishData && skirmishData->skirmishType == SkirmishType::Fort;
    // Only the analytics name differs for a fort: the buttons close the panel under
    // PANEL_SKIRMISH_LOSE_PANEL in either case.
    return fort ? FortLoseScreen : Constants::PANEL_SKIRMISH_LOSE_PANEL;
}

void SkirmishLoseViewPresenter::OnCampButton() {
    RestoreHp();
    // The shop panel opens in the callback handed to the load, not straight away, because the
    // battle map is still up at this point.
    levelLoaderSystem->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, true,
                                                  [this] { shopItemPanelSystem->ShowEquipmentPanel(); });
    guiService->ClosePanelView(Constants::PANEL_SKIRMISH_LOSE_PANEL, true);
    AnalyticTracker::SendUiEvent(TrackMoreWeapons, ScreenName());
}

void SkirmishLoseViewPresenter::OnZoneButton() {
    RestoreHp();
    const bool chapter = skirmishData && skirmishData->skirmishType == SkirmishType::Chapter;
    // Chapter battles take their destination from the saved player data; other battles, or missing
    // data, lead to the camp.
    const std::string destination =
        chapter ? ChapterSkirmishVictoryViewPresenter::ReturnLevel(*runtimePlayerDataService->GetRuntimePlayerData())
                : std::string(Constants::CAMP_LEVEL_ID);
    levelLoaderSystem->LoadLevelWithLoadingScreen(destination, true);
    guiService->ClosePanelView(Constants::PANEL_SKIRMISH_LOSE_PANEL, true);
    AnalyticTracker::SendUiEvent(TrackLeave, ScreenName());
}

}  // namespace brinehold

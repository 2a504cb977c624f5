/*
 * Drives the screen over a fort arena battle. OnAppear finds the fort among the enemy entities and
 * sets up its bar, marker and icon, then listens to the enemy group to keep the counter right.
 * Update refreshes the fort's health and weapon reload from the entity found there, and
 * OnDisappear ends the listening. Surrender restores the ship's hit points and goes back to the
 * zone.
 */
#include "sea_ui/arenas/FortArenaUiViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameServices.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/travel/LoaderService.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "sea_ui/battle/FortMarker.h"
#include "sea_ui/ships/ReloadSlotHUD.h"
#include "sea_ui/ships/ShipHudRules.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/terms/General.h"
#include "ui/widgets/HpBarView.h"

namespace brinehold {
namespace {

constexpr char Surrendered[] = "surrender";
constexpr char FortGroup[] = "fort";
constexpr char ArenaEnded[] = "fort_arena_ended";

// An enemy is a zone object with stats and at least one of these AI components. The last condition
// drops it from the group as soon as it is marked for destruction, so the counter needn't wait for
// the entity to go. A fort found through this matcher is counted as well.
constexpr Matcher Enemies = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats)
                                .AnyOf(GameMatcher::AIFlee, GameMatcher::AIFighter, GameMatcher::AIAOE,
                                       GameMatcher::AITrail, GameMatcher::AIHealer, GameMatcher::AIRamming)
                                .NoneOf(GameMatcher::DestroyZoneEntity);

GroupMembers& AiShipGroup() {
    return Contexts::sharedInstance().game.GetGroupMembers(Enemies);
}

}  // namespace

REGISTER_SCRIPT(FortArenaUiViewPresenter);

void FortArenaUiViewPresenter::Awake() {
    BattleHudPresenter::Awake();
    surrenderButton->onClick.Add(this, [this] {
        // Surrender runs only from the callback given to the confirmation panel. If that panel
        // doesn't open, the click has no effect.
        if (const auto panel =
                services->UiService().OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)) {
            panel->SetData(ScriptLocalization::General::Surrender(),
                           ScriptLocalization::General::SurrenderConfirmation(), [this] { Surrender(); });
        }
    });
    infoButton->onClick.Add(this, [this] {
        GameTimeSystem::Stop();
        services->UiService().OpenPanelView(Constants::PANEL_EQUIPMENT_INFO);
    });
}

// Undoes the click handlers that Awake added. They last across appearances, unlike the group
// listeners, which OnDisappear ends.
void FortArenaUiViewPresenter::OnTearDown() {
    BattleHudPresenter::OnTearDown();
    surrenderButton->onClick.Remove(this);
    infoButton->onClick.Remove(this);
}

int FortArenaUiViewPresenter::EnemyCount() const {
    return AiShipGroup().Count();
}

void FortArenaUiViewPresenter::WriteEnemyCounter() {
    enemyCounterText->SetText(std::to_string(EnemyCount()));
}

void FortArenaUiViewPresenter::OnAppear() {
    ChapterButtonStateCheck();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    fortNameText->SetText(Localization::Translate("Islands/" + player->currentIslandLevelId));
    // Reset first, so that a fort from an earlier appearance isn't kept when this search finds
    // none. The first enemy in the fort group is taken.
    gameEntity = nullptr;
    for (const Ref<GameEntity>& enemy : Contexts::sharedInstance().game.GetEntities(Enemies)) {
        const auto& groups = enemy->zoneObjectStats().GroupId;
        if (std::ranges::find(groups, FortGroup) != groups.end()) {
            gameEntity = enemy;
            break;
        }
    }
    // Without a fort the bar starts at 0 and stays there, since Update returns early.
    fortBarView->Init(gameEntity ? ShipHudRules::HpFraction(*gameEntity) : 0);
    if (gameEntity) {
        fortMarker->Follow(gameEntity, fortNameText->GetText());
    } else {
        fortMarker->Forget();
    }
    const Ref<Sprite> resistance =
        gameEntity ? ShipHudRules::ResistanceIcon(*spriteAtlasService, *gameEntity) : nullptr;
    // The icon is hidden both when there is no fort and when the fort has no resistance icon to
    // show.
    resistanceIcon->SetActive(static_cast<bool>(resistance));
    if (resistance) {
        resistanceIcon->SetSprite(resistance);
    }
    // Written once for the enemies already present; the two listeners below rewrite it as enemies
    // join or leave the group.
    WriteEnemyCounter();
    groupListeners.Renew();
    AiShipGroup().OnEntityAdded.Add(groupListeners, [this](Entity&, const void*) { WriteEnemyCounter(); });
    AiShipGroup().OnEntityRemoved.Add(groupListeners, [this](Entity&, const void*) { WriteEnemyCounter(); });
}

void FortArenaUiViewPresenter::OnDisappear() {
    // The group belongs to the shared context and doesn't depend on this screen, so its callbacks,
    // which capture this presenter, must end here.
    groupListeners.End();
    fortMarker->Forget();
}

void FortArenaUiViewPresenter::Update() {
    if (!gameEntity) {
        return;
    }
    fortBarView->SetData(ShipHudRules::HpFraction(*gameEntity));
    ShipHudRules::UpdateFirstWeapon(*gameEntity, reloadSlotHud);
}

void FortArenaUiViewPresenter::Surrender() {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // Gives back the points noted on entering the arena, whatever the battle cost: 80 on entry and
    // 30 now becomes 80. It is done before the loader is asked to leave, so the zone load starts
    // from the restored value.
    ship->CurrentHp = ship->PreviousHp;
    tutorialService->Notify(ArenaEnded);
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    AnalyticTracker::SendFortArenaEvent(Surrendered, player->currentIslandLevelId);
    services->LoaderService().LoadZoneFromFortArena(player->currentZoneLevelId, player->currentIslandLevelId);
}

void FortArenaUiViewPresenter::OnSessionEnding() {
    // The member pointer tells the inherited helper which level flag to go by, here the one for
    // arenas.
    RestoreShipHpIn(&LevelDetailsData::isArena);
}

}  // namespace brinehold

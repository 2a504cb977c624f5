/*
 * Copies the battle's state into the HUD's texts on each frame while the panel is shown, and turns
 * wave-complete events into banners that hide themselves after a delay. Appearing renews the shown
 * lifetime, subscribes to the events and fills the texts; disappearing ends that lifetime and
 * unsubscribes, so a hide still pending from one showing cannot touch the next. The zone map icon
 * works apart from the HUD: it takes the reset time from the fleet when enabled, then asks for the
 * invasion's state on each frame and again on each click.
 */
#include "online_ui/fleet/FleetInvasionHudViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/factory/FactoryGUI.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/render/Input.h"
#include "platform/widgets/Localization.h"
#include "sea/battles/FleetInvasionBattleSystem.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"
#include "ui/terms/Fleets.h"
#include "ui/terms/General.h"

namespace brinehold {
namespace {

// One AI component is enough to match, so a ship with both AIFlee and AIHealer still counts once.
// Zone objects that have none of the listed AI components stay out of the enemy count.
constexpr Matcher EnemyShips = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats)
                                   .AnyOf(GameMatcher::AIFlee, GameMatcher::AIFighter, GameMatcher::AIAOE,
                                          GameMatcher::AITrail, GameMatcher::AIHealer, GameMatcher::AIRamming)
                                   .NoneOf(GameMatcher::DestroyZoneEntity);

int CountEnemyShips() {
    int count = 0;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(EnemyShips)) {
        // Tests two of the matcher's conditions again on the entity itself, so one that has lost
        // its zone object or is marked for destruction adds nothing.
        if (entity->hasZoneObject() && !entity->isDestroyZoneEntity()) {
            ++count;
        }
    }
    return count;
}

// Shared by the start and complete banners, so both name a wave in the same way: the translated
// term, a space, then the number.
std::string WaveText(int wave) {
    return Format("{0} {1}", Localization::Translate(ScriptTerms::Fleets::InvasionWave), wave);
}

}  // namespace

REGISTER_SCRIPT(FleetInvasionHudViewPresenter);
REGISTER_SCRIPT(FleetInvasionZoneMapIconViewPresenter);

void FleetInvasionHudViewPresenter::Awake() {
    surrenderButton->onClick.Add(this, [this] { Surrender(); });
    iconLegendButton->onClick.Add(this, [this] {
        // Game time is stopped before the legend opens, so what runs on it stands still while the
        // player reads.
        GameTimeSystem::Stop();
        guiService->OpenPanelView(Constants::PANEL_EQUIPMENT_INFO);
    });
}

void FleetInvasionHudViewPresenter::OnAppear() {
    // Must come before the delayed call below, which is bound to this lifetime.
    shown.Renew();
    isShown = true;
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_BATTLE_COMPLETE);
    // Fills the texts at once, so the panel does not open with the figures of an earlier battle.
    ShowFigures();
    waveStartText->SetText(WaveText(battleService->CurrentWaveNumber()));
    // These two may still be active from an earlier showing, because OnDisappear drops their
    // pending hides without hiding them.
    waveCompleteObject->SetActive(false);
    lastWaveObject->SetActive(false);
    waveStartObject->SetActive(true);
    GameUtils::DelayedCall(shown, WAVE_START_SECONDS, [this] { waveStartObject->SetActive(false); });
}

void FleetInvasionHudViewPresenter::OnDisappear() {
    isShown = false;
    // Drops the banner hides that are still waiting.
    shown.Renew();
    EventDispatcherService<>::Unsubscribe(this);
}

void FleetInvasionHudViewPresenter::OnTearDown() {
    surrenderButton->onClick.Clear();
    iconLegendButton->onClick.Clear();
}

void FleetInvasionHudViewPresenter::Update() {
    if (isShown) {
        ShowFigures();
    }
}

void FleetInvasionHudViewPresenter::ShowFigures() {
    // The time left can drop below zero, so it is clamped: -0.4 is formatted as 0.
    timerText->SetText(TimeService::GetFormattedTime(std::max(0.0F, battleSystem->timeLeft), true));
    scoreText->SetText(ToText(battleService->GetScore()));
    waveCounterText->SetText(Format("{0} / {1}", battleService->CurrentWaveNumber(), battleService->TotalWaveNumber()));
    // Counts the ships afresh on each call, so the cost per frame grows with the number of
    // enemies.
    enemyCounterText->SetText(ToText(CountEnemyShips()));
}

void FleetInvasionHudViewPresenter::Receive(const std::string& eventId) {
    // The battle-complete event arrives here too, through the subscription in OnAppear, and
    // changes nothing on the HUD.
    if (eventId != Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE) {
        return;
    }
    // The number is read when the event arrives, so the banner names the wave that the service
    // holds as current at that moment.
    waveCompleteText->SetText(WaveText(battleService->CurrentWaveNumber()));
    // Set both ways, so a wave that is not the last also clears the mark.
    lastWaveObject->SetActive(battleService->IsLastWave());
    waveCompleteObject->SetActive(true);
    GameUtils::DelayedCall(shown, WAVE_COMPLETE_SECONDS, [this] {
        waveCompleteObject->SetActive(false);
        lastWaveObject->SetActive(false);
    });
}

// Stops game time while the player decides. The battle ends only through the first callback, and
// the last one resumes the time stopped here.
void FleetInvasionHudViewPresenter::Surrender() {
    GameTimeSystem::Stop();
    guiService->OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)
        ->SetData(
            Localization::Translate(ScriptTerms::General::Surrender),
            Localization::Translate(ScriptTerms::General::SurrenderConfirmation),
            [this] { battleService->SurrenderFleetInvasion(); }, false, [] { GameTimeSystem::Resume(); });
}

void FleetInvasionZoneMapIconViewPresenter::Awake() {
    button->onClick.Add(this, [this] {
        // Tested at the click, since the invasion can end while the icon is on screen; a late
        // click then gets a floating message at the pointer in place of the panel.
        if (IsRunning()) {
            guiService->OpenPanelView<FleetInvasionEnterViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_ENTER)
                ->Setup();
            AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_POPUP_OPEN, Constants::ANALYTIC_FLEETS_WORLD_MAP);
            return;
        }
        const Vector2 pointer = Input::PointerPosition();
        factoryGUI->DisplayFloatingTextScreenPos(Localization::Translate(ScriptTerms::Fleets::InvasionEnded),
                                                 Vector3(pointer.x, pointer.y, 0), {}, 100);
    });
}

void FleetInvasionZoneMapIconViewPresenter::OnEnable() {
    invasionText->SetText(Localization::Translate(ScriptTerms::Fleets::FleetInvasion));
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // Without a fleet or invasion data the earlier reset time stays, which is 0 at first. A reset
    // time that changes later is picked up at the next enable.
    if (fleet && fleet->invasionData) {
        resetTime = fleet->invasionData->invasionResetTs;
    }
}

// An invasion that is active but unavailable counts as running too, so its icon still counts down
// and still opens the enter panel.
bool FleetInvasionZoneMapIconViewPresenter::IsRunning() const {
    const FleetInvasionState state = fleetInvasionSystem->fleetInvasionState;
    return state == FleetInvasionState::InvasionActive || state == FleetInvasionState::InvasionActiveButUnavailable;
}

void FleetInvasionZoneMapIconViewPresenter::Update() {
    timerText->SetText(IsRunning() ? TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(resetTime, true)
                                   : Localization::Translate(ScriptTerms::General::Ended));
}

}  // namespace brinehold

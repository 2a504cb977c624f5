/*
 * Drives the battle screen by reading the skirmish system every frame and showing the counters
 * that fit the kind of battle. OnAppear loads the skirmish record, switches on the matching group
 * of widgets and sets the fort sign; Update then refreshes the numbers, the clock and, at
 * intervals, the challenge lines. Events refresh the challenges and the quest notice between those
 * intervals. OnDisappear hides the groups again, since OnAppear only switches them on. Surrender
 * is the one path that writes back to the skirmish system, after a confirmation during which game
 * time is stopped.
 */
#include "sea_ui/battle/SkirmishHudViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/chapters/QuestUpdatedEventData.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea_ui/battle/ChallengeProgressViewPresenter.h"
#include "sea_ui/battle/FortMarker.h"
#include "sea_ui/results/SkirmishLoseViewPresenter.h"
#include "sea_ui/ships/ReloadSlotHUD.h"
#include "sea_ui/ships/ShipHudRules.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/skirmish_lose_panel.h"
#include "ui/terms/General.h"
#include "ui/widgets/HpBarView.h"

namespace brinehold {
namespace {

constexpr char Surrender[] = "surrender";
constexpr char EquipmentInfo[] = "equipment_info";
constexpr char FortHud[] = "fort_hud";
constexpr char SkirmishHud[] = "skirmish_hud";

// Entities already marked with DestroyZoneEntity are left out, so a boss about to be removed is
// not picked up.
constexpr Matcher Bosses =
    GameMatcher::AllOf(GameMatcher::Boss, GameMatcher::ZoneObjectStats, GameMatcher::ShipEquipment)
        .NoneOf(GameMatcher::DestroyZoneEntity);
// Boss is excluded so that a boss that is also an Enemy does not count as its own minion.
constexpr Matcher Minions =
    GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats, GameMatcher::ShipEquipment)
        .NoneOf(GameMatcher::DestroyZoneEntity, GameMatcher::Boss);
// Unlike the two matchers above, this one does not ask for ShipEquipment, so a keep without any is
// still found.
constexpr Matcher Keeps = GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Stronghold, GameMatcher::ZoneObjectStats)
                              .NoneOf(GameMatcher::DestroyZoneEntity);

}  // namespace

REGISTER_SCRIPT(SkirmishHudViewPresenter);

void SkirmishHudViewPresenter::Awake() {
    BattleHudPresenter::Awake();
    // A second event with the payload type that the base already listens to. The base's
    // Unsubscribe covers that type, which is why the override below drops only Variant.
    EventDispatcherService<QuestUpdatedEventData>::Subscribe(this, Constants::EVENT_TASK_UPDATED);
    EventDispatcherService<Variant>::Subscribe(this, TaskEvents::IdOf(TaskType::DefeatSkirmish));
    surrenderButton->onClick.Add(this, [this] { OnSurrender(); });
    iconLegendButton->onClick.Add(this, [this] { OnIconLegend(); });
}

void SkirmishHudViewPresenter::Unsubscribe() {
    BattleHudPresenter::Unsubscribe();
    EventDispatcherService<Variant>::Unsubscribe(this);
}

void SkirmishHudViewPresenter::OnTearDown() {
    BattleHudPresenter::OnTearDown();
    surrenderButton->onClick.Remove(this);
    iconLegendButton->onClick.Remove(this);
}

void SkirmishHudViewPresenter::OnAppear() {
    ChapterButtonStateCheck();
    // Loaded before anything that reads it: the boss set-up dereferences it without a check. If
    // the lookup finds nothing, no boss, rescue or battle group is switched on.
    skirmishData =
        dataProviderSystem->GetSkirmish(runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId);
    if (skirmishData) {
        if (skirmishData->battleType == BattleType::Boss) {
            SetUpBossHud();
        } else if (skirmishData->battleType == BattleType::Rescue) {
            rescueHudSceneObject->SetActive(true);
            UpdateRescueHud();
        } else {
            battleHudSceneObject->SetActive(true);
            UpdateBattleHud();
        }
    }
    timerText->SetActive(skirmishSystem->GetIsStronghold());
    RefreshChallengeHud();
    MarkTheKeep();
}

// Follows the first keep that has a name for the player's current data; unnamed ones are passed
// over. If none qualifies, the sign is told to forget, so one from an earlier battle cannot
// linger.
void SkirmishHudViewPresenter::MarkTheKeep() {
    for (const Ref<GameEntity>& foe : Contexts::sharedInstance().game.GetEntities(Keeps)) {
        if (const std::string name =
                ShipHudRules::FortName(*dataProviderSystem, *runtimePlayerDataService->GetRuntimePlayerData(), *foe);
            !name.empty()) {
            fortMarker->Follow(foe, name);
            return;
        }
    }
    fortMarker->Forget();
}

void SkirmishHudViewPresenter::OnDisappear() {
    bossHudSceneObject->SetActive(false);
    rescueHudSceneObject->SetActive(false);
    battleHudSceneObject->SetActive(false);
    challengeHudSceneObject->SetActive(false);
    // Drops the reference so that the screen does not hold on to an entity of a battle that is
    // over; SetUpBossHud looks the boss up anew.
    bossEntity = nullptr;
    fortMarker->Forget();
}

void SkirmishHudViewPresenter::SetUpBossHud() {
    bossHudSceneObject->SetActive(true);
    // The skirmish names its boss by a term.
    bossNameText->SetText(Localization::Translate(skirmishData->name));
    // Only the first match is followed. With none, the bar starts at 0 and UpdateBossHud hides the
    // resistance icon and the reload slot.
    const auto bosses = Contexts::sharedInstance().game.GetEntities(Bosses);
    bossEntity = bosses.empty() ? nullptr : *bosses.begin();
    // The bar takes a fraction of the maximum.
    bossHealthBarView->Init(bossEntity ? ShipHudRules::HpFraction(*bossEntity) : 0);
    UpdateBossHud();
    // Decided once, when the screen appears. The foe counter therefore stays up after the last
    // minion sinks, and minions that join later do not bring it up.
    hasBossMinions = !Contexts::sharedInstance().game.GetEntities(Minions).empty();
    if (hasBossMinions) {
        battleHudSceneObject->SetActive(true);
        UpdateBattleHud();
    }
}

void SkirmishHudViewPresenter::UpdateBossHud() {
    if (!bossEntity || !bossEntity->hasShipEquipment()) {
        resistanceImage->SetActive(false);
        bossReloadSlotHud->SetActive(false);
        return;
    }
    // The check on MaxHp keeps a zero maximum out of the division; the bar then keeps its last
    // fill.
    if (bossEntity->hasZoneObjectStats() && bossEntity->zoneObjectStats().MaxHp > 0) {
        bossHealthBarView->SetData(bossEntity->zoneObjectStats().Hp / bossEntity->zoneObjectStats().MaxHp);
    }
    const Ref<Sprite> resistance = ShipHudRules::ResistanceIcon(*spriteAtlasService, *bossEntity);
    // Set on every update, so the icon goes or comes back if the boss's resistance changes during
    // the fight.
    resistanceImage->SetActive(static_cast<bool>(resistance));
    if (resistance) {
        resistanceImage->SetSprite(resistance);
    }
    const bool armed = ShipHudRules::HasWeapon(*bossEntity);
    bossReloadSlotHud->SetActive(armed);
    ShipHudRules::UpdateFirstWeapon(*bossEntity, bossReloadSlotHud);
}

void SkirmishHudViewPresenter::UpdateRescueHud() {
    rescueAlliesCountText->SetText(std::to_string(skirmishSystem->GetRescueAlliesCount()));
    rescueEnemyCountText->SetText(std::to_string(skirmishSystem->GetRescueEnemiesCount()));
}

void SkirmishHudViewPresenter::UpdateCounts() {
    // The fallback only gives the variable a value: each branch below also asks for skirmishData,
    // so nothing is updated without it.
    const BattleType type = skirmishData ? skirmishData->battleType : BattleType::Battle;
    if (skirmishData && type == BattleType::Boss) {
        UpdateBossHud();
        if (hasBossMinions) {
            UpdateBattleHud();
        }
    } else if (skirmishData && type == BattleType::Rescue) {
        UpdateRescueHud();
    } else if (skirmishData) {
        UpdateBattleHud();
    }
}

void SkirmishHudViewPresenter::UpdateBattleHud() {
    battleEnemyCountText->SetText(std::to_string(skirmishSystem->GetBattleEnemiesCount()));
}

// Matches the challenge lines to the current states by index, reusing lines from earlier calls.
// All are hidden first, then one is set up and shown per state: with three lines and two states
// the third stays hidden, with two lines and three states a third is created.
void SkirmishHudViewPresenter::RefreshChallengeHud() {
    // Restarted before the early return and on event-driven calls too, so an event puts off the
    // next timed refresh by the full interval.
    refreshTimeLeft = CHALLENGE_OBJECTIVE_REFRESH_TIME;
    if (!skirmishSystem->GetIsStronghold()) {
        challengeHudSceneObject->SetActive(false);
        return;
    }
    for (Handle<ChallengeProgressViewPresenter>& line : listChallenges) {
        if (line) {
            line->SetActive(false);
            continue;
        }
        // An entry is empty when its view could not be created earlier; each refresh tries again
        // in the same place.
        const Handle<Node> view = GameUtils::CreateComponent(
            *dataProviderSystem, Constants::TEMPLATE_STRONGHOLD_CHALLENGE_COMPONENT, challengeRoot);
        line = view ? view->GetScript<ChallengeProgressViewPresenter>() : nullptr;
        if (line) {
            line->SetActive(false);
        }
    }
    const std::vector<ChallengeRewardState> states = skirmishSystem->GetChallengeRewardState();
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (index >= listChallenges.size()) {
            const Handle<Node> view = GameUtils::CreateComponent(
                *dataProviderSystem, Constants::TEMPLATE_STRONGHOLD_CHALLENGE_COMPONENT, challengeRoot);
            // Pushed even when empty, so that line and state keep the same index.
            listChallenges.push_back(view ? view->GetScript<ChallengeProgressViewPresenter>() : nullptr);
        }
        const Handle<ChallengeProgressViewPresenter>& line = listChallenges.at(index);
        if (!line) {
            continue;
        }
        const ChallengeRewardState& state = states.at(index);
        // The elapsed time is sampled only here, so a line may turn to the fail colour late: if a
        // 60-second challenge is refreshed at 58 seconds and no event comes, it changes at about
        // 62.
        line->Setup(state.Duration, state.Unlocked, skirmishSystem->GetElapsedTimeSecond(), skirmishSystem->IsWon());
        line->SetActive(true);
    }
    challengeHudSceneObject->SetActive(true);
}

void SkirmishHudViewPresenter::Update() {
    // The sinking that ends the battle is counted too: the spoils came up under "1 left afloat".
    if (skirmishSystem->IsFinished()) {
        // Comes before the check for stopped time, so the final counts appear even if time is
        // already stopped. The clock and the challenge timer no longer advance.
        UpdateCounts();
        return;
    }
    if (GameTimeSystem::TimeStopped()) {
        return;
    }
    UpdateCounts();
    if (timerText->GetNode().ActiveSelf()) {
        timerText->SetText(TimeService::GetFormattedTime(skirmishSystem->GetElapsedTimeSecond(), true));
    }
    // Tested before the frame's time is taken off, so the refresh falls on the frame after the one
    // that used up the interval.
    if (refreshTimeLeft <= 0) {
        RefreshChallengeHud();
    }
    refreshTimeLeft -= Time::DeltaTime();
}

std::string SkirmishHudViewPresenter::ScreenName() const {
    // Without a skirmish record the events are reported under the general skirmish name.
    return skirmishData && skirmishData->skirmishType == SkirmishType::Fort ? FortHud : SkirmishHud;
}

void SkirmishHudViewPresenter::OnSurrender() {
    // Time stops before the question is put, so the fight does not go on behind it. Only the
    // second callback resumes time; ConfirmSurrender leaves it stopped.
    GameTimeSystem::Stop();
    AnalyticTracker::SendUiEvent(Surrender, ScreenName());
    if (const auto panel =
            guiService->OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)) {
        panel->SetData(
            ScriptLocalization::General::Surrender(), ScriptLocalization::General::SurrenderConfirmation(),
            [this] { ConfirmSurrender(); }, false, [] { GameTimeSystem::Resume(); }, false);
    }
}

// Reports the surrender by kind of battle, ends the battle, clears the skirmish system's marks and
// opens the defeat panel. The kind is worked out in order: stronghold first, then a battle without
// a tribe, then a fort, and what remains is a tribe's invasion.
void SkirmishHudViewPresenter::ConfirmSurrender() {
    const std::string skirmishId = skirmishData ? skirmishData->id : std::string();
    const Ref<TribeData> tribe = skirmishSystem->GetTribeData();
    bool isInvasion = false;
    if (skirmishSystem->GetIsStronghold()) {
        AnalyticTracker::SendStrongholdEvent(Surrender);
    } else if (!tribe) {
        AnalyticTracker::TrackSkirmish(Surrender, skirmishId);
    } else if (skirmishSystem->GetIsFort()) {
        AnalyticTracker::SendFortArenaEvent(Surrender, skirmishId);
    } else {
        AnalyticTracker::TrackTribesBattle(Surrender, skirmishId, tribe->id);
        isInvasion = true;
    }
    // The battle is over and lost here: a ship that sinks while the player sails away decides nothing.
    skirmishSystem->Surrender();
    // Cleared only after the branches above have read them; done earlier, a stronghold or fort
    // would be reported as another kind of battle.
    skirmishSystem->SetIsFort(false);
    skirmishSystem->SetIsStronghold(false);
    skirmishSystem->SetTribeData(nullptr);
    if (const auto lose = guiService->OpenPanelView<SkirmishLoseViewPresenter>(Constants::PANEL_SKIRMISH_LOSE_PANEL)) {
        // isInvasion was settled before the marks were cleared, as the skirmish system can no
        // longer tell it by now.
        lose->Setup(skirmishData, isInvasion);
    }
}

void SkirmishHudViewPresenter::OnIconLegend() {
    GameTimeSystem::Stop();
    guiService->OpenPanelView(Constants::PANEL_EQUIPMENT_INFO);
    AnalyticTracker::SendUiEvent(EquipmentInfo, ScreenName());
}

void SkirmishHudViewPresenter::OnSessionEnding() {
    // Gives hit points back only if the current level is flagged as a skirmish; other levels are
    // left alone.
    RestoreShipHpIn(&LevelDetailsData::isSkirmish);
}

// Replaces the base version for string events. The bool ones still go to the base, which updates
// the quest notice but not the challenges.
void SkirmishHudViewPresenter::Receive(const std::string& /*eventId*/, const std::string& /*value*/) {
    ChapterButtonStateCheck();
    RefreshChallengeHud();
}

void SkirmishHudViewPresenter::Receive(const std::string& /*eventId*/, const QuestUpdatedEventData& /*value*/) {
    ChapterButtonStateCheck();
    RefreshChallengeHud();
}

// Awake subscribes with this payload only for the DefeatSkirmish task, so the challenges are
// refreshed at once instead of at the next interval.
void SkirmishHudViewPresenter::Receive(const std::string& /*eventId*/, const Variant& /*value*/) {
    RefreshChallengeHud();
}

}  // namespace brinehold

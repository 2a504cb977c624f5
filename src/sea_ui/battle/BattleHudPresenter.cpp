/*
 * Keeps the quests button and the ship's hit points right for the battle screens built on it.
 * Awake subscribes to quest and chapter events and to the end of the analytics session; the string
 * and bool events lead to ChapterButtonStateCheck, which reads the chapter progress afresh and
 * ignores the payload. Derived screens extend Awake and Unsubscribe and must call the base
 * versions, and they decide in OnSessionEnding which kind of level gives hit points back.
 */
#include "sea_ui/battle/BattleHudPresenter.h"

#include "analytics/service/IAnalyticsService.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "framework/game/GameServices.h"
#include "platform/widgets/controls/Button.h"
#include "progression/chapters/ChapterSystem.h"
#include "progression/chapters/QuestUpdatedEventData.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/quest_panel.h"

namespace brinehold {

void BattleHudPresenter::Awake() {
    EventDispatcherService<QuestUpdatedEventData>::Subscribe(this, Constants::EVENT_QUEST_UPDATED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_CHAPTER_COMPLETED);
    EventDispatcherService<bool>::Subscribe(this, Constants::EVENT_CHAPTER_UPDATED);
    EventDispatcherService<bool>::Subscribe(this, Constants::EVENT_CHAPTER_SYSTEM_INITIALIZED);
    GameServices::Analytics()->OnSessionEnding.Add(this, [this] { OnSessionEnding(); });
    openChapterPanelButton->onClick.Add(this, [this] { OnOpenChapterPanelClicked(); });
}

// Virtual, so a derived screen's own subscriptions go too. Both OnTearDown and OnDestroy call it,
// so it may run twice for one screen and must bear that.
void BattleHudPresenter::Unsubscribe() {
    EventDispatcherService<QuestUpdatedEventData>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<bool>::Unsubscribe(this);
    GameServices::Analytics()->OnSessionEnding.Remove(this);
}

void BattleHudPresenter::OnTearDown() {
    Unsubscribe();
    openChapterPanelButton->onClick.Remove(this);
}

void BattleHudPresenter::OnDestroy() {
    Unsubscribe();
}

void BattleHudPresenter::ChapterButtonStateCheck() {
    // With chapters under way only the notice is decided here and the shine is left as it stands;
    // without them both are hidden.
    if (runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()->currentChapters) {
        chapterNotification->SetActive(chapterSystem->ShowQuestNotification());
        return;
    }
    chapterNotification->SetActive(false);
    chapterShine->SetActive(false);
}

void BattleHudPresenter::OnOpenChapterPanelClicked() {
    guiService->OpenPanelView(Constants::PANEL_QUEST_PANEL);
}

void BattleHudPresenter::RestoreShipHpIn(bool LevelDetailsData::*kind) {
    const Ref<LevelDetailsData> level =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    // The member pointer picks which flag of the level is tested, so one body serves several kinds
    // of battle. With PreviousHp 80 and CurrentHp 35, a matching level puts CurrentHp back to 80;
    // no level, or another kind, changes nothing.
    if (level && (*level).*kind) {
        const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
        ship->CurrentHp = ship->PreviousHp;
    }
}

void BattleHudPresenter::Receive(const std::string& /*eventId*/, const std::string& /*value*/) {
    ChapterButtonStateCheck();
}

void BattleHudPresenter::Receive(const std::string& /*eventId*/, const bool& /*value*/) {
    ChapterButtonStateCheck();
}

// Does nothing here, though Awake subscribes to it: a derived screen that cares about quest
// updates overrides it.
void BattleHudPresenter::Receive(const std::string& /*eventId*/, const QuestUpdatedEventData& /*value*/) {}

}  // namespace brinehold

#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class Button;
class ChapterSystem;
class DataProviderSystem;
class GUIService;
class RuntimeChaptersProgressionDataService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
struct LevelDetailsData;
struct QuestUpdatedEventData;

/// What the screens over a battle have in common: the quests button, whose notice follows the chapters, and the hit
/// points that the ship gets back when the game ends in the middle of the fight.
class BattleHudPresenter : public PanelPresenter,
                           public IEventListener<std::string>,
                           public IEventListener<bool>,
                           public IEventListener<QuestUpdatedEventData> {
public:
    void OnTearDown() override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const bool& value) override;
    void Receive(const std::string& eventId, const QuestUpdatedEventData& value) override;

    /// The analytics session ends, as when the game goes to the background.
    virtual void OnSessionEnding() = 0;
    void OnOpenChapterPanelClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Unsubscribe();
    void ChapterButtonStateCheck();
    /// Gives the ship back the hit points it had on entering, when the loaded level is of the kind that the flag
    /// marks: what a battle left unfinished costs nothing.
    void RestoreShipHpIn(bool LevelDetailsData::*kind);

    Child<Button> openChapterPanelButton{this, "openChapterPanelButton"};
    Child<Node> chapterNotification{this, "chapterNotification"};
    Child<Node> chapterShine{this, "chapterShine"};

    Injected<RuntimeChaptersProgressionDataService> runtimeChaptersProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<ChapterSystem> chapterSystem;
    Injected<GUIService> guiService;
};

}  // namespace brinehold

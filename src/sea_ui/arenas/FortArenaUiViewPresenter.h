#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class Button;
class ChapterSystem;
class DataProviderSystem;
class GameEntity;
class HpBarView;
class IGameServices;
class Image;
class ReloadSlotHUD;
class RuntimeChaptersProgressionDataService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
class Text;
class TutorialService;
struct QuestUpdatedEventData;

/// The screen over a fort arena: the fort's name, health, armour and gun, how many enemies are left, and the buttons
/// to surrender, to read the icons and to open the quests.
class FortArenaUiViewPresenter : public PanelPresenter,
                                 public IEventListener<std::string>,
                                 public IEventListener<bool>,
                                 public IEventListener<QuestUpdatedEventData> {
public:
    void OnAppear() override;
    void OnDisappear() override;
    void OnTearDown() override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const bool& value) override;
    void Receive(const std::string& eventId, const QuestUpdatedEventData& value) override;

    void Surrender();
    void OnSessionEnding();
    int EnemyCount() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Unsubscribe();
    void ChapterButtonStateCheck();
    void WriteEnemyCounter();

    Child<Button> surrenderButton{this, "surrenderButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Text> fortNameText{this, "fortNameText"};
    Child<Text> enemyCounterText{this, "enemyCounterText"};
    Child<Image> resistanceIcon{this, "resistanceIcon"};
    Child<HpBarView> fortBarView{this, "fortBarView"};
    Child<ReloadSlotHUD> reloadSlotHud{this, "reloadSlotHud"};
    Child<Button> openChapterPanelButton{this, "openChapterPanelButton"};
    Child<Node> chapterNotification{this, "chapterNotification"};
    Child<Node> chapterShine{this, "chapterShine"};

    Injected<RuntimeChaptersProgressionDataService> runtimeChaptersProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<ChapterSystem> chapterSystem;
    Injected<IGameServices> services;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TutorialService> tutorialService;

    Ref<GameEntity> gameEntity;
    /// Follows the group of enemies while the screen shows.
    Lifetime groupListeners;
};

}  // namespace brinehold

#pragma once

#include "platform/async/Routine.h"
#include "platform/inject/Injected.h"
#include "platform/scene/animation/Animator.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class ObjectSelectorHUDSystem;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TutorialService;

/// The player's name, level and bar of experience. The bar fills at a steady speed, one level after another, and
/// announces each level that it passes, once the screen is clear for it.
class PirateLevelViewPresenter : public PanelPresenter {
public:
    /// Shows what is stored, at once.
    void Setup();
    /// Fills the bar from wherever it stands, replacing any filling that is under way.
    void SetData(int newLevel, int newXp);

    void SetInfo(int currentLevel, int currentXp, int nextLevelXp, float barFilled);
    void SetMaxLevelInfo();

    void OnAppear() override;
    /// A level has been passed and its celebration waits for the screen to clear, or shows.
    bool IsCelebrationDue() const;

private:
    void Awake() override;
    void OpenInformation();
    void ShowName();
    void ShowProgress(int level, int xp, int nextLevelXp);
    int LevelUpXp(int level);
    bool IsMaxLevel(int level);

    Routine OnLevelUpdate(int newLevel, int newXp);
    Routine OnXpUpdate(int currentLevel, int endXp, int nextLevelXp);
    /// Opens the level-up once nothing that it must not cover is shown: the story's scenes, a conversation and the
    /// Tasks screen.
    /// Levels passed in the meantime are celebrated once, at the highest.
    void Celebrate(int level);
    bool IsClearForCelebration();
    Routine CelebrateWhenClear();

    Child<Button> barButton{this, "barButton"};
    Child<Text> levelText{this, "levelText"};
    Child<Text> xpText{this, "xpText"};
    Child<Text> pirateNameText{this, "pirateNameText"};
    /// Its horizontal scale is the filled fraction.
    Child<Node> xpBar{this, "xpBar"};
    Child<Node> icon{this, "icon"};
    Child<Animator> animator{this, "animator"};
    /// Seconds for a whole bar.
    Setting<float> barFillTime{this, "barFillTime", 1};

    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
    Injected<ObjectSelectorHUDSystem> objectSelector;

    int viewLevel = 0;
    int viewXp = 0;
    RoutineHandle levelRoutine;
    RoutineHandle celebration;
    int levelToCelebrate = 0;
};

}  // namespace brinehold

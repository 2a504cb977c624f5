#pragma once

#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/TweenAnimation.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

class CameraService;
class ChapterSystem;
class CommandSystem;
class CurrencyPanelSystem;
class DataProviderSystem;
class FactoryGUI;
class GUIService;
class MailBoxSystem;
class QuestRewardViewPresenter;
class RuntimeCurrencyDataService;
class SpriteAtlasService;
struct ChapterData;
struct RuntimeChapterData;
struct TaskData;

/// One row of the quest screen: who gives the chapter, what to do, how far it is, what it pays, and once it is done
/// the button that collects it.
class QuestsTaskComponentViewPresenter : public Script {
public:
    void Setup(const Ref<RuntimeChapterData>& chapter, const Ref<ChapterData>& chapterData,
               const Ref<TaskData>& taskData);
    void Cleanup();
    void OnCollectButton();
    void OnTooltipButton();

private:
    void Awake() override;
    void OnDisable() override { Cleanup(); }
    void CheckCompletionState();
    void ShowEmpty();
    void SayWhereTheGoodsWent();
    /// The board that holds the rows, on the screen; empty outside the Tasks.
    Rect BoardRect() const;
    /// The mailbox's place on the screen, when it shows there beside the board.
    std::optional<Vector3> MailboxInView(const Rect& board) const;
    Handle<Node> AddReward(const std::string& templateId, const std::string& icon, int amount, bool first);
    /// Where a reward's floating amount starts: on its own cell, so that it covers the row's reward and not the
    /// Collect button.
    Vector3 CollectPoint(const Handle<Node>& cell);

    Child<Text> questTitle{this, "questTitle"};
    Child<Text> questDesc{this, "questDesc"};
    Child<Slider> progressFillSlider{this, "progressFillSlider"};
    Child<Text> progressText{this, "progressText"};
    Child<Image> characterPortraitIcon{this, "characterPortraitIcon"};
    Child<Image> questImage{this, "questImage"};
    Child<Node> newState{this, "newState"};
    Child<Node> inProgressState{this, "inProgressState"};
    Child<Node> completedState{this, "completedState"};
    Child<Button> questCollectButton{this, "questCollectButton"};
    Child<Node> questCollectRoot{this, "questCollectRoot"};
    Child<Node> toolTipParent{this, "toolTipParent"};
    Child<Text> toolTipDescription{this, "toolTipDescription"};
    Child<Button> toolTipButton{this, "toolTipButton"};
    Child<Node> rewardHolder{this, "rewardHolder"};
    Child<TweenAnimation> newAnimation{this, "newAnimation"};

    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<ChapterSystem> chapterSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<CommandSystem> commandSystem;
    Injected<CurrencyPanelSystem> currencyPanelSystem;
    Injected<CameraService> cameraService;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<FactoryGUI> factoryGUI;
    Injected<GUIService> guiService;

    Ref<RuntimeChapterData> assignedRuntimeChapterData;
    std::vector<Handle<QuestRewardViewPresenter>> questRewardViewPresenters;
    Handle<Node> xpCell;
    Handle<Node> goldCell;
    Handle<Node> gemsCell;
    /// The first cell of goods, which go to the mailbox rather than into the purse.
    Handle<Node> goodsCell;
    bool isAnimatedAlready = false;
    bool isDialogueEnabled = false;
};

}  // namespace brinehold

#pragma once

#include <deque>
#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/Tween.h"
#include "platform/scene/animation/TweenAnimation.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "progression/toasts/QuestNotification.h"

namespace brinehold {

class FactoryGUI;
class GUIService;
class RuntimeChaptersProgressionDataService;

/// The toasts beside the HUD's quest button, one at a time, and the button's two badges: how many running chapters
/// the player has not looked at, and that one waits to be collected.
class QuestNotificationViewPresenter : public Script,
                                       public IEventListener<QuestNotification>,
                                       public IEventListener<std::string> {
public:
    void Receive(const std::string& eventId, const QuestNotification& value) override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void OnQuestButtonPress();
    void StopClosingTimer();
    void CloseNotification();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    /// One toast at a time: a newer figure for the toast on screen updates it, another task's toast waits its turn.
    void OnQuestNotificationReceived(const QuestNotification& value);
    void Show(const QuestNotification& notification);
    void Fill(const QuestNotification& notification, bool opening);
    void RestartClosingTimer();
    void OnReturnAnimationFinished();
    void UpdateNotch(bool isTaskComplete);
    /// A toast that would lie over what a tutorial finger shows, or over its hand, slides along its row until it
    /// leaves them in view; it goes home once the finger has gone.
    void KeepOffWhatTheHandShows();
    void CleanUpAll();
    /// Whether the Tasks screen stands over the HUD, as after a tap on the button or on a toast, or opened otherwise.
    bool TasksAreOpen() const;
    /// Shows the toasts that came while the Tasks were open, one after another as any others, once they have gone.
    void ReleaseHeld();

    OptionalChild<Button> questButton{this, "questButton"};
    Child<Button> notificationButton{this, "notificationButton"};
    Child<Node> questNotificationNotch{this, "questNotificationNotch"};
    Child<Text> questNotchCounter{this, "questNotchCounter"};
    Child<Node> allQuestsCompleteNotch{this, "allQuestsCompleteNotch"};
    Child<Node> notificationObject{this, "notificationObject"};
    Child<Image> questImage{this, "questImage"};
    Child<Text> notificationText{this, "notificationText"};
    Child<Node> newQuestTag{this, "newQuestTag"};
    Child<Node> completeQuestTag{this, "completeQuestTag"};
    Child<Slider> progressBar{this, "progressBar"};
    Child<Text> progressText{this, "progressText"};
    Child<TweenAnimation> showAnimation{this, "showAnimation"};
    Child<TweenAnimation> returnAnimation{this, "returnAnimation"};
    Setting<float> notificationDuration{this, "notificationDuration", 3};
    Injected<RuntimeChaptersProgressionDataService> runtimeChaptersProgressionDataService;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGUI;
    /// Where the scene puts the toast, in its parent's units.
    Vector2 home;

    QuestNotification currentNotification;
    std::deque<QuestNotification> nextNotifications;
    /// The toasts that came while the Tasks were open, the latest of each task, in the order the tasks came. Under the
    /// screen a toast would peek out from behind its ribbon, so they wait until it closes.
    std::deque<QuestNotification> held;
    bool isPanelOpen = false;
    Tween waitBeforeClosingNotification;
    /// How long a toast stays, read from the scene once when the presenter wakes.
    float waitForNotificationTime = 3;
};

}  // namespace brinehold

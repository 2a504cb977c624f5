/*
 * Shows quest toasts singly and keeps the quest button's two badges current. Receive drops a toast
 * while the node is inactive, stores it in held while the Tasks are open, and otherwise passes it
 * on to be shown. A toast leaves by way of returnAnimation, whose completion clears
 * currentNotification and then shows the front of nextNotifications or hides the toast object. An
 * empty currentNotification.id means that no toast is up. Apart from this, a layout callback
 * slides the toast off what a tutorial hand shows.
 */
#include "progression/toasts/QuestNotificationViewPresenter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/KeepClear.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/quest_panel.h"

namespace brinehold {

REGISTER_SCRIPT(QuestNotificationViewPresenter);

void QuestNotificationViewPresenter::Awake() {
    waitForNotificationTime = *notificationDuration;
    returnAnimation->completed.Add(this, [this] { OnReturnAnimationFinished(); });
    EventDispatcherService<QuestNotification>::Subscribe(this, Constants::EVENT_QUEST_NOTIFICATION);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PANEL_CLOSED);
    UpdateNotch(false);
    notificationObject->SetActive(false);
    // Read before the layout callback is hooked up, because KeepOffWhatTheHandShows measures its
    // slide from this position.
    home = notificationObject->GetScript<RectTransform>()->AnchoredPosition();
    Slot<FrameLoop>().On(FramePhase::Layout, this, [this] { KeepOffWhatTheHandShows(); });
    if (questButton) {
        questButton->onClick.Add(this, [this] { OnQuestButtonPress(); });
    }
    // The toast stands for the tasks button: a tap on it opens the tasks as the button does, which also puts the
    // toast away. Without a button that answers, it is only put away.
    notificationButton->onClick.Add(this, [this] {
        if (questButton) {
            questButton->Click();
        }
        if (!isPanelOpen) {
            OnQuestButtonPress();
        }
    });
}

void QuestNotificationViewPresenter::OnDestroy() {
    EventDispatcherService<QuestNotification>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void QuestNotificationViewPresenter::OnEnable() {
    UpdateNotch(false);
}

void QuestNotificationViewPresenter::OnDisable() {
    // The timer and both queues go first: with nextNotifications empty, OnReturnAnimationFinished
    // hides the toast instead of showing the next one, and no held toast turns up after the node
    // is enabled again.
    StopClosingTimer();
    nextNotifications.clear();
    held.clear();
    OnReturnAnimationFinished();
}

void QuestNotificationViewPresenter::Receive(const std::string& /*eventId*/, const QuestNotification& value) {
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    if (TasksAreOpen()) {
        // A newer toast takes the place of the held one with its id, so the order stays: with A at
        // 1 and then B held, A at 2 gives A at 2, then B.
        const auto same = std::ranges::find(held, value.id, &QuestNotification::id);
        if (same != held.end()) {
            *same = value;
        } else {
            held.push_back(value);
        }
        return;
    }
    OnQuestNotificationReceived(value);
}

bool QuestNotificationViewPresenter::TasksAreOpen() const {
    // A screen that is closing still counts as open until it has gone, when it says so.
    return isPanelOpen || guiService->IsPanelOpen(Constants::PANEL_QUEST_PANEL);
}

void QuestNotificationViewPresenter::ReleaseHeld() {
    if (held.empty()) {
        return;
    }
    std::deque<QuestNotification> waiting;
    std::swap(waiting, held);
    // With A, B and C held and nothing on screen, A is shown now and B and C queue behind it. The
    // call goes past Receive, so TasksAreOpen is not asked again.
    OnQuestNotificationReceived(waiting.front());
    // The rest follow the first once it has had its time, rather than pushing it off at once.
    waiting.pop_front();
    nextNotifications.insert(nextNotifications.end(), waiting.begin(), waiting.end());
}

void QuestNotificationViewPresenter::OnQuestNotificationReceived(const QuestNotification& value) {
    if (currentNotification.id.empty()) {
        Show(value);
        UpdateNotch(value.IsComplete());
        return;
    }
    if (currentNotification.id == value.id) {
        currentNotification = value;
        Fill(value, /*opening=*/false);
        UpdateNotch(value.IsComplete());
        RestartClosingTimer();
        return;
    }
    // Another task's toast does not wait for the timer: the one on screen starts its return at
    // once, and the queue moves on when that animation completes.
    nextNotifications.push_back(value);
    StopClosingTimer();
    CloseNotification();
}

void QuestNotificationViewPresenter::Receive(const std::string& /*eventId*/, const std::string& value) {
    if (value == Constants::PANEL_QUEST_PANEL) {
        // The order matters: UpdateNotch shows no count while isPanelOpen is set, and ReleaseHeld
        // comes last because a finished task in it turns on the complete badge, which a later
        // UpdateNotch(false) could turn off again.
        isPanelOpen = false;
        UpdateNotch(false);
        ReleaseHeld();
    }
}

void QuestNotificationViewPresenter::Show(const QuestNotification& notification) {
    notificationObject->SetActive(true);
    showAnimation->Restart();
    currentNotification = notification;
    Fill(notification, /*opening=*/true);
    RestartClosingTimer();
}

void QuestNotificationViewPresenter::Fill(const QuestNotification& notification, bool opening) {
    if (opening) {
        questImage->SetSprite(notification.sprite);
        notificationText->SetText(Localization::Translate(notification.title));
    }
    // The last entry of completedSteps is the progress, not the number of entries: a last entry of
    // 3 with totalSteps 5 gives "3 / 5" and a bar at 0.6. No entries give 0.
    const int shown = notification.completedSteps.empty() ? 0 : notification.completedSteps.back();
    progressText->SetText(Format("{0} / {1}", shown, notification.totalSteps));
    progressBar->SetValueWithoutNotify(
        notification.totalSteps != 0 ? static_cast<float>(shown) / static_cast<float>(notification.totalSteps) : 0);
    completeQuestTag->SetActive(notification.IsComplete());
    newQuestTag->SetActive(notification.isNew && !notification.IsComplete());
}

void QuestNotificationViewPresenter::RestartClosingTimer() {
    StopClosingTimer();
    // Unscaled, so the toast still leaves on time while a tutorial step holds the time scale at 0.
    waitBeforeClosingNotification =
        Tweens::Wait(this, waitForNotificationTime).SetUnscaled().OnComplete(this, [this] { CloseNotification(); });
}

void QuestNotificationViewPresenter::StopClosingTimer() {
    waitBeforeClosingNotification.Cancel();
}

void QuestNotificationViewPresenter::CloseNotification() {
    returnAnimation->Restart();
}

void QuestNotificationViewPresenter::OnReturnAnimationFinished() {
    showAnimation->Rewind();
    returnAnimation->Rewind();
    currentNotification = QuestNotification();
    if (nextNotifications.empty()) {
        notificationObject->SetActive(false);
        return;
    }
    // A copy, because pop_front destroys the element that a reference would still point to when
    // Show reads it.
    const QuestNotification next = nextNotifications.front();
    nextNotifications.pop_front();
    Show(next);
}

void QuestNotificationViewPresenter::KeepOffWhatTheHandShows() {
    if (!notificationObject->ActiveInHierarchy()) {
        return;
    }
    RectTransform& box = *notificationObject->GetScript<RectTransform>();
    RectTransform* parent = box.ParentRect();
    const Rect shown = notificationButton->GetScript<RectTransform>()->WorldRect();
    if (!parent || parent->Size().y <= 0 || shown.IsEmpty()) {
        return;
    }
    // Pixels to the canvas's units.
    const float scale = parent->WorldRect().height / parent->Size().y;
    // The present slide is taken out to find the toast's place at home, so one frame's answer does
    // not build on the last. At scale 2, a toast 10 units right of home and drawn at x 520 has its
    // home at x 500.
    const Vector2 moved = (box.AnchoredPosition() - home) * scale;
    const Rect atHome{shown.x - moved.x, shown.y - moved.y, shown.width, shown.height};
    // The hand is drawn only while it shows something; put away under a screen, it leaves the toast where it is.
    std::vector<Rect> taken = factoryGUI->FingerReach();
    if (!taken.empty()) {
        const std::vector<Rect> things = factoryGUI->ShownThings();
        taken.insert(taken.end(), things.begin(), things.end());
        // Nor does it slide onto a button of the HUD; its own button and tags are no obstacle.
        if (guiService->HudLayer) {
            for (const Rect& button : Widgets::TouchStoppers(*guiService->HudLayer)) {
                const bool own = button.x >= shown.x - 1 && button.y >= shown.y - 1 &&
                                 button.XMax() <= shown.XMax() + 1 && button.YMax() <= shown.YMax() + 1;
                if (!own) {
                    taken.push_back(button);
                }
            }
        }
    }
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    constexpr float Margin = 12;
    const Vector2 shift =
        taken.empty() ? Vector2() : ClearAlongRow(atHome, taken, screen, Margin * scale).value_or(Vector2());
    const Vector2 position = home + shift / scale;
    // The distance is squared, so 0.25 means half a unit: a change of 0.4 gives 0.16 and is left
    // alone, one of 0.6 gives 0.36 and is applied.
    if ((position - box.AnchoredPosition()).SqrMagnitude() > 0.25f) {
        box.SetAnchoredPosition(position);
    }
}

// At most one badge shows: a finished task or a reward waiting in an active chapter outranks the
// count of unseen chapters.
void QuestNotificationViewPresenter::UpdateNotch(bool isTaskComplete) {
    if (isTaskComplete || runtimeChaptersProgressionDataService->IsAnyActiveChapterPendingReward()) {
        questNotificationNotch->SetActive(false);
        allQuestsCompleteNotch->SetActive(true);
        return;
    }
    allQuestsCompleteNotch->SetActive(false);
    const int unseen = runtimeChaptersProgressionDataService->UnseenActiveChapters();
    const bool counted = !isPanelOpen && unseen > 0;
    questNotificationNotch->SetActive(counted);
    if (counted) {
        questNotchCounter->SetText(std::to_string(unseen));
    }
}

void QuestNotificationViewPresenter::OnQuestButtonPress() {
    isPanelOpen = true;
    CleanUpAll();
}

void QuestNotificationViewPresenter::CleanUpAll() {
    questNotificationNotch->SetActive(false);
    allQuestsCompleteNotch->SetActive(runtimeChaptersProgressionDataService->IsAnyActiveChapterPendingReward());
    if (!currentNotification.id.empty()) {
        // Emptied before the close, so that OnReturnAnimationFinished finds nothing to show next.
        // Toasts in held are kept.
        nextNotifications.clear();
        StopClosingTimer();
        CloseNotification();
    }
}

}  // namespace brinehold

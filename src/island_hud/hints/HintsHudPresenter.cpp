/*
 * Runs one tip at a time from choice to end. The start event calls SetHint, which picks a tip and
 * has Type hand it to the carousel; when the carousel completes, OnHintEnded marks the tip told if
 * it was read and picks again. LateUpdate decides every frame whether the bubble may be seen,
 * stops and restarts the typing as it hides and returns, and looks for a new tip while none is
 * under way. Two switches are kept apart: the content node says that a tip is up, the canvas
 * whether it may be seen now.
 */
#include "island_hud/hints/HintsHudPresenter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/MessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/pirate_level/IPirateLevelLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/async/Time.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/tutorial_panel.h"
#include "ui/widgets/TextTypingCarouselView.h"

namespace brinehold {

REGISTER_SCRIPT(HintsHudPresenter);

namespace {

constexpr float LessonCheckSeconds = 0.25f;
/// While no tip is under way, how often Pip looks for one that he may give.
constexpr float LookForATipSeconds = 1;
/// Room kept between the bubble and what it gives way to, in screen pixels.
constexpr float LessonMargin = 40;

}  // namespace

void HintsHudPresenter::Awake() {
    carouselView->Init(services.AsRef());
    closeButton->onClick.Add(this, [this] { OnCloseClicked(); });
    content->SetActive(false);
    canvas->SetActive(false);
    // The scene stands before the game data has loaded, and again through every reload.
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_RELOAD_GAME);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_RELOAD_LOGOUT_GAME);
    Localization::LanguageChanged().Add(this, [this] {
        // The label holds translated text, so a new language means choosing and typing again. The
        // tip under way is not in told yet, so it is normally picked once more and starts from its
        // first letter.
        if (started && !reloading) {
            SetHint();
        }
    });
}

void HintsHudPresenter::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_RELOAD_GAME || eventId == Constants::EVENT_RELOAD_LOGOUT_GAME) {
        // Pip falls silent and looks for no tip until the game has started again.
        reloading = true;
        waiting = false;
        // With no current id, a completion that still arrives for the old tip fails the comparison
        // in OnHintEnded and is dropped.
        current.clear();
        content->SetActive(false);
        return;
    }
    if (eventId != Constants::EVENT_START_GAME_COMPLETED) {
        return;
    }
    reloading = false;
    // The start event comes again after a reload, and the handler must not be subscribed twice.
    if (!started) {
        services->MessageBrokerService().Subscribe(this, &HintsHudPresenter::OnHintsTutorialEvent);
    }
    started = true;
    // The HUDs of objects under the bubble would peek out from under it.
    hudService->KeepClearOf(&canvas->GetNode());
    SetHint();
}

void HintsHudPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
    if (started) {
        services->MessageBrokerService().UnsubscribeAll(this);
    }
}

void HintsHudPresenter::LateUpdate() {
    const bool allowed = MaySpeak();
    if (allowed && content->ActiveSelf()) {
        // At 60 frames a second this looks about every 15th frame. While Pip may not speak or has
        // no tip up, the countdown is held at 0, so a returning bubble is checked in its first
        // frame instead of going by an old answer.
        lessonCheckIn -= Time::UnscaledDeltaTime();
        if (lessonCheckIn <= 0) {
            lessonCheckIn = LessonCheckSeconds;
            givesWay = CoversTheLesson();
        }
    } else {
        lessonCheckIn = 0;
    }
    // A card comes up under the finger at once, so it is looked for every frame.
    const bool shown = allowed && !(content->ActiveSelf() && (givesWay || CoversACard()));
    if (canvas->GetNode().ActiveSelf() != shown) {
        canvas->SetActive(shown);
    }
    // Hidden, the tip neither types on nor rests: its time is the player's to read it in.
    const bool underWay = !current.empty() && content->ActiveSelf();
    // The flag makes the stop happen once per disappearance, and the exchange below clears it when
    // the canvas is back. A closed tip has its content off, so it does not count as under way and
    // is not typed again.
    if (!shown && underWay && !cutShort) {
        carouselView->Stop();
        cutShort = true;
    } else if (shown && std::exchange(cutShort, false) && underWay) {
        Type();
    }
    if (shown && content->ActiveSelf()) {
        bubbleRect = content->GetScript<RectTransform>()->WorldRect();
        // The label grows letter by letter and equals the full text only once typing is done. One
        // visible frame in that state is enough, and the flag then holds until SetHint takes the
        // next tip.
        read = read || (!current.empty() && label->GetText() == currentText);
    }
    if (waiting && allowed) {
        lookIn -= Time::UnscaledDeltaTime();
        if (lookIn <= 0) {
            lookIn = LookForATipSeconds;
            SetHint();
        }
    }
}

bool HintsHudPresenter::MaySpeak() {
    return started && !reloading && enabledByTutorial && IsIslandCameraFilming() && !IsUnderAScreen();
}

// An id found in no row belongs to a general tip, which applies anywhere. The walk over the rows
// is done once per id and remembered, while the presence of an object is asked anew each time,
// since objects come and go.
bool HintsHudPresenter::Applies(const std::string& hintId) {
    auto [known, added] = aboutObjects.try_emplace(hintId, false);
    if (added) {
        known->second = std::ranges::any_of(tables->CombinedGridObjectData(), [&](const Ref<GridObjectData>& row) {
            return row->objectId == hintId || row->typeId == hintId;
        });
    }
    return !known->second || sceneSystem->GetEntityWithObjectIdOnGrid(hintId) ||
           sceneSystem->GetEntityWithTypeIdOnGrid(hintId);
}

// Only panels on the panel and overlay canvases count, and only if their view exists and is active
// in the hierarchy; being listed as active is not enough.
bool HintsHudPresenter::IsUnderAScreen() {
    const auto isOver = [this](const std::string& panelId) {
        const Ref<GUIPanelEntry> panel = guiService->GetPanel(panelId, /*silent=*/true);
        if (!panel ||
            (panel->canvasId != Constants::CANVAS_ID_PANEL && panel->canvasId != Constants::CANVAS_ID_OVERLAY)) {
            return false;
        }
        const Handle<GUIPanelView> view = panel->GetNullableView();
        if (!view || !view->GetNode().ActiveInHierarchy()) {
            return false;
        }
        if (panelId != Constants::PANEL_VIEW_ID_TUTORIAL) {
            return true;
        }
        // The tutorial's layer stays up between its words, for a finger alone.
        return tutorialService->IsSpeaking();
    };
    return std::ranges::any_of(guiService->StateActivePanels(), isOver) ||
           std::ranges::any_of(guiService->GlobalActivePanels(), isOver);
}

std::vector<Rect> HintsHudPresenter::LessonSpots() {
    std::vector<Rect> spots;
    for (const Vector2 point : factoryGUI->PointedAt()) {
        // A finger marks a point without area; the margin added in CoversTheLesson gives it its
        // clearance.
        spots.push_back(Rect::FromCenter(point, Vector2::Zero));
    }
    const Handle<Camera> camera = cameraService->activeCamera();
    const auto& open = chapters->GetCurrentChapters();
    if (!camera || !open) {
        // Without a camera or chapters no task object can be placed on the screen, but the fingers
        // found so far still count.
        return spots;
    }
    const auto addObject = [&](const Ref<GameEntity>& object) {
        const Vector3 foot = camera->WorldToScreenPoint(object->position());
        const Vector3 top = camera->WorldToScreenPoint(object->HUDPivot());
        // Sorts the two projected points into corners, since the top may lie left or right of the
        // foot: (300, 200) and (280, 320) give a box from (280, 200) to (300, 320).
        spots.push_back(Rect::FromMinMax(Vector2::Min(foot.XY(), top.XY()), Vector2::Max(foot.XY(), top.XY())));
    };
    for (const auto& [thread, chapter] : *open) {
        for (const Ref<RuntimeTaskData>& progress : chapter->runtimeTaskData) {
            const Ref<TaskData> task = progress->completed ? nullptr : tables->GetTaskData(progress->taskId);
            if (!task) {
                continue;
            }
            for (const std::string& id : {task->icon, task->target}) {
                if (!id.empty()) {
                    std::ranges::for_each(sceneSystem->GetAllEntitiesWithObjectIdOnGrid(id), addObject);
                }
            }
            if (!task->target.empty()) {
                std::ranges::for_each(sceneSystem->GetAllEntitiesWithTypeOnGrid(task->target), addObject);
            }
        }
    }
    return spots;
}

// A bubble that has not been shown yet has an empty rectangle and covers nothing. With a margin of
// 40, a bubble spanning x 100 to 500 also gives way to a spot beside it at x 530, as its room
// reaches from 60 to 540.
bool HintsHudPresenter::CoversTheLesson() {
    if (bubbleRect.IsEmpty()) {
        return false;
    }
    const Rect room = bubbleRect.Expanded(LessonMargin);
    return std::ranges::any_of(LessonSpots(), [&](const Rect& spot) { return room.Overlaps(spot); });
}

bool HintsHudPresenter::CoversACard() {
    // A card is read, not aimed at: one that comes up beside the bubble leaves both to be read.
    return !bubbleRect.IsEmpty() &&
           std::ranges::any_of(hudService->ShownCards(), [&](const Rect& card) { return bubbleRect.Overlaps(card); });
}

bool HintsHudPresenter::IsIslandCameraFilming() {
    const Handle<Camera>& island = cameraService->IsometricCamera;
    return island && island->IsActiveAndEnabled() && cameraService->activeCamera() == island;
}

void HintsHudPresenter::SetHint() {
    waiting = false;
    std::vector<std::string> hintIds;
    // While Pip may not speak the list stays empty, which leads into the same waiting state as a
    // level whose tips are all told.
    if (MaySpeak()) {
        hintIds = dataProvider->PirateLevelDataProvider().CurrentPirateLevelInfo().HintIds;
    }
    // The level's first tip that has not been told and that applies where the player is.
    const auto next = std::ranges::find_if(
        hintIds, [this](const std::string& id) { return !id.empty() && !told.contains(id) && Applies(id); });
    if (next == hintIds.end()) {
        content->SetActive(false);
        current.clear();
        waiting = true;
        return;
    }
    hintsIndex = static_cast<int>(next - hintIds.begin());
    const std::string hintId = *next;
    const std::string text = Localization::Translate("Hint/" + hintId);
    // Measure the whole hint first, so that the bubble keeps its size while the letters come.
    label->SetText(text);
    label->GetRect().SetHeight(label->PreferredHeight());
    label->SetText("");
    current = hintId;
    currentText = text;
    read = false;
    cutShort = false;
    Type();
    // Wraps at the end of the list: after the tip at index 2 of 3 it becomes (2 + 1) % 3 = 0. The
    // choice above goes by told, not by this index. The list cannot be empty here, because a tip
    // was found in it.
    hintsIndex = (hintsIndex + 1) % static_cast<int>(hintIds.size());
    content->SetActive(true);
}

void HintsHudPresenter::Type() {
    label->SetText("");
    carouselView->SetText(currentText)->OnComplete(this, [this, hintId = current] { OnHintEnded(hintId); });
}

void HintsHudPresenter::OnHintEnded(const std::string& hintId) {
    if (hintId != current || reloading) {
        return;
    }
    // A tip that ran out without being read whole stays out of told, so SetHint may pick it again.
    if (read) {
        told.insert(hintId);
    }
    SetHint();
}

void HintsHudPresenter::OnCloseClicked() {
    // Hides the bubble at once but does not end the tip's turn: marked as read, it enters told
    // when the carousel completes, and the next tip is chosen then.
    content->SetActive(false);
    read = true;
}

void HintsHudPresenter::OnHintsTutorialEvent(const HintsTutorialEvent& eventData) {
    enabledByTutorial = eventData.IsEnabled;
}

}  // namespace brinehold

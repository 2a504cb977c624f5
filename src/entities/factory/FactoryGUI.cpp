#include "entities/factory/FactoryGUI.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/gestures/GestureService.h"
#include "app/base/utils/ScreenUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/VFXData.h"
#include "entities/Contexts.h"
#include "entities/audio/AudioService.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryPool.h"
#include "entities/factory/FactorySteps.h"
#include "entities/floating/FloatingUI.h"
#include "entities/floating/StarFXViewPresenter.h"
#include "entities/hud/HUD_Service.h"
#include "entities/hud/KeepClear.h"
#include "entities/views/FingerSlide.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "ui/effects/FloatingTextWithIconViewPresenter.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

// The pointer's picture bobs between 12 and 42 pixels under its point (the pointer's template): 12 is its highest.
constexpr float PointerBobTop = 12;

constexpr Vector2 ReferenceScreen{1920, 1080};

/// Between a battle's figure and the top of the picture that it stands over, in pixels.
constexpr float FigureGap = 8;
/// The room kept beside a rising figure, as a share of its height.
constexpr float FigureSpace = 0.4f;
/// How far aside from where it was hit a figure may start, as a share of its height.
constexpr float FigureReach = 3;
/// How many times that reach a figure may go aside where the buttons leave it no room nearer.
constexpr float FarReach = 3;

Vector2 FromReferenceScreen(Vector2 point) {
    return Utils::TransformScreenPos(point, ReferenceScreen);
}

/// The entity gives the view back to its pool when the effect's time is up.
Ref<GameEntity> CreateTimedEntity(const Handle<Node>& view, const VFXData& record) {
    const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
    entity->AddAutoDestroy({.remainingTime = record.activeTime, .ignoreTimescale = record.ignoreTimescale});
    entity->AddView(FactorySteps::PlainView(view));
    return entity;
}

void WriteMessage(Node& label, const std::string& message, const Ref<Sprite>& sprite) {
    if (const auto presenter = label.GetScript<FloatingTextWithIconViewPresenter>()) {
        presenter->Setup(message, sprite);
        return;
    }
    for (const Handle<Text>& text : label.GetScriptsInChildren<Text>(/*includeInactive=*/true)) {
        text->SetText(message);
    }
}

/// Where a text's letters stand, in pixels: an empty line that a figure opens with takes room but shows nothing.
Rect FigureRect(Node& label) {
    Rect figure;
    for (const Handle<Text>& text : label.GetScriptsInChildren<Text>()) {
        Rect drawn = text->GetNode().GetOrAddScript<RectTransform>()->WorldRect();
        const std::vector<std::string> lines = text->ShownLines();
        const auto shown = std::ranges::find_if(lines, [](const std::string& line) { return !line.empty(); });
        if (!lines.empty() && shown != lines.begin()) {
            drawn.height *= static_cast<float>(lines.end() - shown) / static_cast<float>(lines.size());
        }
        figure = figure.IsEmpty() ? drawn : figure.Union(drawn);
    }
    return figure;
}

constexpr float ScreenMargin = 12;

/// Where a label's words and pictures are drawn, in pixels.
Rect DrawnRect(Node& label) {
    Rect drawn;
    for (const Handle<RectTransform>& part : label.GetScriptsInChildren<RectTransform>()) {
        if (part->GetNode().GetScript<Text>() || part->GetNode().GetScript<Image>()) {
            const Rect rect = part->WorldRect();
            drawn = drawn.IsEmpty() ? rect : drawn.Union(rect);
        }
    }
    return drawn;
}

/// Moves a line of words sideways into the screen, with a margin, where it starts beside an edge and would run off it.
void KeepOnScreen(Node& label) {
    constexpr float Margin = ScreenMargin;
    const Rect drawn = DrawnRect(label);
    if (drawn.IsEmpty()) {
        return;
    }
    const float width = Screen::Size().x;
    float shift = 0;
    if (drawn.width > width - 2 * Margin) {
        shift = (width - drawn.width) / 2 - drawn.x;
    } else if (drawn.x < Margin) {
        shift = Margin - drawn.x;
    } else if (drawn.XMax() > width - Margin) {
        shift = width - Margin - drawn.XMax();
    }
    label.SetPosition(label.Position() + Vector3(shift, 0, 0));
}

void RiseAndFade(const Ref<GameEntity>& timer, float moveAmount, float seconds, bool unscaled) {
    const Handle<Node> label = timer->viewObject();
    // It stays solid to be read for most of its rise, and fades at the end of it.
    Tweens::Fade(label, 0, seconds).SetEase(Ease::InCubic).SetUnscaled(unscaled);
    Tweens::Move(label, label->Position() + Vector3::Up * moveAmount, seconds)
        .SetUnscaled(unscaled)
        .OnComplete(timer.Get(), [timer, label] {
            // The game clock may hold the entity back until another text has taken this view.
            timer->RemoveView();
            label->SetActive(false);
        });
}

}  // namespace

void FactoryGUI::Initialize() {
    floatingUIParent = guiService->FloatingUiLayer;
    floatingUIParent->GetOrAddScript<RectTransform>();
    screensWatch.Renew();
    Slot<FrameLoop>().On(FramePhase::Late, screensWatch, [this] { GiveWayToScreens(); });
}

Handle<FloatingUI> FactoryGUI::CreateFloatingUI(const std::string& id) {
    return CreateFloatingUI<FloatingUI>(id);
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIScreenPos(const std::string& id, Vector3 fromScreenPos,
                                                          const std::string& panelId, const std::string& viewId,
                                                          float duration) {
    const Handle<FloatingUI> flyer = CreateFloatingUI(id);
    flyer->Move(fromScreenPos, *guiService, panelId, viewId, duration, {});
    return flyer;
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIScreenPos(const std::string& id, Vector3 fromScreenPos,
                                                          const Handle<RectTransform>& to, float duration) {
    const Handle<FloatingUI> flyer = CreateFloatingUI(id);
    flyer->Move(fromScreenPos, to, duration, {});
    return flyer;
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIWorldPos(const std::string& id, Vector3 fromWorldPos,
                                                         const std::string& panelId, const std::string& viewId,
                                                         float duration, Action<> onComplete) {
    const Handle<FloatingUI> flyer = CreateFloatingUI(id);
    flyer->Move(ToScreen(fromWorldPos), *guiService, panelId, viewId, duration, std::move(onComplete));
    return flyer;
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIWorldPos(const std::string& id, Vector3 fromWorldPos,
                                                         const Handle<RectTransform>& to, float duration) {
    return AnimateFloatingUIScreenPos(id, ToScreen(fromWorldPos), to, duration);
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIWorldPos(const std::string& id, Vector3 fromWorldPos, Vector3 to,
                                                         float duration) {
    const Handle<FloatingUI> flyer = CreateFloatingUI(id);
    flyer->Move(ToScreen(fromWorldPos), to, duration);
    return flyer;
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIWorldPos(const std::string& id, const Ref<GameEntity>& fromEntity,
                                                         const std::string& panelId, const std::string& viewId,
                                                         float duration) {
    return AnimateFloatingUIWorldPos(id, fromEntity->position(), panelId, viewId, duration);
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIWorldPos(const std::string& id, const Ref<GameEntity>& fromEntity,
                                                         const Handle<RectTransform>& to, float duration) {
    return AnimateFloatingUIWorldPos(id, fromEntity->position(), to, duration);
}

void FactoryGUI::EnablePointerFinger() {
    if (!fingerPointer) {
        fingerPointer = TakeFloating(Constants::HUD_FINGER_POINT);
    }
}

void FactoryGUI::PointFingerToUIElement(const std::string& panelId, const std::string& viewId, float angle) {
    const Handle<Node> panel = &guiService->GetPanelView(panelId)->GetNode();
    PointFingerToNode(&panel->GetScript<GUIPanelView>()->GetView(viewId)->GetNode(), panel, angle);
}

void FactoryGUI::PointFingerToNode(const Handle<Node>& element, const Handle<Node>& panel, float angle) {
    PlacePointer(element->Position().XY() + Vector2{0, element->GetScript<RectTransform>()->WorldRect().height / 2},
                 angle);
    pointedControl = element;
    // The control moves with its screen, goes when the player closes it and lies under any screen opened over it:
    // the finger keeps with it, and does not tap at a screen that is not there to be tapped.
    pointerFollow.Renew();
    Slot<FrameLoop>().On(FramePhase::Late, pointerFollow, [this, panel, element] {
        if (!fingerPointer) {
            return;
        }
        const auto isCovered = [&] {
            const Handle<Node> hit = Widgets::HitTest(element->Position().XY());
            return hit && hit != panel && !hit->IsChildOf(*panel);
        };
        const bool shown = element && element->ActiveInHierarchy() && !isCovered();
        if (fingerPointer->ActiveSelf() != shown) {
            fingerPointer->SetActive(shown);
        }
        if (shown) {
            const Vector2 at = element->Position().XY() + TipOffsetOn(element, panel);
            fingerPointer->SetPosition({at.x, at.y, 0});
        }
    });
}

Vector2 FactoryGUI::TipOffsetOn(const Handle<Node>& element, const Handle<Node>& panel) const {
    const Rect box = element->GetScript<RectTransform>()->WorldRect();
    // The tip on the middle of the top edge, the hand hanging down over the control.
    const Vector2 onTop{0, box.height / 2};
    const std::vector<Rect> reach = FingerReach();
    if (reach.empty()) {
        return onTop;
    }
    // The hand's reach about its tip, wherever the tip is now.
    const Vector2 tipNow = fingerPointer->Position().XY();
    const Rect aboutTip{reach.front().x - tipNow.x, reach.front().y - tipNow.y, reach.front().width,
                        reach.front().height};
    const auto handWith = [&](Vector2 offset) {
        const Vector2 tip = element->Position().XY() + offset;
        return Rect{tip.x + aboutTip.x, tip.y + aboutTip.y, aboutTip.width, aboutTip.height};
    };
    // Best, the hand hangs under the control, the tip touching its lower edge at the top of the bob: the control shows
    // whole, as a check over a ship that the hand asks the player to tap. That needs room on the screen below it.
    const float bobTop = std::abs((FromReferenceScreen({0, PointerBobTop}) - FromReferenceScreen({0, 0})).y);
    const Vector2 underneath{0, bobTop - box.height / 2};
    const Rect screenRoom = Rect::FromMinMax({}, Screen::Size());
    const auto withinScreen = [&](const Rect& hand) {
        return hand.x >= screenRoom.x && hand.y >= screenRoom.y && hand.XMax() <= screenRoom.XMax() &&
               hand.YMax() <= screenRoom.YMax();
    };
    if (withinScreen(handWith(underneath))) {
        return underneath;
    }
    // The words on the control: its own, or those of the screen under a spot that stands over a control.
    std::vector<Rect> words;
    for (const Handle<Text>& text : (panel ? *panel : *element).GetScriptsInChildren<Text>()) {
        const Rect shown = text->GetNode().GetScript<RectTransform>()->WorldRect();
        if (!shown.IsEmpty() && shown.Overlaps(box)) {
            words.push_back(shown);
        }
    }
    const Rect fromTop = handWith(onTop);
    if (std::ranges::none_of(words, [&](const Rect& line) { return fromTop.Overlaps(line); })) {
        return onTop;
    }
    // Otherwise the tip goes to the lower right corner, and the hand hangs off the control's lower edge with the top
    // of its picture, turned as it is, under the words even at the top of its bob; that needs the words to end above
    // the corner, and room on the screen below it.
    float rise = 0;
    for (Node* node : fingerPointer->Descendants()) {
        const Handle<RectTransform> picture = node->FindScript<RectTransform>();
        if (picture && picture->GetGraphic()) {
            rise = std::max(rise, picture->WorldRect().YMax() - node->Position().y);
        }
    }
    const float inset = std::min(box.width, box.height) * 0.12F;
    float underWords = box.YMax();
    for (const Rect& line : words) {
        underWords = std::min(underWords, line.y);
    }
    const float tipY = underWords - rise + PointerBobTop;
    const Vector2 inCorner{box.width / 2 - inset, tipY - box.Center().y};
    const Rect hand = handWith(inCorner);
    RectTransform* screen = panel ? panel->FindScript<RectTransform>() : nullptr;
    const Rect room = screen ? screen->WorldRect() : Rect{};
    const bool onScreen = !room.IsEmpty() && hand.x >= room.x && hand.y >= room.y && hand.XMax() <= room.XMax() &&
                          hand.YMax() <= room.YMax();
    return onScreen && tipY >= box.y ? inCorner : onTop;
}

void FactoryGUI::PointFingerToWorldPos(Vector3 worldPos, float angle, const Ref<GameEntity>& object) {
    FollowWithPointer(
        [this, worldPos]() -> std::optional<Vector2> {
            if (!cameraService->activeCamera()) {
                return std::nullopt;
            }
            const Vector3 point = ToScreen(worldPos);
            return Vector2{point.x, point.y};
        },
        angle, object);
}

void FactoryGUI::PointFingerToDrawnFace(const Handle<Node>& face, float angle, const Ref<GameEntity>& object) {
    FollowWithPointer(
        [face]() -> std::optional<Vector2> {
            RectTransform* box = face ? face->FindScript<RectTransform>() : nullptr;
            if (!box) {
                return std::nullopt;
            }
            return box->WorldRect().Center();
        },
        angle, object);
}

void FactoryGUI::FollowWithPointer(std::function<std::optional<Vector2>()> spotNow, float angle,
                                   const Ref<GameEntity>& object) {
    PlacePointer(spotNow().value_or(Vector2::Zero), angle);
    pointedObject = object;
    // The hand keeps with the spot while the camera or the drawing moves, as when the camera brings it into view. A
    // screen opened over the spot, such as the Tasks, hides what the finger shows: it waits for the screen to go. It
    // comes back only if the screen hid it, and not when something else has put it away.
    Slot<FrameLoop>().On(FramePhase::Late, pointerFollow,
                         [this, spotNow = std::move(spotNow), hiddenByScreen = false]() mutable {
                             const std::optional<Vector2> spot = spotNow();
                             if (!fingerPointer || !spot) {
                                 return;
                             }
                             fingerPointer->SetPosition({spot->x, spot->y, 0});
                             const Handle<Node> hit = Widgets::HitTest(*spot);
                             const Handle<Node> screens = guiService->PanelLayer;
                             const bool covered = hit && screens && hit->IsChildOf(*screens);
                             if (covered && fingerPointer->ActiveSelf()) {
                                 fingerPointer->SetActive(false);
                                 hiddenByScreen = true;
                             } else if (!covered && hiddenByScreen) {
                                 fingerPointer->SetActive(true);
                                 hiddenByScreen = false;
                             }
                         });
}

void FactoryGUI::PointFingerToScreenPos(Vector2 screenPos, float angle) {
    PlacePointer(FromReferenceScreen(screenPos), angle);
}

void FactoryGUI::DisablePointerFinger() {
    pointerFollow.Renew();
    pointedControl = {};
    pointedObject = nullptr;
    if (const Handle<Node> finger = std::exchange(fingerPointer, {})) {
        finger->SetActive(false);
    }
}

void FactoryGUI::EnableFingerSlide() {
    if (!fingerSlider) {
        fingerSlider = CreateFloatingUI<FingerSlide>(Constants::HUD_FINGER_SLIDER);
    }
}

void FactoryGUI::SlideFingerToWorldPos(const std::vector<Vector3>& worldPos, float angle,
                                       std::vector<Ref<GameEntity>> objects) {
    if (worldPos.empty()) {
        return;
    }
    slidObjects = std::move(objects);
    EnableFingerSlide();
    fingerSlider->SlideOver(worldPos, [this](Vector3 position) -> std::optional<Vector2> {
        const Handle<Camera> camera = cameraService->activeCamera();
        if (!camera) {
            return std::nullopt;
        }
        const Vector3 point = camera->WorldToScreenPoint(position);
        return Vector2{point.x, point.y};
    });
    fingerSlider->GetNode().SetLocalEulerAngles({0, 0, angle});
    // What it carries and where lie in the world: a screen opened over it, such as the Tasks, hides the hand until the
    // screen goes, when it lands again on the first point. It comes back only if the screen hid it.
    slideFollow.Renew();
    Slot<FrameLoop>().On(FramePhase::Late, slideFollow, [this, hiddenByScreen = false]() mutable {
        if (!fingerSlider) {
            return;
        }
        const bool covered = guiService->IsAScreenOpen();
        if (covered && fingerSlider->GetNode().ActiveSelf()) {
            fingerSlider->CancelAnimation();
            fingerSlider->SetActive(false);
            hiddenByScreen = true;
        } else if (!covered && hiddenByScreen) {
            hiddenByScreen = false;
            fingerSlider->Restart();
        }
    });
}

void FactoryGUI::SlideFingerToScreenPos(std::vector<Vector2> screenPos, float angle) {
    slidObjects.clear();
    for (Vector2& point : screenPos) {
        point = FromReferenceScreen(point);
    }
    SlideAlong(std::move(screenPos), angle);
}

void FactoryGUI::DisableSliderFinger() {
    slideFollow.Renew();
    slidObjects.clear();
    if (const Handle<FingerSlide> finger = std::exchange(fingerSlider, {})) {
        finger->CancelAnimation();
        finger->SetActive(false);
    }
}

std::vector<Vector2> FactoryGUI::PointedAt() const {
    std::vector<Vector2> points;
    if (fingerPointer && fingerPointer->ActiveInHierarchy()) {
        points.push_back(fingerPointer->Position().XY());
    }
    if (fingerSlider && fingerSlider->GetNode().ActiveInHierarchy()) {
        points.insert(points.end(), fingerSlider->Points().begin(), fingerSlider->Points().end());
    }
    return points;
}

std::vector<Rect> FactoryGUI::FingerReach() const {
    std::vector<Rect> reach;
    if (fingerPointer && fingerPointer->ActiveInHierarchy()) {
        Rect hand;
        for (Node* node : fingerPointer->Descendants()) {
            const Handle<RectTransform> box = node->FindScript<RectTransform>();
            if (box && box->GetGraphic()) {
                hand = hand.IsEmpty() ? box->WorldRect() : hand.Union(box->WorldRect());
            }
        }
        // It bobs by less than a quarter of its height either way of where it hangs now.
        if (!hand.IsEmpty()) {
            reach.push_back({hand.x, hand.y - hand.height / 4, hand.width, hand.height * 1.5f});
        }
    }
    if (fingerSlider && fingerSlider->GetNode().ActiveInHierarchy()) {
        const std::vector<Rect> slide = fingerSlider->Reach();
        reach.insert(reach.end(), slide.begin(), slide.end());
    }
    return reach;
}

std::vector<Rect> FactoryGUI::ShownThings() const {
    std::vector<Rect> shown;
    const auto add = [&](const Rect& rect) {
        if (!rect.IsEmpty()) {
            shown.push_back(rect);
        }
    };
    if (fingerPointer && pointedControl && pointedControl->ActiveInHierarchy()) {
        if (const Handle<RectTransform> box = pointedControl->GetScript<RectTransform>()) {
            add(box->WorldRect());
        }
    }
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera) {
        return shown;
    }
    const auto addObject = [&](const Ref<GameEntity>& object) {
        if (object && object->isEnabled()) {
            add(HUD_Service::DrawnRect(*object, *camera));
        }
    };
    if (fingerPointer) {
        addObject(pointedObject);
    }
    if (fingerSlider && fingerSlider->GetNode().ActiveInHierarchy()) {
        std::ranges::for_each(slidObjects, addObject);
    }
    return shown;
}

void FactoryGUI::DisplayFloatingTextWorldPos(const std::string& message, Vector3 worldPos,
                                             const std::string& templateId, const Ref<Sprite>& sprite) {
    DisplayFloatingTextWorldPos(message, worldPos, templateId, DEFALT_FLOATING_MOVE_AMOUNT, sprite);
}

void FactoryGUI::DisplayFloatingTextWorldPos(const std::string& message, Vector3 worldPos,
                                             const std::string& templateId, float moveAmount,
                                             const Ref<Sprite>& sprite) {
    if (cameraService->activeCamera()) {
        DisplayFloatingTextScreenPos(message, ToScreen(worldPos), templateId, moveAmount, sprite);
    }
}

void FactoryGUI::DisplayFloatingTextAtTouch(const std::string& message, float raisedBy) {
    const Vector2 finger = GestureService::GetTouchPos();
    DisplayFloatingTextScreenPos(message, Vector3(finger.x, finger.y + raisedBy, 0));
}

namespace {

/// Floating words grow past their own size for a moment as they come, as far as this share of it on every side.
constexpr float Overshoot = 0.06f;

Rect Grown(const Rect& drawn) {
    return {drawn.x - drawn.width * Overshoot, drawn.y - drawn.height * Overshoot, drawn.width * (1 + 2 * Overshoot),
            drawn.height * (1 + 2 * Overshoot)};
}

/// Where the words of the open panels, and of the dialogs over them, are drawn.
std::vector<Rect> WordsOfPanels(const GUIService& gui) {
    std::vector<Rect> words;
    for (const VisibleWidget& widget : Widgets::Visible()) {
        if (widget.text.empty() || widget.rect.IsEmpty() || !widget.node) {
            continue;
        }
        const bool onPanel = (gui.PanelLayer && widget.node->IsChildOf(*gui.PanelLayer)) ||
                             (gui.OverlayLayer && widget.node->IsChildOf(*gui.OverlayLayer));
        if (onPanel) {
            words.push_back(widget.rect);
        }
    }
    return words;
}

/// Moves floating words up or down by the least that keeps them, all the way up their rise, off `words` and within
/// the screen: words over words read as neither. Where there is no such place they stay.
void KeepOffWords(Node& label, const std::vector<Rect>& words, float rise) {
    const Rect drawn = DrawnRect(label);
    if (drawn.IsEmpty() || words.empty()) {
        return;
    }
    const float height = Screen::Size().y;
    const Rect grown = Grown(drawn);
    const auto isClear = [&](float shift) {
        const Rect way{grown.x, grown.y + shift, grown.width, grown.height + std::max(0.0f, rise)};
        if (shift != 0 && (way.y < ScreenMargin || way.YMax() > height - ScreenMargin)) {
            return false;
        }
        return std::ranges::none_of(words, [&](const Rect& word) { return word.Overlaps(way); });
    };
    constexpr float Step = 4;
    for (float shift = 0; shift < height; shift += Step) {
        for (const float tried : {shift, -shift}) {
            if (isClear(tried)) {
                label.SetPosition(label.Position() + Vector3(0, tried, 0));
                return;
            }
        }
    }
}

}  // namespace

void FactoryGUI::DisplayFloatingTextScreenPos(const std::string& message, Vector3 screenPos,
                                              const std::string& templateId, float moveAmount,
                                              const Ref<Sprite>& sprite) {
    const Ref<VFXData> record = TextEffect(templateId);
    const Handle<Node> label = TakeFloatingText(*record, message, screenPos, sprite);
    // Measured as they will be drawn: the words just written, and a screen's words just changed.
    Widgets::ForceUpdateCanvases();
    const std::vector<Rect> words = WordsOfPanels(*guiService);
    KeepOffWords(*label, words, moveAmount);
    const Rect placed = DrawnRect(*label);
    const Ref<GameEntity> timer = Launch(label, *record, moveAmount);
    // Words said over the world give way to a screen opened over them; those said on a screen belong to it.
    if (words.empty()) {
        clearOfScreens.push_back({timer, placed, label->Position()});
    }
}

namespace {

void KeepClearOf(Node& label, const Rect& clearOf, float rise) {
    const Rect drawn = DrawnRect(label);
    if (clearOf.IsEmpty() || drawn.IsEmpty() || !drawn.Overlaps(clearOf)) {
        return;
    }
    // Under it, so far that the last rise as the words fade does not bring them back onto it.
    float shift = clearOf.y - rise - ScreenMargin - drawn.YMax();
    if (drawn.y + shift < ScreenMargin) {
        shift = clearOf.YMax() + ScreenMargin - drawn.y;
    }
    label.SetPosition(label.Position() + Vector3(0, shift, 0));
}

}  // namespace

Handle<Node> FactoryGUI::DisplayNoticeScreenPos(const std::string& message, Vector3 screenPos,
                                                const std::string& templateId, const Ref<Sprite>& sprite,
                                                Rect clearOf) {
    // It grows and rises as quickly as any floating text, and stands still for the rest of its time.
    VFXData record = *TextEffect(templateId);
    const float move = std::min(record.activeTime * 0.5f, NoticeSeconds / 3);
    const float hold = NoticeSeconds - 2 * move;
    record.activeTime = NoticeSeconds;
    const Handle<Node> label = TakeFloatingText(record, message, screenPos, sprite);
    Widgets::ForceUpdateCanvases();
    KeepOnScreen(*label);
    KeepClearOf(*label, clearOf, NoticeRise);
    std::vector<Rect> words = WordsOfPanels(*guiService);
    const bool overTheWorld = words.empty();
    if (!clearOf.IsEmpty()) {
        words.push_back(clearOf);
    }
    KeepOffWords(*label, words, NoticeRise);
    const Ref<GameEntity> timer = CreateTimedEntity(label, record);
    std::erase_if(floatingTexts, [](const Ref<GameEntity>& text) { return !text->isEnabled() || !text->hasView(); });
    floatingTexts.push_back(timer);
    if (overTheWorld) {
        clearOfScreens.push_back({timer, DrawnRect(*label), label->Position()});
    }
    const bool unscaled = record.ignoreTimescale;
    Tweens::Scale(label, Vector3::One, move)
        .From(Vector3::Zero)
        .SetEase(Ease::OutBack)
        .SetUnscaled(unscaled)
        .OnComplete(timer.Get(), [=] {
            Tweens::Scale(label, Vector3::One, hold).SetUnscaled(unscaled).OnComplete(timer.Get(), [=] {
                RiseAndFade(timer, NoticeRise, move, unscaled);
            });
        });
    return label;
}

void FactoryGUI::DisplayBattleFigure(const std::string& message, const GameEntity& over, Vector3 at,
                                     const std::string& templateId) {
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera || hudService->WholeScreenCelebrates()) {
        return;
    }
    // It starts over the ship's masthead, above where it was hit.
    Vector3 point = ToScreen(at);
    if (const Rect drawn = HUD_Service::DrawnRect(over, *camera); !drawn.IsEmpty()) {
        point.x = std::clamp(point.x, drawn.x, drawn.XMax());
        point.y = std::max(point.y, drawn.YMax() + FigureGap);
    }
    const Ref<VFXData> record = TextEffect(templateId);
    const Handle<Node> label = TakeFloatingText(*record, message, point, {});
    std::erase_if(risingFigures,
                  [](const RisingFigure& figure) { return !figure.timer->isEnabled() || !figure.timer->hasView(); });
    std::vector<Rect> taken = hudService->BattlePlates();
    std::ranges::copy(hudService->BattleHulls(), std::back_inserter(taken));
    const std::size_t clutter = taken.size();
    // The words of this very hit (a critical hit's beside its loss) come first, then those of earlier hits.
    const int frame = Time::FrameCount();
    for (const RisingFigure& figure : risingFigures) {
        if (figure.frame == frame) {
            taken.push_back(figure.way);
        }
    }
    const std::size_t thisHit = taken.size();
    for (const RisingFigure& figure : risingFigures) {
        if (figure.frame != frame) {
            taken.push_back(figure.way);
        }
    }
    const Rect figure = FigureRect(*label);
    const float moveAmount = DEFALT_FLOATING_MOVE_AMOUNT;
    const float reach = FigureReach * figure.height;
    const float top = Screen::Size().y;
    // Where the battle is too crowded for that, it may rise over the fading figures of earlier hits, but not over a
    // word of its own hit, which would read as one jumble; where even that finds no room, it keeps clear of the ships
    // and plates at least. A hit at the top of the screen, whose figures have no room to rise there, still sets its
    // words apart. None rises over a button that the player may tap, the screen's own or a badge's over the world,
    // such as an island's Land beside the fight.
    std::vector<Rect> buttons = hudService->ScreenControls();
    std::ranges::copy(hudService->WorldButtons(), std::back_inserter(buttons));
    const auto riseClearOf = [&](std::span<const Rect> others, float under, float aside) {
        std::vector<Rect> all(others.begin(), others.end());
        all.insert(all.end(), buttons.begin(), buttons.end());
        return RiseClear(figure, moveAmount, all, under, aside);
    };
    std::optional<Vector2> clear = riseClearOf(taken, top, reach);
    if (!clear) {
        clear = riseClearOf(std::span(taken).first(thisHit), top, reach);
    }
    if (!clear) {
        clear = riseClearOf(std::span(taken).first(clutter), top, reach);
    }
    // Walled in by the buttons too, as beside an island under the top bar, it goes further aside rather than over a
    // ship.
    if (!clear) {
        clear = riseClearOf(std::span(taken).first(clutter), top, FarReach * reach);
    }
    if (!clear) {
        clear = riseClearOf(std::span(taken).subspan(clutter, thisHit - clutter),
                            std::numeric_limits<float>::infinity(), reach);
    }
    if (!clear) {
        clear = riseClearOf(std::span<const Rect>(), std::numeric_limits<float>::infinity(), reach);
    }
    const Vector2 shift = clear.value_or(Vector2{});
    label->SetPosition(point + Vector3(shift.x, shift.y, 0));
    // Two figures side by side would read as one: the next keeps a space's width from this one's way.
    const float space = FigureSpace * figure.height;
    const Rect way{figure.x + shift.x - space, figure.y + shift.y, figure.width + 2 * space,
                   figure.height + moveAmount};
    risingFigures.push_back({Launch(label, *record, moveAmount), way, frame});
}

Ref<VFXData> FactoryGUI::TextEffect(const std::string& templateId) {
    const std::string effectId = templateId.empty() ? Constants::DB_KEY_FLOATING_TEXT_VFX : templateId;
    return FactorySteps::Require(dataProviderSystem->GetVFXData(effectId), "text effect", effectId);
}

Handle<Node> FactoryGUI::TakeFloatingText(const VFXData& record, const std::string& message, Vector3 screenPos,
                                          const Ref<Sprite>& sprite) {
    const Handle<Node> label = TakeFloating(record.viewTemplate);
    Tweens::CancelAll(label, /*complete=*/true);
    label->GetOrAddScript<CanvasGroup>()->alpha = 1;
    label->SetLocalScale(Vector3::One);
    WriteMessage(*label, message, sprite);
    label->SetPosition(screenPos);
    return label;
}

Ref<GameEntity> FactoryGUI::Launch(const Handle<Node>& label, const VFXData& record, float moveAmount) {
    const Ref<GameEntity> timer = CreateTimedEntity(label, record);
    std::erase_if(floatingTexts, [](const Ref<GameEntity>& text) { return !text->isEnabled() || !text->hasView(); });
    floatingTexts.push_back(timer);
    const float halfTime = record.activeTime * 0.5f;
    const bool unscaled = record.ignoreTimescale;
    Tweens::Scale(label, Vector3::One, halfTime)
        .From(Vector3::Zero)
        .SetEase(Ease::OutBack)
        .SetUnscaled(unscaled)
        .OnComplete(timer.Get(), [=] { RiseAndFade(timer, moveAmount, halfTime, unscaled); });
    return timer;
}

namespace {

/// Takes a floating text off the screen at once, and the timer that would have ended it.
void TakeOff(const Ref<GameEntity>& timer) {
    if (!timer->isEnabled() || !timer->hasView()) {
        return;
    }
    const Handle<Node> label = timer->viewObject();
    timer->RemoveView();
    timer->Destroy();
    if (label) {
        Tweens::CancelAll(label, /*complete=*/false);
        label->SetActive(false);
    }
}

}  // namespace

void FactoryGUI::GiveWayToScreens() {
    std::erase_if(clearOfScreens,
                  [](const ClearText& text) { return !text.timer->isEnabled() || !text.timer->hasView(); });
    if (clearOfScreens.empty()) {
        return;
    }
    // A screen opened in this frame is laid out only as the frame ends.
    Widgets::ForceUpdateCanvases();
    const std::vector<Rect> words = WordsOfPanels(*guiService);
    if (words.empty()) {
        return;
    }
    for (const ClearText& text : std::vector(clearOfScreens)) {
        const Handle<Node> label = text.timer->viewObject();
        if (!label || !label->ActiveInHierarchy()) {
            continue;
        }
        // Where it stands at its own size: it overshoots that as it grows, over words that it was kept clear of.
        const Vector3 moved = label->Position() - text.at;
        const Rect drawn = Grown({text.drawn.x + moved.x, text.drawn.y + moved.y, text.drawn.width, text.drawn.height});
        if (std::ranges::any_of(words, [&](const Rect& word) { return word.Overlaps(drawn); })) {
            TakeOff(text.timer);
        }
    }
}

void FactoryGUI::HideBattleFigures() {
    for (const RisingFigure& figure : std::exchange(risingFigures, {})) {
        TakeOff(figure.timer);
    }
}

void FactoryGUI::HideFloatingTexts() {
    risingFigures.clear();
    for (const Ref<GameEntity>& timer : std::exchange(floatingTexts, {})) {
        TakeOff(timer);
    }
}

void FactoryGUI::DisplayFusionMeterStar(const std::string& message, const Handle<Node>& parent) {
    const auto record = FactorySteps::Require(dataProviderSystem->GetVFXData(Constants::DB_KEY_FUSION_STAR_FX),
                                              "effect", Constants::DB_KEY_FUSION_STAR_FX);
    const Handle<Node> star = TakeFloating(record->viewTemplate, parent);
    star->GetScript<StarFXViewPresenter>()->Setup(message);
    CreateTimedEntity(star, *record);
    if (!record->audioId.empty()) {
        audioService->ExecuteAudio(record->audioId);
    }
}

Handle<Node> FactoryGUI::TakeFloating(const std::string& id, const Handle<Node>& parent) {
    const std::string path = dataProviderSystem->GetAssetPath(id);
    if (path.empty()) {
        FactorySteps::ThrowMissing("view template", id);
    }
    const Handle<Node> instance = FactoryPool::GetPooled(path);
    instance->SetParent(parent ? parent : floatingUIParent, /*worldPositionStays=*/false);
    return instance;
}

Vector3 FactoryGUI::ToScreen(Vector3 worldPos) {
    return cameraService->activeCamera()->WorldToScreenPoint(worldPos);
}

void FactoryGUI::PlacePointer(Vector2 screenPoint, float angle) {
    pointerFollow.Renew();
    pointedControl = {};
    pointedObject = nullptr;
    EnablePointerFinger();
    fingerPointer->SetActive(true);
    fingerPointer->SetPosition({screenPoint.x, screenPoint.y, 0});
    fingerPointer->SetLocalEulerAngles({0, 0, angle});
}

void FactoryGUI::SlideAlong(std::vector<Vector2> screenPoints, float angle) {
    if (screenPoints.empty()) {
        return;
    }
    slideFollow.Renew();
    EnableFingerSlide();
    fingerSlider->Slide(std::move(screenPoints));
    fingerSlider->GetNode().SetLocalEulerAngles({0, 0, angle});
}

}  // namespace brinehold

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Node.h"

namespace brinehold {

class AudioService;
class CameraService;
class DataProviderSystem;
class FingerSlide;
class FloatingUI;
class GUIService;
class GameEntity;
class HUD_Service;
class RectTransform;
struct Sprite;
struct VFXData;

/// Makes the short-lived things that float above all panels: icons that fly to a counter, texts that rise and fade,
/// the tutorial's two fingers and the star of the fusion meter. All of them come from the view pools.
class FactoryGUI : public IInitializeSystem {
public:
    /// How far a floating text rises, in screen pixels.
    static constexpr float DEFALT_FLOATING_MOVE_AMOUNT = 100;

    void Initialize() override;

    /// A pooled copy of an asset under `parent`, or else in the floating layer.
    template <class T>
    Handle<T> CreateFloatingUI(const std::string& id, const Handle<Node>& parent = {}) {
        return TakeFloating(id, parent)->GetScript<T>();
    }
    Handle<FloatingUI> CreateFloatingUI(const std::string& id);

    Handle<FloatingUI> AnimateFloatingUIScreenPos(const std::string& id, Vector3 fromScreenPos,
                                                  const std::string& panelId, const std::string& viewId,
                                                  float duration);
    Handle<FloatingUI> AnimateFloatingUIScreenPos(const std::string& id, Vector3 fromScreenPos,
                                                  const Handle<RectTransform>& to, float duration);
    Handle<FloatingUI> AnimateFloatingUIWorldPos(const std::string& id, Vector3 fromWorldPos,
                                                 const std::string& panelId, const std::string& viewId, float duration,
                                                 Action<> onComplete = {});
    Handle<FloatingUI> AnimateFloatingUIWorldPos(const std::string& id, Vector3 fromWorldPos,
                                                 const Handle<RectTransform>& to, float duration);
    /// `to` is a point of the screen.
    Handle<FloatingUI> AnimateFloatingUIWorldPos(const std::string& id, Vector3 fromWorldPos, Vector3 to,
                                                 float duration);
    Handle<FloatingUI> AnimateFloatingUIWorldPos(const std::string& id, const Ref<GameEntity>& fromEntity,
                                                 const std::string& panelId, const std::string& viewId, float duration);
    Handle<FloatingUI> AnimateFloatingUIWorldPos(const std::string& id, const Ref<GameEntity>& fromEntity,
                                                 const Handle<RectTransform>& to, float duration);

    // There is at most one finger of each kind. Their screen positions are on the 1920 x 1080 reference screen.
    void EnablePointerFinger();
    /// The pointer keeps with the control, and hides while the control is not shown, as when its screen is closed, or
    /// lies under another screen.
    void PointFingerToUIElement(const std::string& panelId, const std::string& viewId, float angle);
    /// Points at a control and keeps with it while it moves; the finger hides while the control is hidden or lies
    /// under anything but `within`, the screen or badge that holds it. The hand keeps off the control's own words
    /// where it can.
    void PointFingerToNode(const Handle<Node>& element, const Handle<Node>& within, float angle);
    /// `object` is what the finger shows there, if it shows an object of the world.
    void PointFingerToWorldPos(Vector3 worldPos, float angle, const Ref<GameEntity>& object = nullptr);
    /// Points at the middle of a badge's face where it is drawn, which may be away from its object, as a fog's marker
    /// that steps out from under the HUD's buttons; `object` is the badge's.
    void PointFingerToDrawnFace(const Handle<Node>& face, float angle, const Ref<GameEntity>& object);
    void PointFingerToScreenPos(Vector2 screenPos, float angle);
    void DisablePointerFinger();

    void EnableFingerSlide();
    /// `objects` are what the slide carries and where it carries them, if it shows objects of the world. The slide
    /// hides while a screen is open over the world, as the pointer does over what it shows, and lands again once the
    /// screen has gone.
    void SlideFingerToWorldPos(const std::vector<Vector3>& worldPos, float angle,
                               std::vector<Ref<GameEntity>> objects = {});
    void SlideFingerToScreenPos(std::vector<Vector2> screenPos, float angle);
    void DisableSliderFinger();
    /// The points of the screen that the fingers show now: where the pointer taps, and the slide's points.
    std::vector<Vector2> PointedAt() const;
    /// Where the fingers' hands may be drawn while they show what they show now, in pixels: the pointer's all the way
    /// that it bobs, and the slide's along its path.
    std::vector<Rect> FingerReach() const;
    /// What the pointer shows, whether it is drawn or hides for the moment under a screen: the control that it points
    /// at, or the object of the world; neither while it points at a bare spot or is put away.
    Handle<Node> PointedControl() const { return pointedControl; }
    Ref<GameEntity> PointedObject() const { return pointedObject; }
    /// Where what the fingers show is drawn now, in pixels: the control or the object that the pointer points at, and
    /// the objects that the slide carries and where it carries them. The words that name them must leave them in view.
    std::vector<Rect> ShownThings() const;

    // `templateId` names an effect record; empty for the plain text. Without a camera a world text is not shown.
    void DisplayFloatingTextWorldPos(const std::string& message, Vector3 worldPos, const std::string& templateId = {},
                                     const Ref<Sprite>& sprite = {});
    void DisplayFloatingTextWorldPos(const std::string& message, Vector3 worldPos, const std::string& templateId,
                                     float moveAmount, const Ref<Sprite>& sprite = {});
    void DisplayFloatingTextScreenPos(const std::string& message, Vector3 screenPos, const std::string& templateId = {},
                                      float moveAmount = DEFALT_FLOATING_MOVE_AMOUNT, const Ref<Sprite>& sprite = {});
    /// Words that say where something went that the player can no longer see: longer than a figure, they grow as a
    /// floating text does, then stand still long enough to be read before they rise and fade. Where `clearOf` is not
    /// empty, they stand under that part of the screen, or over it where there is no room below, all their time.
    /// Returns the words.
    Handle<Node> DisplayNoticeScreenPos(const std::string& message, Vector3 screenPos,
                                        const std::string& templateId = {}, const Ref<Sprite>& sprite = {},
                                        Rect clearOf = {});
    /// How long such words stand on the screen in all, in seconds, and how far they rise as they fade at the end.
    static constexpr float NoticeSeconds = 3.5f;
    static constexpr float NoticeRise = DEFALT_FLOATING_MOVE_AMOUNT * 0.5f;
    /// A figure of a battle, such as a hit's loss, over `over` where it was hit `at`: it stands above the ship's or
    /// fort's picture, sails and all, and its whole rise keeps clear of the battle's other ships, of their plates and
    /// of the figures still rising. Without a camera it is not shown.
    void DisplayBattleFigure(const std::string& message, const GameEntity& over, Vector3 at,
                             const std::string& templateId);
    /// The plain text where the finger touches the screen, raised by `raisedBy` pixels: how a button says no.
    void DisplayFloatingTextAtTouch(const std::string& message, float raisedBy = 0);

    void DisplayFusionMeterStar(const std::string& message, const Handle<Node>& parent);

    /// Takes the figures of a battle off the screen at once, as a celebration comes over them; other floating texts
    /// stay.
    void HideBattleFigures();

    /// Takes every floating text off the screen at once, such as the numbers of a battle's last hits when its result
    /// opens. Flying icons and the fingers stay, since they finish what they stand for.
    void HideFloatingTexts();

    /// Where a point of the world lies on the screen, through the active camera.
    Vector3 ToScreen(Vector3 worldPos);

private:
    /// Where on `element`, from its middle, the pointer's tip goes: just inside the middle of its lower edge, the hand
    /// hanging under it, where the screen has room for the hand there; else the middle of its top edge, or just inside
    /// its lower right corner when the hand would hide the control's words from the top and keeps on `panel` there.
    Vector2 TipOffsetOn(const Handle<Node>& element, const Handle<Node>& panel) const;
    Handle<Node> TakeFloating(const std::string& id, const Handle<Node>& parent = {});
    Ref<VFXData> TextEffect(const std::string& templateId);
    /// A text written and standing at full size at the point, not yet growing.
    Handle<Node> TakeFloatingText(const VFXData& record, const std::string& message, Vector3 screenPos,
                                  const Ref<Sprite>& sprite);
    /// Grows the text, then lets it rise and fade; the timer gives its view back when its time is up.
    Ref<GameEntity> Launch(const Handle<Node>& label, const VFXData& record, float moveAmount);
    void PlacePointer(Vector2 screenPoint, float angle);
    /// Keeps the pointer on a spot of the screen that may move, or where it last was while there is none.
    void FollowWithPointer(std::function<std::optional<Vector2>()> spotNow, float angle, const Ref<GameEntity>& object);
    void SlideAlong(std::vector<Vector2> screenPoints, float angle);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<CameraService> cameraService;
    Injected<AudioService> audioService;
    Injected<HUD_Service> hudService;
    Handle<Node> floatingUIParent;
    Handle<Node> fingerPointer;
    /// Keeps the pointer with the control of a screen that it points at.
    Lifetime pointerFollow;
    Handle<Node> pointedControl;
    Ref<GameEntity> pointedObject;
    Handle<FingerSlide> fingerSlider;
    /// Hides the slide over the world while a screen lies over it.
    Lifetime slideFollow;
    std::vector<Ref<GameEntity>> slidObjects;
    /// The timers of the texts on screen; one that has given its view back is dropped when the next text comes.
    std::vector<Ref<GameEntity>> floatingTexts;
    /// Those of them that were said over the world, with no screen open: a screen opened over one later takes it off,
    /// since words over words read as neither.
    struct ClearText {
        Ref<GameEntity> timer;
        /// Where it was drawn as it was put there, at its own size, in pixels.
        Rect drawn;
        Vector3 at;
    };
    std::vector<ClearText> clearOfScreens;
    /// Takes off the texts that a screen's words now lie under.
    void GiveWayToScreens();
    Lifetime screensWatch;
    struct RisingFigure {
        Ref<GameEntity> timer;
        /// All that it covers on its way up, in pixels.
        Rect way;
        /// The frame in which it started, which it shares with the other words of the same hit.
        int frame = 0;
    };
    std::vector<RisingFigure> risingFigures;
};

}  // namespace brinehold

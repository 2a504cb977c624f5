#pragma once

#include <string>
#include <vector>

#include "app/base/loop/AwakeStateSystem.h"
#include "entities/hud/HUD_Object.h"
#include "platform/core/Lifetime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Rect.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Camera;
class CameraService;
class DataProviderSystem;
class GUIService;

/// Gives each entity at most one HUD, and keeps that HUD over it for as long as the entity is on screen.
class HUD_Service : public AwakeStateSystem, public IExecuteSystem {
public:
    /// Forgets every HUD: their views went with the pools.
    void Initialize() override;
    void Execute() override;

    /// `hudId` is an asset id. An entity that has this HUD already keeps it as it is; any other is removed first.
    Handle<HUD_Object> AssignHUD(const std::string& hudId, const Ref<GameEntity>& entity);
    Handle<HUD_Object> GetHUD(const Ref<GameEntity>& entity) const { return activeHUDs.GetOr(entity); }

    /// These two throw for a HUD of another class.
    template <class T>
    Handle<T> AssignHUD(const std::string& hudId, const Ref<GameEntity>& entity) {
        return Cast<T>(AssignHUD(hudId, entity));
    }
    template <class T>
    Handle<T> GetHUD(const Ref<GameEntity>& entity) const {
        return Cast<T>(GetHUD(entity));
    }

    bool HasHUD(const Ref<GameEntity>& entity) const { return static_cast<bool>(GetHUD(entity)); }
    /// Whether the entity's HUD stood on screen when the HUDs were last placed: neither off it nor giving way.
    bool IsShown(const Ref<GameEntity>& entity) const;
    /// Empty for an entity without a HUD.
    std::string GetHUDID(const Ref<GameEntity>& entity) const;
    void RemoveHUD(Ref<GameEntity> entity);
    void RepositionHUD(const Handle<HUD_Object>& hud) const;
    /// Whether the card of a tapped or held object stands on screen.
    bool ShowsCard() const;
    /// The same for this object's own card.
    bool ShowsCardOf(const Ref<GameEntity>& entity) const;
    /// Whether the whole screen celebrates: a new level, or an island or stronghold found or won. The figures of a
    /// battle that goes on beneath are not drawn over it.
    bool WholeScreenCelebrates() const;
    /// Where those cards are drawn, in pixels.
    std::vector<Rect> ShownCards() const;
    /// The entity whose badge is drawn at the point, of those whose badge stands for them; the last shown where
    /// several overlap. Empty where none is.
    Ref<GameEntity> BadgeOwnerAt(Vector2 screenPoint) const;
    /// Whether a touch at the point stops at the screen's own interface, a button or a panel of it. A HUD that hangs
    /// over something in the world does not count: what is let go over a badge lands on what lies beneath.
    bool IsOnScreenInterface(Vector2 screenPoint) const;

    /// Where the screen HUD's buttons, counters and bars take touches this frame, in pixels.
    const std::vector<Rect>& ScreenControls() const { return taken; }

    /// A layer outside the screen HUD that stands over the world's HUDs, such as Pip's tips. The HUDs keep clear of
    /// what on it stops touches, as they do of the screen HUD, all but the card of a tapped object, to which such a
    /// layer gives way itself. A layer is kept once, and forgotten when its node goes.
    void KeepClearOf(const Handle<Node>& layer);
    /// Words that stand over the world's HUDs without taking touches, such as Marlow's: while shown, the HUDs that
    /// keep clear of a layer keep clear of where they are drawn too. Forgotten when the node goes.
    void KeepClearOfWords(const Handle<Node>& words);

    /// Where the entity's picture is drawn on screen, in pixels: its sprites and models, without the smoke, foam and
    /// trails around it. Empty without a view.
    static Rect DrawnRect(const GameEntity& entity, const Camera& camera);

    /// Where the health plates of a battle stood when the HUDs were last placed, in pixels; of those that give way,
    /// none.
    std::vector<Rect> BattlePlates() const;
    /// Where the ships and forts that carry those plates are drawn, in pixels.
    std::vector<Rect> BattleHulls() const;
    /// Where what lies adrift for the ship to take aboard is drawn, in pixels.
    std::vector<Rect> CargoAdrift() const;
    /// Where the buttons of the world's HUDs stand when the HUDs were last placed, in pixels, such as an island's Land
    /// at sea; of those that give way, none.
    std::vector<Rect> WorldButtons() const;

    /// Locked HUDs go on following and updating, unseen.
    void LockHuds() { lockHuds = true; }
    void UnlockHuds() { lockHuds = false; }

private:
    template <class T>
    static Handle<T> Cast(const Handle<HUD_Object>& hud) {
        const Handle<T> cast = HandleCast<T>(hud);
        if (hud && !cast) {
            ThrowInvalidCast(*hud, TypeId::Of<T>());
        }
        return cast;
    }
    [[noreturn]] static void ThrowInvalidCast(const HUD_Object& hud, TypeId wanted);

    void Awake() override;
    static bool IsShownCard(const GameEntity& entity, const Handle<HUD_Object>& hud);
    void Follow(const Ref<GameEntity>& entity, const Handle<HUD_Object>& hud) const;
    /// Lifts the tags that stand over each other on screen, after every HUD has been placed for the frame
    /// and before they keep clear of each other.
    void KeepTagsApart() const;
    /// Moves the health plates of a battle off the ships and forts that carry them and off each other, the player's
    /// own first and then from the bottom of the screen up, before they keep clear of the screen HUD.
    void KeepPlatesOffHulls() const;
    /// Once every HUD hangs over its object for the frame: moves each with a button out from under the screen HUD's
    /// buttons and counters and from under the world HUDs placed before it, and hides a plain one that lies under
    /// them or whose object is off the screen.
    void KeepClearOfEachOther() const;
    /// Last: a tag that walks with its object, as a pirate's name, comes to where the rules put it at a walking pace
    /// rather than leaping there between two frames, so that a finger aimed at it finds it where it was seen.
    void EaseTags();
    /// The HUDs are placed before the frame's tweens run, and a tween may move the camera, as when it comes round to
    /// a tapped object, or an object: each HUD then goes with its object by as much, where it has come to stand on
    /// the screen, so that it is drawn where it belongs rather than a frame behind.
    void FollowTheFramesMoves();

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<CameraService> cameraService;
    Handle<Node> HUDParent;
    bool lockHuds = false;
    /// Whether a celebration over the whole screen shows this frame.
    bool celebrating = false;
    /// Whether a won battle's spoils show this frame.
    bool showingSpoils = false;
    OrderedMap<Ref<GameEntity>, Handle<HUD_Object>> activeHUDs;
    /// Where the screen HUD takes touches this frame.
    std::vector<Rect> taken;
    std::vector<Handle<Node>> layersOver;
    std::vector<Handle<Node>> wordsOver;
    /// Where the layers over the HUDs take touches this frame.
    std::vector<Rect> takenOver;
    /// Of the objects whose cards stand on screen this frame, the part of their pictures below the card.
    mutable std::vector<Rect> carded;
    /// How far each tag shown last frame was drawn from where it hangs over its object, in pixels.
    struct TagShift {
        Handle<HUD_Object> hud;
        Ref<GameEntity> owner;
        Vector2 shift;
    };
    std::vector<TagShift> tagShifts;
    /// Where each HUD's object stood on the screen when the HUDs were placed this frame.
    struct Anchored {
        Handle<HUD_Object> hud;
        Vector2 anchor;
    };
    std::vector<Anchored> anchored;
    Lifetime framesMoves;
};

}  // namespace brinehold

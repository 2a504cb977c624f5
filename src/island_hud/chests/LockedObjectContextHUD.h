/*
 * Declares a card that is set up with one entity at a time and refreshed through UpdateHUD. Its
 * controls are scene children bound by name, its services are injected, and three Refs hold what
 * the latest Setup looked up. Setup and the start of a timer redraw the whole card, while
 * UpdateHUD keeps a running timer current.
 */
#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

// Declarations are enough here, as these types appear only as arguments of Child, Injected and
// Ref; the .cpp includes the full ones.
class Button;
class CommandSystem;
class DataProviderSystem;
class GUIService;
class Image;
class ObjectSelectorHUDSystem;
class Slider;
class SpeedUpTypeDetails;
class SpeedUpTypeDetailsFactory;
class SpeedUpTypeHelper;
class SpriteAtlasService;
class Text;
struct GridObjectData;
struct LockedGridObjectData;

/// The card of a selected locked chest, in its rarity's frame. A timed chest offers to start its lock and then to
/// hurry it; a premium chest asks whether to open for gems. The info button opens the chest's full page.
class LockedObjectContextHUD : public HUD_Object {
public:
    // Tells the speed-up helper where the purchase was made. The full page uses names of its own,
    // so the two screens can be told apart.
    static constexpr char ORIGIN_SCREEN[] = "timed_locked_chest_hud";
    static constexpr char PREMIUM_ORIGIN_SCREEN[] = "premium_locked_chest_hud";
    /// Time for the blank screen to show before the page is drawn.
    static constexpr float INFO_PANEL_DELAY = 0.04f;

    // Has to run before the card can show a chest. If a record is missing it reports the fault and
    // leaves the card undrawn.
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;

    // Awake binds these four to their buttons. A press while the card has no entity does nothing.
    void OnInfoButton();
    void OnTimedIdleStateButton();
    void OnTimedInProgressStateButton();
    void OnPremiumStateButton();

protected:
    void Awake() override;

private:
    // The argument serves only the null check; what is drawn comes from entity.
    void UpdateUI(const Ref<GameEntity>& owner);
    void ShowPremiumState();
    void ShowTimedState();
    std::string Description() const;
    // Runs on the player's answer, later than the checks in OnPremiumStateButton, and so repeats
    // those on the chest.
    void PayForPremiumUnlock();
    float TimerFill() const;

    // Indexed by the rarity's number, so the order of the nodes matters.
    ChildList<Node> raritySceneObjects{this, "raritySceneObjects"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Node> infoButtonImage{this, "infoButtonImage"};
    Child<Node> timedStateSceneObject{this, "timedStateSceneObject"};
    Child<Text> timedNameText{this, "timedNameText"};
    Child<Image> timedPreviewImage{this, "timedPreviewImage"};
    Child<Node> timedIdleStateSceneObject{this, "timedIdleStateSceneObject"};
    Child<Text> timedIdleStateDescriptionText{this, "timedIdleStateDescriptionText"};
    Child<Button> timedIdleStateButton{this, "timedIdleStateButton"};
    Child<Node> timedInProgressStateSceneObject{this, "timedInProgressStateSceneObject"};
    // This node and the expiring one below exclude each other.
    Child<Node> timedInProgressLockedStateSceneObject{this, "timedInProgressLockedStateSceneObject"};
    Child<Node> timedInProgressExpiringStateSceneObject{this, "timedInProgressExpiringStateSceneObject"};
    Child<Slider> timedInProgressStateProgressSlider{this, "timedInProgressStateProgressSlider"};
    Child<Text> timedInProgressStateTimerText{this, "timedInProgressStateTimerText"};
    Child<Text> timedInProgressStateCostText{this, "timedInProgressStateCostText"};
    // Of this text and the next, just one is switched on for a running timer.
    Child<Node> timedInProgressUnlockText{this, "timedInProgressUnlockText"};
    Child<Node> timedInProgressHalveTimeText{this, "timedInProgressHalveTimeText"};
    Child<Button> timedInProgressStateButton{this, "timedInProgressStateButton"};
    Child<Node> premiumStateSceneObject{this, "premiumStateSceneObject"};
    Child<Text> premiumNameText{this, "premiumNameText"};
    Child<Image> premiumPreviewImage{this, "premiumPreviewImage"};
    Child<Text> premiumStateDescriptionText{this, "premiumStateDescriptionText"};
    Child<Text> premiumStateCostText{this, "premiumStateCostText"};
    Child<Button> premiumStateButton{this, "premiumStateButton"};

    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CommandSystem> commandSystem;
    Injected<GUIService> guiService;
    Injected<SpeedUpTypeDetailsFactory> speedUpTypeDetailsFactory;
    Injected<SpeedUpTypeHelper> speedUpTypeHelper;

    // These belong to the chest of the latest Setup. The details are made from both records, so
    // they stay null when either is missing.
    Ref<GridObjectData> gridObjectData;
    Ref<LockedGridObjectData> lockedGridObjectData;
    Ref<SpeedUpTypeDetails> speedUpTypeDetails;
};

}  // namespace brinehold

#pragma once

#include "platform/core/Action.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

class Animator;
class Button;
class CrewXPTierSystem;
class DataProviderSystem;
class GUIService;
class Slider;
class Text;
class TutorialService;

/// The bar of the crew's tier over the crew tab. The crew aboard bring points that fill it; when it is full the crew
/// rises a tier with a short show.
class CrewXpTierViewPresenter : public Script {
public:
    void Setup() { Refresh(); }
    void Refresh();
    /// Slides the bar to a share of the tier, 0 to 1.
    void TierRefresh(float progress, Action<> callback = {});
    void TierUp(Action<> callback = {});

private:
    void Awake() override;
    void OnEnable() override;
    Routine PlayTierUp(Action<> callback);
    void OnInfoButton();

    Child<Slider> progressSlider{this, "progressSlider"};
    Child<Slider> progressBackSlider{this, "progressBackSlider"};
    Child<Text> currentTierLevelText{this, "currentTierLevelText"};
    Child<Text> animationCurrentTierLevelText{this, "animationCurrentTierLevelText"};
    Child<Text> nextTierLevelText{this, "nextTierLevelText"};
    /// Stands in the medal for the number until the crew has a tier.
    Child<Node> noTierImage{this, "noTierImage"};
    Child<Animator> crewXpTierAnimator{this, "crewXpTierAnimator"};
    Child<Button> infoButton{this, "infoButton"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CrewXPTierSystem> crewXPTierSystem;
    Injected<GUIService> guiService;
    Injected<TutorialService> tutorialService;
    Tween slide;
};

/// The popup that tells the crew's tier and the experience that each sunk enemy gives at it.
class CrewXpTierInfoPanelViewPresenter : public Script {
public:
    void Setup();

private:
    void Awake() override;

    Child<Button> closeButton{this, "Close"};
    Child<Text> currentTier{this, "currentTier"};
    Child<Text> battleXp{this, "battleXp"};
    Injected<CrewXPTierSystem> crewXPTierSystem;
    Injected<GUIService> guiService;
};

}  // namespace brinehold

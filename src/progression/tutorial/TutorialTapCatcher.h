#pragma once

#include "island/grid/GridPicker.h"
#include "platform/core/Handle.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Graphic.h"

namespace brinehold {

class FactoryGUI;
class GUIService;
class HUD_Service;
class TutorialService;

/// Lies over the whole screen while the tutorial's words wait for a tap, and draws nothing: the tap that puts the words
/// away is theirs, as a popup's is, and opens nothing beneath. Only what the tutorial's hand points at, the control
/// or the object and its badge, takes a tap through it, since the words ask the player to tap just that. So does a
/// button of the screen's HUD while the last of the words wait: nothing more is to be said, and a player who reads
/// them and taps Sail or Camp means to go, so the tap puts them away and is the button's too.
class TutorialTapCatcher final : public Graphic {
public:
    void Draw(const Brush& /*brush*/) override {}
    bool Covers(Vector2 localPoint) override;
    /// What a touch there would reach without it.
    Handle<Node> Beneath(Vector2 screenPoint);

private:
    void OnLoaded() override;
    void OnEnable() override;
    void Update() override;
    /// Whether a tap at the point lands on a button of the screen's HUD after the last words.
    bool IsAButtonOfTheHudAfterTheLastWords(Vector2 screenPoint);
    /// Whether a tap at the point of the screen lands on what the hand shows.
    bool IsWhatTheHandShows(Vector2 screenPoint);

    Injected<FactoryGUI> factoryGUI;
    Injected<HUD_Service> hudService;
    Injected<GUIService> guiService;
    Injected<TutorialService> tutorialService;
    GridPicker picker;
    bool looksBeneath = false;
    /// Every finger has lifted since it came up: a button pressed before the words is not clicked through it.
    bool fingersLifted = false;
};

}  // namespace brinehold

#pragma once

#include "island/grid/GridPicker.h"
#include "platform/core/Handle.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Graphic.h"

namespace brinehold {

class FactoryGUI;
class HUD_Service;

/// Lies over the whole screen while the tutorial's words wait for a tap, and draws nothing: the tap that puts the words
/// away is theirs, as a popup's is, and opens nothing beneath. Only what the tutorial's hand points at, the control
/// or the object and its badge, takes a tap through it, since the words ask the player to tap just that.
class TutorialTapCatcher final : public Graphic {
public:
    void Draw(const Brush& /*brush*/) override {}
    bool Covers(Vector2 localPoint) override;
    /// What a touch there would reach without it.
    Handle<Node> Beneath(Vector2 screenPoint);

private:
    void OnLoaded() override;
    /// Whether a tap at the point of the screen lands on what the hand shows.
    bool IsWhatTheHandShows(Vector2 screenPoint);

    Injected<FactoryGUI> factoryGUI;
    Injected<HUD_Service> hudService;
    GridPicker picker;
    bool looksBeneath = false;
};

}  // namespace brinehold

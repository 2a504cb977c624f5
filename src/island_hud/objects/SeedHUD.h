/*
 * Declares a seed's HUD, whose button and negative container are shown or hidden by one shared
 * state check.
 */
#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class CommandSystem;
class TutorialService;

/// The button that plants a seed where it lies.
class SeedHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    // Placement is read again on each update, so a seed that is lifted loses its button without an
    // event.
    void UpdateHUD() override { SetState(); }
    void OnPlant();

private:
    void Awake() override;
    void SetState();

    Child<Button> plantButton{this, "plantButton"};
    Child<Node> negativeContainer{this, "negativeContainer"};
    Injected<TutorialService> tutorialService;
    Injected<CommandSystem> commandSystem;
};

}  // namespace brinehold

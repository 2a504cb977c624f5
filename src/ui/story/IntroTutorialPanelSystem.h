#pragma once

#include "platform/core/Handle.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GUIButtonView;
class GUIService;
class IntroTutorialPanelGUIPanelView;
class TutorialService;

/// Tells the opening story at every start until the player has finished the first lesson.
class IntroTutorialPanelSystem : public IInitializeSystem, public IExecuteSystem, public virtual LifetimeOwner {
public:
    void Initialize() override;
    void Execute() override;

    /// Lets the tutorial begin.
    void CloseIntroTutorial();

private:
    void OnTapToContinue();
    void OpenSettings();

    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
    Handle<IntroTutorialPanelGUIPanelView> story;
    Handle<GUIButtonView> settingsButton;
};

}  // namespace brinehold

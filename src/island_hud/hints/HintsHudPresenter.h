#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CameraService;
class Canvas;
class IGameDataProvider;
class IGameServices;
class Text;
class TextTypingCarouselView;
struct HintsTutorialEvent;

/// Pip the parrot's tips over the island: the hints of the player's pirate level, typed out one after another and round
/// again. The player may wave the current one away; the tutorial switches the whole thing off while it talks.
class HintsHudPresenter : public Script, public IEventListener<> {
public:
    void SetHint();
    void OnCloseClicked();
    void OnHintsTutorialEvent(const HintsTutorialEvent& eventData);
    void Receive(const std::string& eventId) override;

    /// The next hint to show.
    int hintsIndex = 0;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// The tips belong to the island view, so they show only while its camera films.
    bool IsIslandCameraFilming();

    Child<Canvas> canvas{this, "canvas"};
    Child<TextTypingCarouselView> carouselView{this, "carouselView"};
    Child<Text> label{this, "label"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Node> content{this, "content"};

    Injected<IGameDataProvider> dataProvider;
    Injected<IGameServices> services;
    Injected<CameraService> cameraService;
    /// Until the game has started there is no pirate level to take hints from.
    bool started = false;
    bool enabledByTutorial = true;
};

}  // namespace brinehold

#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Rect.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CameraService;
class Canvas;
class DataProviderSystem;
class FactoryGUI;
class GUIService;
class HUD_Service;
class IGameDataProvider;
class RuntimeChaptersProgressionDataService;
class SceneSystem;
class IGameServices;
class Text;
class TextTypingCarouselView;
class TutorialService;
struct HintsTutorialEvent;

/// Pip the parrot's tips over the island: the hints of the player's pirate level, typed out one after another and round
/// again. The player may wave the current one away; the tutorial switches the whole thing off while it talks. Pip also
/// keeps quiet while a screen, an overlay or Marlow's words are over the island, and gives way while his bubble would
/// cover the card of a tapped object or what the lesson is about: a tutorial finger, or an object that an open task
/// names.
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
    /// A panel or an overlay is open, or the tutorial speaks.
    bool IsUnderAScreen();
    /// Where the lesson points on the screen: the tutorial's fingers, and the objects that open tasks name.
    std::vector<Rect> LessonSpots();
    bool CoversTheLesson();
    bool CoversACard();

    Child<Canvas> canvas{this, "canvas"};
    Child<TextTypingCarouselView> carouselView{this, "carouselView"};
    Child<Text> label{this, "label"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Node> content{this, "content"};

    Injected<IGameDataProvider> dataProvider;
    Injected<IGameServices> services;
    Injected<CameraService> cameraService;
    Injected<GUIService> guiService;
    Injected<HUD_Service> hudService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> tables;
    Injected<FactoryGUI> factoryGUI;
    Injected<SceneSystem> sceneSystem;
    Injected<RuntimeChaptersProgressionDataService> chapters;
    /// Until the game has started there is no pirate level to take hints from.
    bool started = false;
    bool enabledByTutorial = true;
    /// Where the bubble was when it last showed; it hides without moving, so the place holds while it gives way.
    Rect bubbleRect;
    /// Seconds until the lesson's spots are looked at again: finding objects by id walks the level.
    float lessonCheckIn = 0;
    bool givesWay = false;
};

}  // namespace brinehold

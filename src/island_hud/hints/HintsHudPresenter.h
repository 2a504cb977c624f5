#pragma once

#include <map>
#include <set>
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

/// Pip the parrot's tips over the island: the hints of the player's pirate level, typed out one after another. Each is
/// given once: a tip that the player has read whole, or waved away, is not given again, and once the level's tips are
/// told Pip falls silent until the next level brings new ones. A tip about a kind of object is given only where one
/// stands. The tutorial switches the whole thing off while it talks. Pip also keeps quiet while a screen, an overlay or
/// Marlow's words are over the island, and gives way while his bubble would cover the card of a tapped object or what
/// the lesson is about: a tutorial finger, or an object that an open task names. A tip is typed and rests only while
/// it can be seen: one that goes from sight before its time is up starts again from its first letter when it is back,
/// so that it always stands whole for its time.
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
    /// Pip speaks only while he can be seen, so that no tip is told under a screen or during the tutorial.
    bool MaySpeak();
    /// A tip whose id is an object's id or type is about such objects, and applies only where one stands on the level.
    bool Applies(const std::string& hintId);
    /// The tip's turn is over: read whole or waved away, it is told; otherwise it comes again.
    void OnHintEnded(const std::string& hintId);
    /// Types the tip in the bubble from its first letter.
    void Type();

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
    /// From a reload until the game has started again, the tables that hints come from are being read anew.
    bool reloading = false;
    bool enabledByTutorial = true;
    /// Where the bubble was when it last showed; it hides without moving, so the place holds while it gives way.
    Rect bubbleRect;
    /// Seconds until the lesson's spots are looked at again: finding objects by id walks the level.
    float lessonCheckIn = 0;
    bool givesWay = false;
    /// The tips told since the game started.
    std::set<std::string> told;
    /// The tip in the bubble, and whether the player has had it whole in view or waved it away.
    std::string current;
    std::string currentText;
    bool read = false;
    /// The tip went from sight before its time was up, and is typed anew once it is back.
    bool cutShort = false;
    /// No tip is under way: one is looked for while Pip may speak, a few times a second.
    bool waiting = false;
    float lookIn = 0;
    /// Whether each hint id names objects, by the tables.
    std::map<std::string, bool> aboutObjects;
};

}  // namespace brinehold

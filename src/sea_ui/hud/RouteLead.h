#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/core/Rect.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Camera;
class CameraService;
class DataProviderSystem;
class GameEntity;
class GUIService;
class IslandLineConnectorSystem;
class RuntimeProgressionDataService;
class SceneSystem;
class Text;

/// The sign that carries on the dotted route where the screen's bars cover it. Near a stop, the route out of it to the
/// next one may run under the purse or another bar before it leaves the screen, and the way on is lost right where the
/// player looks for it: the sign stands on the route just short of the bar, an arrow along it, with the next stop's
/// name once the chart gives it. It takes no touches, and goes once the next stop is in view or the route runs clear.
class RouteLead : public Script {
public:
    /// How far the sign keeps from the bars and inside the screen's edge, in pixels.
    static constexpr float Margin = 16;
    /// Within this distance of a stop, in the world's units, the ship is at that stop and the route out of it is led.
    static constexpr float NearStop = 10;

    /// Where the middle of a sign of `size` goes for a route drawn on the screen along `route`, from the stop outward:
    /// the furthest point of it, short of where it first comes under `taken`, at which the sign lies clear of them and
    /// inside the `screen`, and covers none of `kept` (the stop that the ship is at); with no such point, the first one
    /// past the bars where it does. None where the route runs under none of the bars until it leaves the screen or
    /// ends, or where it finds no such point before it leaves the screen.
    static std::optional<Vector2> PlaceFor(std::span<const Vector2> route, Vector2 size, Rect screen,
                                           std::span<const Rect> taken, std::span<const Rect> kept = {});

private:
    void LateUpdate() override;
    /// Leads the route from the stop `at` to `next`, where it needs it; whether it did.
    bool Lead(const GameEntity& at, const GameEntity& next, const Camera& camera, Rect screen,
              std::span<const Rect> taken);
    /// Whether the chart gives the stop's name: an island's, once it has been visited.
    bool IsNamed(const GameEntity& stop);
    void Show(bool shown);

    Child<Node> container{this, "Container"};
    Child<Node> arrow{this, "arrow"};
    Child<Text> nameText{this, "nameText"};

    Injected<CameraService> cameraService;
    Injected<GUIService> guiService;
    Injected<SceneSystem> sceneSystem;
    Injected<IslandLineConnectorSystem> lines;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeProgressionDataService> progressionService;

    std::string shownTerm;
};

}  // namespace brinehold

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/world/Camera.h"
#include "platform/render/world/Projection.h"
#include "platform/widgets/Widgets.h"
#include "support/platform/driver/Target.h"

namespace brinehold {

/// Where a target is on the screen.
struct Sighting {
    /// Empty for a bare point.
    Handle<Node> node;
    Rect rect;
    /// Where a finger aims.
    Vector2 point;
    /// A bare pixel means whatever is there, so nothing can be in its way.
    bool isPixel = false;
};

/// What a player can see of the current application at this moment. A node counts as shown when it, or something
/// inside it, is a visible widget or a renderer in view.
class ScreenReader {
public:
    ScreenReader();

    /// None when the target is hidden or off screen. Of several that fit, the first that a finger can reach.
    std::optional<Sighting> Find(const Target& target) const;
    /// The path of the widget that would take a touch meant for it.
    std::optional<std::string> Obstacle(const Sighting& sighting) const;

    std::string TextWithin(const Sighting& sighting) const;
    std::vector<std::string> Overflows() const;
    std::string Tree() const;

private:
    /// A camera and where it shows things on the screen.
    struct View {
        Handle<Camera> camera;
        Projection projection;
    };

    std::optional<Rect> Survey(Node& node);
    std::optional<Rect> RendererRect(const Node& node) const;
    std::vector<Node*> Matches(const Target& target) const;
    std::vector<Node*> Follow(const std::string& path) const;
    Sighting Sight(Node& node) const;
    const VisibleWidget* WidgetOf(const Node* node) const;
    void Describe(const Node& node, int depth, std::string& tree) const;

    std::vector<VisibleWidget> widgets;
    /// Each widget's place in `widgets`, which is its place from back to front.
    std::map<const Node*, std::size_t> widgetOrder;
    /// In the order of the scene.
    std::vector<Node*> shown;
    std::map<const Node*, Rect> rects;
    std::vector<View> views;
    /// The main camera's, in which the things of the world are placed on the screen.
    std::optional<Projection> mainView;
};

}  // namespace brinehold

/*
 * Takes a picture of the current scene when constructed and answers questions from it. The
 * constructor collects the visible widgets and the cameras' projections, then `Survey` walks the
 * scene and gives a rectangle to each node that shows something. `Find` turns a target into
 * matching nodes and these into a `Sighting`, which `Obstacle` and `TextWithin` take. The picture
 * holds plain node pointers, while hit tests, positions and children are read afresh, so a reader
 * must not be used once the scene has changed.
 */
#include "support/platform/driver/ScreenReader.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/Numbers.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/render/world/WorldDrawing.h"
#include "platform/scene/Scene.h"

namespace brinehold {

namespace {

std::optional<Sighting> SightPoint(Vector2 point, bool isPixel) {
    if (!Screen::SafeArea().Contains(point)) {
        return std::nullopt;
    }
    // A bare point has no node and a rectangle of no size.
    return Sighting{{}, Rect::FromCenter(point, {}), point, isPixel};
}

/// Takes the "[2]" off a step of a path.
std::optional<int> TakeIndex(std::string& step) {
    const std::size_t bracket = step.rfind('[');
    if (bracket == std::string::npos || !step.ends_with(']')) {
        return std::nullopt;
    }
    // For "card[2]" the bracket is at 4 and the size is 7, so one character from 5 on is read:
    // "2", which leaves "card". If no number stands there, the step keeps its brackets and is
    // looked up as a name.
    const std::optional<int> index = Numbers::TryParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    if (index) {
        step.erase(bracket);
    }
    return index;
}

std::string DetailsOf(const VisibleWidget& widget) {
    std::string details = widget.text.empty() ? "" : fmt::format(" \"{}\"", widget.text);
    details += widget.sprite.empty() ? "" : fmt::format(" <{}>", widget.sprite);
    details += widget.takesTouches ? " touch" : "";
    details += widget.disabled ? " disabled" : "";
    details += widget.overflows ? " OVERFLOWS" : "";
    // A text of several lines must not break the rule of one node to a line in `Tree`.
    std::ranges::replace(details, '\n', ' ');
    return details;
}

}  // namespace

ScreenReader::ScreenReader() : widgets(Widgets::Visible()) {
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        widgetOrder[widgets.at(index).node.Get()] = index;
    }
    // The cameras stand still while the screen is read, so each one's projection is worked out once for all the
    // renderers rather than once for each.
    for (const Handle<Camera>& camera : Camera::All()) {
        views.push_back({camera, camera->GetProjection()});
    }
    if (const Handle<Camera> main = Camera::Main()) {
        mainView = main->GetProjection();
    }
    Survey(Scene::Current().Top());
    // `Survey` lists a node before it knows whether anything in it shows, which keeps parents
    // ahead of children. Those that got no rectangle are dropped here, so `rects.at` holds for all
    // that remain in `shown`.
    std::erase_if(shown, [this](const Node* node) { return !rects.contains(node); });
}

std::optional<Sighting> ScreenReader::Find(const Target& target) const {
    if (const auto* pixel = std::get_if<Vector2>(&target.value)) {
        return SightPoint(*pixel, true);
    }
    if (const auto* point = std::get_if<Vector3>(&target.value)) {
        const Handle<Camera> camera = Camera::Main();
        return camera ? SightPoint(camera->WorldToScreenPoint(*point).XY(), false) : std::nullopt;
    }
    const std::vector<Node*> matches = Matches(target);
    if (matches.empty()) {
        return std::nullopt;
    }
    // If every match is covered, the first is still returned, so that the caller can ask
    // `Obstacle` what is in the way.
    const auto reachable = std::ranges::find_if(matches, [this](Node* node) { return !Obstacle(Sight(*node)); });
    return Sight(reachable == matches.end() ? *matches.front() : **reachable);
}

std::optional<std::string> ScreenReader::Obstacle(const Sighting& sighting) const {
    const Handle<Node> hit = sighting.isPixel ? nullptr : Widgets::HitTest(sighting.point);
    const Node* node = sighting.node.Get();
    // A hit on the target or on something inside it counts as reaching it. A bare world point has
    // no node, so any widget hit there is an obstacle.
    if (!hit || (node && hit->IsChildOf(*node))) {
        return std::nullopt;
    }
    // A lower place is further back. A label at 5 over a button at 3 is no obstacle to itself, but
    // a panel hit at 7 is. Both must be widgets, or `at` would throw.
    if (WidgetOf(node) && WidgetOf(hit.Get()) && widgetOrder.at(hit.Get()) < widgetOrder.at(node)) {
        // A label lets the touch through to the button behind it.
        return std::nullopt;
    }
    return hit->Path();
}

std::string ScreenReader::TextWithin(const Sighting& sighting) const {
    std::vector<std::string> texts;
    for (const VisibleWidget& widget : widgets) {
        // The texts come in the order of `widgets`, from back to front. A bare point has no node
        // and yields an empty string.
        if (!widget.text.empty() && sighting.node && widget.node->IsChildOf(*sighting.node)) {
            texts.push_back(widget.text);
        }
    }
    return fmt::format("{}", fmt::join(texts, " "));
}

std::vector<std::string> ScreenReader::Overflows() const {
    std::vector<std::string> overflows;
    for (const VisibleWidget& widget : widgets) {
        if (widget.overflows) {
            overflows.push_back(fmt::format("{} \"{}\"", widget.node->Path(), widget.text));
        }
    }
    return overflows;
}

std::string ScreenReader::Tree() const {
    std::string tree;
    Describe(Scene::Current().Top(), 0, tree);
    return tree;
}

/// As a renderer's own `IsVisible`, with the projections worked out beforehand.
std::optional<Rect> ScreenReader::RendererRect(const Node& node) const {
    const Renderer* renderer = node.FindScript<Renderer>();
    // Being seen by any one camera is enough to count as shown, but the rectangle is always
    // measured by the main camera, so without one no renderer is shown.
    if (!renderer || !renderer->IsActiveAndEnabled() || !mainView ||
        std::ranges::none_of(views, [renderer](const View& view) {
            return WorldDrawing::Sees(*view.camera, view.projection, *renderer);
        })) {
        return std::nullopt;
    }
    // Cut to the safe area, so that the centre, where a finger may aim, lies in the part that can
    // be seen.
    return renderer->ScreenBounds(*mainView).Intersection(Screen::SafeArea());
}

/// Notes the rectangle of the node and of all below it. One that draws nothing itself encloses its children.
std::optional<Rect> ScreenReader::Survey(Node& node) {
    shown.push_back(&node);
    const VisibleWidget* widget = WidgetOf(&node);
    std::optional<Rect> rect = widget ? widget->rect : RendererRect(node);
    // Remembered before the loop, because `rect` may be filled by the first child and would then
    // look like the node's own.
    const bool hasOwnRect = rect.has_value();
    for (int index = 0; index < node.ChildCount(); ++index) {
        Node& child = node.ChildAt(index);
        // Children are surveyed even when the node has its own rectangle, since the call also
        // records theirs. An inactive child is skipped with all below it.
        const std::optional<Rect> childRect = child.ActiveSelf() ? Survey(child) : std::nullopt;
        if (childRect && !hasOwnRect) {
            // The first child's rectangle is the starting value, as an empty one would pull the
            // union towards the origin. Children spanning 10 to 20 and 40 to 50 give 10 to 50.
            rect = rect.value_or(*childRect).Union(*childRect);
        }
    }
    if (rect) {
        rects[&node] = *rect;
    }
    return rect;
}

std::vector<Node*> ScreenReader::Matches(const Target& target) const {
    if (const auto* path = std::get_if<Target::Path>(&target.value)) {
        return Follow(path->names);
    }
    const auto* wantedText = std::get_if<Target::ShownText>(&target.value);
    // Pixels and world points are dealt with in `Find`, so only a text or a node handle is left
    // here. A text must match in full, not in part.
    std::vector<Node*> matches = shown;
    std::erase_if(matches, [&](const Node* node) {
        return wantedText ? !WidgetOf(node) || WidgetOf(node)->text != wantedText->text
                          : node != std::get<Handle<Node>>(target.value).Get();
    });
    return matches;
}

std::vector<Node*> ScreenReader::Follow(const std::string& path) const {
    std::vector<Node*> scopes{&Scene::Current().Top()};
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '/');) {
        const std::optional<int> index = TakeIndex(step);
        // Each step searches all shown nodes again, at any depth below the last matches, so a path
        // may leave out levels. In "shop/card[2]" the index counts from 0 through the cards of
        // every shop together, in scene order, and picks the third.
        std::vector<Node*> found = shown;
        std::erase_if(found, [&](const Node* node) {
            const auto encloses = [node](const Node* scope) { return node != scope && node->IsChildOf(*scope); };
            return node->name != step || std::ranges::none_of(scopes, encloses);
        });
        if (index && (*index < 0 || *index >= std::ssize(found))) {
            return {};
        }
        scopes = index ? std::vector{found.at(*index)} : found;
    }
    return scopes;
}

/// A thing of the world is touched where it stands, because that is the cell that the game will find.
Sighting ScreenReader::Sight(Node& node) const {
    const Rect rect = rects.at(&node);
    if (const Handle<Camera> camera = Camera::Main(); camera && !WidgetOf(&node)) {
        const Vector2 foot = camera->WorldToScreenPoint(node.Position()).XY();
        // The foot may be outside the visible part, as when the thing is cut off by the screen's
        // edge. Then the centre of what is left is used.
        if (rect.Contains(foot)) {
            return {&node, rect, foot};
        }
    }
    return {&node, rect, rect.Center()};
}

const VisibleWidget* ScreenReader::WidgetOf(const Node* node) const {
    const auto found = widgetOrder.find(node);
    // The pointer stays valid because `widgets` does not change after construction. A null node is
    // simply not found.
    return found == widgetOrder.end() ? nullptr : &widgets.at(found->second);
}

/// Nameless nodes are left out unless they show a text or take touches.
void ScreenReader::Describe(const Node& node, int depth, std::string& tree) const {
    // Nothing is lost by stopping here, since `Survey` gives a rectangle to every node that has a
    // shown one below it.
    if (!rects.contains(&node)) {
        return;
    }
    const VisibleWidget* widget = WidgetOf(&node);
    if (!node.name.empty() || (widget && (!widget->text.empty() || widget->takesTouches))) {
        const SpriteRenderer* renderer = node.FindScript<SpriteRenderer>();
        const std::string sprite = renderer && renderer->sprite ? fmt::format(" <{}>", renderer->sprite->name) : "";
        const Rect rect = rects.at(&node);
        // The depth grows only when a line is written, so the children of a node left out take its
        // place at the same indent. Depth 2 indents by 4 spaces.
        tree += fmt::format("{:{}}{}{} at {:.0f},{:.0f} {:.0f}x{:.0f}\n", "", 2 * depth++,
                            node.name.empty() ? "-" : node.name, widget ? DetailsOf(*widget) : sprite, rect.Center().x,
                            rect.Center().y, rect.width, rect.height);
    }
    for (int index = 0; index < node.ChildCount(); ++index) {
        Describe(node.ChildAt(index), depth, tree);
    }
}

}  // namespace brinehold

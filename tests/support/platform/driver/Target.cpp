/*
 * Makes targets that stand for a shown text, and words each kind of target for messages.
 */
#include "support/platform/driver/Target.h"

#include <fmt/format.h>

#include "platform/scene/Node.h"

namespace brinehold {

Target Target::Text(std::string text) {
    // The path given here is only a placeholder: the value is replaced at once, so the text is
    // never taken for a path.
    Target target("");
    target.value = ShownText{std::move(text)};
    return target;
}

std::string Target::Describe() const {
    if (const auto* path = std::get_if<Path>(&value)) {
        return path->names;
    }
    if (const auto* shown = std::get_if<ShownText>(&value)) {
        return fmt::format("the text \"{}\"", shown->text);
    }
    if (const auto* pixel = std::get_if<Vector2>(&value)) {
        return fmt::format("the pixel {},{}", pixel->x, pixel->y);
    }
    if (const auto* point = std::get_if<Vector3>(&value)) {
        return fmt::format("the point {},{},{}", point->x, point->y, point->z);
    }
    // The last kind left; its node may have been destroyed since the target was made.
    const Handle<Node>& node = std::get<Handle<Node>>(value);
    return node ? node->Path() : "a destroyed node";
}

}  // namespace brinehold

/*
 * Finds a node and one of its properties from template attributes, then reads and writes that
 * property through its accessors. `Remember` and `Restore` bracket a change. Each access first
 * checks that the property's owner is alive, so an animation may outlast what it animates.
 */
#include "platform/scene/animation/AnimationTarget.h"

#include <utility>

#include "platform/scene/Script.h"

namespace brinehold {

void AnimationTarget::Read(const TemplateReader& reader) {
    node = &reader.GetNode();
    if (reader.Has("target")) {
        const std::vector<NodePart> found = FindNodeParts(reader, "target", &NodePart::Find<Node>, TypeId::Of<Node>());
        if (found.empty()) {
            reader.FailValue("target");
        }
        node = static_cast<Node*>(found.front().address);
    }
    name = reader.Require<std::string>("property");
    std::optional<AnimatedProperty> found = AnimatedProperty::Find(*node, name);
    if (!found) {
        reader.FailValue("property");
    }
    property = std::move(*found);
}

void AnimationTarget::Remember() {
    // A second call before `Restore` must not replace the resting value with an animated one.
    if (!remembered && property.owner.IsAlive()) {
        remembered = property.get();
    }
}

void AnimationTarget::Restore() {
    // The stored value is taken out before it is written, so a second `Restore` does nothing and
    // the next `Remember` reads afresh.
    if (const auto value = std::exchange(remembered, std::nullopt)) {
        Set(*value);
    }
}

void AnimationTarget::Set(AnimatedValue value) const {
    if (property.owner.IsAlive()) {
        property.set(value);
    }
}

}  // namespace brinehold

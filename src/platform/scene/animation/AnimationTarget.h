#pragma once

#include <string>

#include "platform/scene/animation/AnimatedProperty.h"
#include "platform/scene/templates/Fields.h"

namespace brinehold {

/// What an element's `property` and `target` attributes point at; the target defaults to the element's own node.
/// It can put back the value that it found there.
class AnimationTarget {
public:
    void Read(const TemplateReader& reader);

    /// Remembers the present value, unless one is remembered already.
    void Remember();
    void Restore();
    /// Zero unless a value is remembered.
    AnimatedValue Remembered() const { return remembered.value_or(AnimatedValue()); }
    void Set(AnimatedValue value) const;

    Handle<Node> node;
    std::string name;
    AnimatedProperty property;

private:
    std::optional<AnimatedValue> remembered;
};

}  // namespace brinehold

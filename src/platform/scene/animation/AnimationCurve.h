#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/animation/AnimatedProperty.h"
#include "platform/scene/animation/Ease.h"

namespace brinehold {

/// A number, vector or colour over time, given by keys; with colours it is a gradient. Outside its keys it holds the
/// nearest one. In a template it reads "0: 1; 0.2: 1.3 outQuad; 0.5: 1", where an ease shapes the way to its key.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        AnimatedValue value;
        Ease ease = Ease::Linear;
    };

    /// `base` supplies the channels that a key leaves out.
    static std::optional<AnimationCurve> TryParse(std::string_view text, Ease ease, AnimatedValue base = {});

    void AddKey(float time, AnimatedValue value, Ease ease = Ease::Linear);
    const std::vector<Key>& Keys() const { return keys; }
    /// The time of the last key, or 0.
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    /// Zero when there are no keys.
    AnimatedValue Sample(float time) const;
    float Evaluate(float time) const { return static_cast<float>(Sample(time)); }
    Color EvaluateColor(float time) const { return static_cast<Color>(Sample(time)); }

private:
    std::vector<Key> keys;
};

bool ParseAttribute(std::string_view text, AnimationCurve& curve);
/// A colour, "true", "false", one number for every channel, or several for the first channels.
bool ParseAttribute(std::string_view text, AnimatedValue& value);

}  // namespace brinehold

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class Node;

/// A number, vector or colour as up to four channels, so that one tween or track serves them all.
struct AnimatedValue {
    AnimatedValue() = default;
    AnimatedValue(float value) : channels{value, value, value, value} {}
    AnimatedValue(Vector2 value) : channels{value.x, value.y} {}
    AnimatedValue(Vector3 value) : channels{value.x, value.y, value.z} {}
    AnimatedValue(Color value) : channels{value.r, value.g, value.b, value.a} {}

    explicit operator float() const { return channels[0]; }
    explicit operator bool() const { return channels[0] >= 0.5f; }
    explicit operator Vector2() const { return {channels[0], channels[1]}; }
    explicit operator Vector3() const { return {channels[0], channels[1], channels[2]}; }
    explicit operator Color() const { return {channels[0], channels[1], channels[2], channels[3]}; }

    AnimatedValue operator+(AnimatedValue other) const;
    AnimatedValue operator*(float factor) const;
    /// Not clamped, and exact at both ends.
    static AnimatedValue Lerp(AnimatedValue from, AnimatedValue to, float t);

    std::array<float, 4> channels{};
};

/// Something of a node or script that can be animated. It must not be used once `owner` has ended.
struct AnimatedProperty {
    Owner owner;
    std::function<AnimatedValue()> get;
    std::function<void(AnimatedValue)> set;

    /// Asks the node's scripts, the last one first, and then the node itself, which has "position", "x", "y", "z",
    /// "worldPosition", "worldX", "worldY", "worldZ", "rotation", "worldRotation", "angle" (about z), "scale",
    /// "scaleX", "scaleY" and "active".
    static std::optional<AnimatedProperty> Find(Node& node, std::string_view name);
};

/// What a script fills in `DescribeProperties`. A value is a float, bool, `Vector2`, `Vector3` or `Color`.
class AnimatedProperties {
public:
    explicit AnimatedProperties(std::string_view wanted) : wanted(wanted) {}

    /// `properties.Add("alpha", [this] { return Alpha(); }, [this](float value) { SetAlpha(value); });`
    template <class Get, class Set>
    void Add(std::string_view name, Get get, Set set) {
        if (name == wanted) {
            found = AnimatedProperty{{},
                                     [get] { return AnimatedValue(get()); },
                                     [set](AnimatedValue value) { set(static_cast<decltype(get())>(value)); }};
        }
    }

    /// For a plain field.
    template <class T>
    void Add(std::string_view name, T& field) {
        Add(
            name, [&field] { return field; }, [&field](T value) { field = value; });
    }

private:
    friend struct AnimatedProperty;

    std::string_view wanted;
    std::optional<AnimatedProperty> found;
};

}  // namespace brinehold

/*
 * Looks up an animatable property by name and does the arithmetic that blends its values. Find
 * passes an AnimatedProperties holding the wanted name to the scripts and, if none offers it, to
 * DescribeNode. Add compares names and keeps just a match, so accessors are stored for the wanted
 * property alone. A script can thereby replace a built-in name such as "x" with its own.
 */
#include "platform/scene/animation/AnimatedProperty.h"

#include <algorithm>
#include <memory>

#include "platform/core/Maths.h"
#include "platform/scene/Script.h"

namespace brinehold {

namespace {

using VectorGetter = Vector3 (Node::*)() const;
using VectorSetter = void (Node::*)(Vector3);

void AddVector(AnimatedProperties& properties, std::string_view name, Node* node, VectorGetter get, VectorSetter set) {
    // The lambdas copy the bare node pointer and do not keep the node alive, which is why the
    // owner must be checked before use.
    properties.Add(
        name, [=] { return (node->*get)(); }, [=](Vector3 value) { (node->*set)(value); });
}

void AddAxis(AnimatedProperties& properties, std::string_view name, Node* node, VectorGetter get, VectorSetter set,
             float Vector3::*axis) {
    const auto setAxis = [=](float value) {
        // The vector is read again at each write, so tracks on different axes can run side by
        // side. Setting x to 5 on (1, 2, 3) gives (5, 2, 3).
        Vector3 whole = (node->*get)();
        whole.*axis = value;
        (node->*set)(whole);
    };
    properties.Add(
        name, [=] { return (node->*get)().*axis; }, setAxis);
}

/// Angles read as -180..180, so that a wobble about zero does not go the long way round.
Vector3 Signed(Vector3 angles) {
    // An angle of 350 reads as -10, so blending from there to 10 covers 20 degrees and not 340.
    return {Maths::DeltaAngle(0, angles.x), Maths::DeltaAngle(0, angles.y), Maths::DeltaAngle(0, angles.z)};
}

void DescribeNode(AnimatedProperties& properties, Node* node) {
    AddVector(properties, "position", node, &Node::LocalPosition, &Node::SetLocalPosition);
    AddAxis(properties, "x", node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::x);
    AddAxis(properties, "y", node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::y);
    AddAxis(properties, "z", node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::z);
    AddVector(properties, "worldPosition", node, &Node::Position, &Node::SetPosition);
    AddAxis(properties, "worldX", node, &Node::Position, &Node::SetPosition, &Vector3::x);
    AddAxis(properties, "worldY", node, &Node::Position, &Node::SetPosition, &Vector3::y);
    AddAxis(properties, "worldZ", node, &Node::Position, &Node::SetPosition, &Vector3::z);
    AddVector(properties, "scale", node, &Node::LocalScale, &Node::SetLocalScale);
    AddAxis(properties, "scaleX", node, &Node::LocalScale, &Node::SetLocalScale, &Vector3::x);
    AddAxis(properties, "scaleY", node, &Node::LocalScale, &Node::SetLocalScale, &Vector3::y);
    properties.Add(
        "rotation", [=] { return Signed(node->LocalEulerAngles()); },
        [=](Vector3 angles) { node->SetLocalEulerAngles(angles); });
    properties.Add(
        "worldRotation", [=] { return Signed(node->EulerAngles()); },
        [=](Vector3 angles) { node->SetEulerAngles(angles); });
    properties.Add(
        "angle", [=] { return Signed(node->LocalEulerAngles()).z; },
        [=](float angle) { node->SetLocalEulerAngles(node->LocalEulerAngles().WithZ(angle)); });
    // As a number the flag is 1 or 0, and a written value counts as true from 0.5, so an even
    // blend from 0 to 1 switches the node on halfway.
    properties.Add(
        "active", [=] { return node->ActiveSelf(); }, [=](bool active) { node->SetActive(active); });
}

}  // namespace

AnimatedValue AnimatedValue::operator+(AnimatedValue other) const {
    // The parameter is already a copy, so it doubles as the output.
    std::transform(channels.begin(), channels.end(), other.channels.begin(), other.channels.begin(), std::plus());
    return other;
}

AnimatedValue AnimatedValue::operator*(float factor) const {
    AnimatedValue product = *this;
    for (float& channel : product.channels) {
        channel *= factor;
    }
    return product;
}

AnimatedValue AnimatedValue::Lerp(AnimatedValue from, AnimatedValue to, float t) {
    // At 1 the target is returned as it is, since the sum could miss it by a rounding error. Other
    // values extrapolate freely: from 10 to 20 at 1.5 gives 25.
    return t == 1 ? to : from + (to + from * -1) * t;
}

std::optional<AnimatedProperty> AnimatedProperty::Find(Node& node, std::string_view name) {
    AnimatedProperties properties(name);
    std::vector<Script*> scripts = node.Scripts();
    // Reversed so that of several scripts offering the same name, the one added last wins.
    std::reverse(scripts.begin(), scripts.end());
    for (Script* script : scripts) {
        script->DescribeProperties(properties);
        if (properties.found) {
            // Add leaves the owner empty, so it is filled in here. Naming the script rather than
            // the node ends the property with the script, even if the node lives on.
            properties.found->owner = script;
            return properties.found;
        }
    }
    DescribeNode(properties, &node);
    if (properties.found) {
        properties.found->owner = &node;
    }
    return properties.found;
}

}  // namespace brinehold

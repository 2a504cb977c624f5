#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/Handle.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class Node;

/// Something on the screen, as a test points at it:
///
///     "okButton"                  a node by name
///     "shop/card[2]/buyButton"    the same inside others, at any depth; [2] is the third that is shown
///     Target::Text("Open")        the widget that shows exactly this text
///     Vector3{4, 0, -2}           a point of the world, through the main camera
///     Vector2{960, 540}           a pixel of the screen, with y up
///     a Handle<Node>
class Target {
public:
    struct Path {
        std::string names;
    };

    struct ShownText {
        std::string text;
    };

    Target(const char* path) : value(Path{path}) {}
    Target(std::string path) : value(Path{std::move(path)}) {}
    Target(Vector2 pixel) : value(pixel) {}
    Target(Vector3 point) : value(point) {}
    Target(Handle<Node> node) : value(std::move(node)) {}
    static Target Text(std::string text);

    std::string Describe() const;

    std::variant<Path, ShownText, Vector2, Vector3, Handle<Node>> value;
};

}  // namespace brinehold

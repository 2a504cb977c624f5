#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

class SpriteRenderer;

/// The look of a cell, which depends on where it lies: neighbours take turns between two shades, and only land on the
/// coast draws its share of the shore. Most of an island lies inland, so a cell builds its shore only while it lies on
/// the coast, from the prototype "shore".
class GroundTile : public Script {
public:
    void Dress(bool isOdd, bool isInland);
    /// A deck is not.
    bool IsLand() const { return static_cast<bool>(shoreLook); }

private:
    Child<SpriteRenderer> ground{this, "ground"};
    Prototype shoreLook{this, "shore", Prototype::Optional};
    Handle<Node> shore;
    Setting<std::string> even{this, "even"};
    Setting<std::string> odd{this, "odd"};
};

}  // namespace brinehold

#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Script.h"

namespace brinehold {

/// The script on the root of every entity's view. It names the view's states and pivots.
// TODO(entities): the HUD pivot, the render root, the states with their audio, and the quality effects.
class ViewSceneComponent : public Script {
public:
    struct TransformMap : FieldOwner {
        Setting<std::string> id{this, "id"};
        Child<Node> pivot{this, "pivot"};
        Setting<std::string> audioId{this, "audioId"};
    };

    /// The pivot of the first entry with this id, or none.
    Handle<Node> GetTransform(std::string_view id) const;

    Entries<TransformMap> trMap{this, "trMap"};
};

}  // namespace brinehold

#include "entities/views/ViewSceneComponent.h"

namespace brinehold {

REGISTER_SCRIPT(ViewSceneComponent);

Handle<Node> ViewSceneComponent::GetTransform(std::string_view id) const {
    for (const auto& entry : trMap) {
        if (*entry->id == id) {
            return entry->pivot;
        }
    }
    return nullptr;
}

}  // namespace brinehold

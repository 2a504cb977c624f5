#pragma once

#include "platform/ecs/Systems.h"
#include "platform/scene/Node.h"

namespace brinehold {

/// Makes the effects that play over the interface.
// TODO(entities): everything.
class FactoryGUI : public virtual ISystem {
public:
    template <class T>
    Handle<T> CreateFloatingUI(const std::string&, const Handle<Node>&) {
        return {};
    }
};

}  // namespace brinehold

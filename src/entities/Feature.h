#pragma once

#include <string_view>

#include "platform/ecs/Systems.h"

namespace brinehold {

/// A group of systems with a name that only documents it.
class Feature : public Systems {
public:
    Feature() = default;
    explicit Feature(std::string_view /*name*/) {}
};

}  // namespace brinehold

#pragma once

#include "platform/scene/Templates.h"

namespace brinehold {

/// Keeps inactive views for reuse, by template.
// TODO(entities): everything.
class FactoryPool {
public:
    static Handle<Node> GetPooled(const std::string& templatePath) { return Templates::Instantiate(templatePath); }
    static void ClearPools() {}
};

}  // namespace brinehold

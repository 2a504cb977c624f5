#pragma once

namespace brinehold {

/// Keeps inactive views for reuse, by template.
// TODO(entities): everything.
class FactoryPool {
public:
    static void ClearPools() {}
};

}  // namespace brinehold

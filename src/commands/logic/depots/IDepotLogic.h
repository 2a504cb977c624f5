#pragma once

#include <vector>

namespace brinehold {

// TODO(commands): everything.
class IDepotDataProvider {
public:
    std::vector<int> GetAllShipmentsDepots() { return {}; }
};

}  // namespace brinehold

#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Offers the premium land for sale.
// TODO(store): everything.
class PremiumLandViewPresenter : public Script {
public:
    void Setup() {}
};

}  // namespace brinehold

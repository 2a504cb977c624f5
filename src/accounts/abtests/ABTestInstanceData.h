#pragma once

#include <optional>
#include <string>

#include "platform/core/Variant.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

/// The A/B test that the player is in, and their variant of it.
// TODO(accounts): the status, the time of registering and the JSON form.
struct ABTestInstanceData {
    std::string testKey;
    std::string variantKey;
    JsonValue variantData;

    std::optional<VariantMap> VariantDataAsDict() const;
};

}  // namespace brinehold

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/OrderedMap.h"

namespace brinehold {

/// The keys and values of an event, in the order in which they are sent. An absent value travels as null.
using AnalyticsParameters = OrderedMap<std::string, std::optional<std::string>>;

/// Gives the current value of a key that every event carries.
using PayloadProvider = std::function<std::optional<std::string>()>;
using PayloadProviders = OrderedMap<std::string, PayloadProvider>;

}  // namespace brinehold

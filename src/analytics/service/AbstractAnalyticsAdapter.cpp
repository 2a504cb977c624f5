/*
 * Supplies the untyped half of the context readers that adapters inherit. The template `Read`
 * fetches a value through `FindInContext`, then asks `MayBeAbsent` or `MayBeOfAnotherType` whether
 * a missing or mistyped value is acceptable under the options; these two also log the refusal.
 */
#include "analytics/service/AbstractAnalyticsAdapter.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/service/AnalyticsServiceConsts.h"
#include "framework/context/Context.h"

namespace brinehold {

using AnalyticsServiceConsts::ContextName;

AbstractAnalyticsAdapter::AbstractAnalyticsAdapter(const std::string& className) : logger(AnalyticsLogger(className)) {}

bool AbstractAnalyticsAdapter::IsOptionEnabled(ConfigOptions options, ConfigOptions optionToCheck) {
    // True if adding the flag changes nothing: 3 (`Required` and `Nullable`) contains 1, but 2
    // does not, as 2 | 1 is 3. `None` counts as enabled in any set.
    return (options | optionToCheck) == options;
}

std::optional<std::string> AbstractAnalyticsAdapter::GetIsoCurrencyCode(const AnalyticsParameters& parameters) {
    return parameters.GetOr(ParameterIsoCurrencyCode, "USD");
}

bool AbstractAnalyticsAdapter::HasContext() {
    return Context::GetInstance().HasContext(ContextName);
}

std::optional<std::any> AbstractAnalyticsAdapter::FindInContext(const std::string& contextKey) {
    const Context& context = Context::GetInstance();
    if (!context.ContainsData(ContextName, contextKey)) {
        // Stands for a missing key only. A key that holds an empty `std::any` is present, and
        // `Read` treats it as a value of another type.
        return std::nullopt;
    }
    return std::make_optional(context.GetData(ContextName, contextKey));
}

bool AbstractAnalyticsAdapter::MayBeAbsent(const std::string& contextKey, ConfigOptions options) const {
    if (!IsOptionEnabled(options, ConfigOptions::Required)) {
        return true;
    }
    logger->Error("The context does not contain mandatory property '{0}'. Analytics Service will not be initialized.",
                  contextKey);
    return false;
}

bool AbstractAnalyticsAdapter::MayBeOfAnotherType(const std::string& contextKey, TypeId wanted,
                                                  ConfigOptions options) const {
    if (IsOptionEnabled(options, ConfigOptions::Nullable)) {
        return true;
    }
    logger->Error("The context does not contain a valid {0}. It should be type of {1}.", contextKey, wanted.Name());
    return false;
}

}  // namespace brinehold

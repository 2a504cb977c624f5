/*
 * Looks up an identifier and gives an empty optional when the service is not registered or its
 * value is not a text; an empty text still counts as a value.
 */
#include "compliance/core/DataAccessLinks.h"

#include "compliance/core/IMSTLPersonalDataAccessService.h"
#include "framework/services/ServiceLocator.h"

namespace brinehold {

std::optional<std::string> DataAccessLinks::Read(const std::string& key) {
    const ServiceLocator& locator = ServiceLocator::Instance();
    if (!locator.HasService<IMSTLPersonalDataAccessService>()) {
        return std::nullopt;
    }
    const Variant data = locator.GetService<IMSTLPersonalDataAccessService>()->GetData(key);
    return data.Is<std::string>() ? std::optional(data.As<std::string>()) : std::nullopt;
}

}  // namespace brinehold

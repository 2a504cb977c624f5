#include "framework/rest/AbstractRestAdapter.h"

#include <utility>

#include "framework/info/ApplicationInfo.h"

namespace brinehold {

AbstractRestAdapter::AbstractRestAdapter(EnvironmentUrlMap environmentUrlMap, std::string sharedS,
                                         bool disableResponseValidationForAdapterFlag)
    : logger(Logger::Factory::Create("Orvanto.Framework.Core.Network.Rest.AbstractRestAdapter")),
      environmentUrlMap(std::move(environmentUrlMap)),
      sharedS(std::move(sharedS)),
      disableResponseValidationForAdapterFlag(disableResponseValidationForAdapterFlag) {}

std::optional<std::string> AbstractRestAdapter::BaseUrl() const {
    const auto found = environmentUrlMap.find(ApplicationInfo::Environment());
    return found == environmentUrlMap.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> AbstractRestAdapter::EndpointUrl(const std::string& path) const {
    const std::optional<std::string> base = BaseUrl();
    return base && !path.empty() ? std::optional(*base + path) : std::nullopt;
}

RestAdapterHelper::Verdict AbstractRestAdapter::Judge(const ResponseData& answer,
                                                      RestAdapterHelper::ResponseParser parse,
                                                      bool skipValidation) const {
    const auto check = [&](const Ref<RestBaseResponse>& response) { return Validate(response, skipValidation); };
    return RestAdapterHelper::Judge(answer, parse, check, answer.ErrorMessage);
}

bool AbstractRestAdapter::Validate(const Ref<RestBaseResponse>& response, bool skipValidation) const {
    if (disableResponseValidationForAdapterFlag || skipValidation) {
        logger->Warn(
            "One of the disable validation flag is SET so skipping response validation... "
            "[disableResponseValidationForAdapterFlag:{0}, skipValidation:{1}]",
            disableResponseValidationForAdapterFlag, skipValidation);
        return true;
    }
    return RestAdapterHelper::ValidateApiResponse(response, sharedS, *logger);
}

}  // namespace brinehold

/*
 * Connects the two instrument web services to the shared REST base class. Each constructor gathers
 * the module name, version, secret and address map from the constants and settings and hands them
 * to AbstractApiAdapter with an HTTP adapter of its own. The request methods then add just an
 * endpoint and pass the callbacks and the validation choice through to Get.
 */
#include "store/instruments/InstrumentsApiAdapters.h"

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/ServiceUrls.h"
#include "framework/scene/RoutineController.h"
#include "store/instruments/InstrumentsServiceConsts.h"

namespace brinehold {

using namespace InstrumentsServiceConsts;

// Read from the settings at each call; the adapter calls it once, in its constructor, so a later
// change of the setting does not reach an adapter that already exists.
std::string InstrumentsServiceConsts::LocationApi::SharedSecret() {
    return Settings::Get("instruments.location.secret");
}

EnvironmentUrlMap InstrumentsServiceConsts::LocationApi::UrlMappings() {
    EnvironmentUrlMap urls = ServiceUrls("instruments.location");
    // Staging takes over the production address, whatever ServiceUrls gave for it.
    urls.at(Environment::Staging) = urls.at(Environment::Production);
    return urls;
}

EnvironmentUrlMap InstrumentsServiceConsts::TimeApi::UrlMappings() {
    // Read once and repeated for the four environments, so a switch of environment leaves the
    // clock's address the same.
    const std::string url = Settings::Get("instruments.time.url");
    return {{Environment::Development, url},
            {Environment::Test, url},
            {Environment::Staging, url},
            {Environment::Production, url}};
}

OrvoInstrumentsServiceLocationApiAdapter::OrvoInstrumentsServiceLocationApiAdapter()
    : AbstractApiAdapter("Orvanto.Framework.Services.OrvoInstrumentsServiceLocationApiAdapter",
                         {ServiceModuleName, SdkVersion, LocationApi::SharedSecret(), LocationApi::UrlMappings()},
                         MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), LocationApi::HttpTimeout)) {
}

void OrvoInstrumentsServiceLocationApiAdapter::GetPublicIp(Action<Ref<GetPublicIpResponse>> success,
                                                           RestConsts::InternalErrorHandler failure,
                                                           bool skipValidation) {
    Get(LocationApi::EndpointGetPublicIp, {}, success, failure, skipValidation);
}

void OrvoInstrumentsServiceLocationApiAdapter::GetPublicIpAndLocation(
    Action<Ref<GetPublicIpAndLocationResponse>> success, RestConsts::InternalErrorHandler failure,
    bool skipValidation) {
    Get(LocationApi::EndpointGetPublicIpAndLocation, {}, success, failure, skipValidation);
}

// Differs from the location adapter in taking a constant secret, so the address is the one setting
// read here.
OrvoInstrumentsServiceTimeApiAdapter::OrvoInstrumentsServiceTimeApiAdapter()
    : AbstractApiAdapter("Orvanto.Framework.Services.OrvoInstrumentsServiceTimeApiAdapter",
                         {ServiceModuleName, SdkVersion, TimeApi::SharedSecret, TimeApi::UrlMappings()},
                         MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), TimeApi::HttpTimeout)) {}

void OrvoInstrumentsServiceTimeApiAdapter::GetServerTimestamp(Action<Ref<GetServerTimestampResponse>> success,
                                                              RestConsts::InternalErrorHandler failure,
                                                              bool skipValidation) {
    Get(TimeApi::EndpointGetServerTimestamp, {}, success, failure, skipValidation);
}

}  // namespace brinehold

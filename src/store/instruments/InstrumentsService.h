#pragma once

#include "framework/services/AbstractService.h"
#include "store/instruments/IInstrumentsService.h"

namespace brinehold {

class IInstrumentsServiceLocationApiAdapter;
class IInstrumentsServiceTimeApiAdapter;
struct RestErrorResponse;

/// Asks two small web services of the maker where the device is and what time it is. The sanctions check and the
/// privacy rules depend on the answers. Nothing is retried, and no signature is checked.
class InstrumentsService : public AbstractService, public IInstrumentsService {
public:
    InstrumentsService() : AbstractService("Orvanto.Framework.Services.InstrumentsService") {}

    void Awake() override;
    void Start() override {}
    void Destroy() override {}

    void GetPublicIp(Action<const std::string&> successCallback, Action<> errorCallback) override;
    void GetPublicIpAndLocation(LocationCallback successCallback, Action<> errorCallback) override;
    void GetServerTimestamp(Action<std::int64_t> successCallback, Action<> errorCallback) override;

private:
    using Failure = Action<Ref<RestErrorResponse>>;

    /// Runs `call` with a handler that leads to `errorCallback`, as an exception from it does too.
    void Attempt(const char* failureLine, const Action<>& errorCallback, const Action<Failure>& call) const;

    Ref<IInstrumentsServiceLocationApiAdapter> locationAdapter;
    Ref<IInstrumentsServiceTimeApiAdapter> timeAdapter;
};

}  // namespace brinehold

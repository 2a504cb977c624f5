/*
 * Declares the answers of the two instrument services and the interfaces through which
 * InstrumentsService asks for them. An answer carries its own fields beside the timestamp of
 * RestBaseResponse, and CreateValidationString turns them, with the shared secret, into the text
 * used to check it. The concrete adapters inherit the request machinery from AbstractApiAdapter
 * and the call signatures from the interfaces.
 */
#pragma once

#include <string>

#include "framework/rest/AbstractApiAdapter.h"
#include "framework/rest/RestBaseResponse.h"

namespace brinehold {

struct GetPublicIpResponse : RestBaseResponse {
    // The timestamp comes from the base class and goes into the text ahead of the address.
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp, ipAddress);
    }

    std::string ipAddress;

    REST_RECORD(GetPublicIpResponse, RestBaseResponse, ipAddress);
};

struct GetPublicIpAndLocationResponse : RestBaseResponse {
    // The text covers all four fields, in the order in which REST_RECORD lists them; a new field
    // has to be added to both to be read and validated.
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp, ipAddress, country, city, location);
    }

    std::string ipAddress;
    std::string country;
    // InstrumentsService does not pass this on to its callers, yet the validation text needs it.
    std::string city;
    std::string location;

    REST_RECORD(GetPublicIpAndLocationResponse, RestBaseResponse, ipAddress, country, city, location);
};

// Has no field of its own: the time asked for is the responseTimestamp of the base class, which
// InstrumentsService hands on.
struct GetServerTimestampResponse : RestBaseResponse {
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp);
    }

    REST_RECORD(GetServerTimestampResponse, RestBaseResponse);
};

class IInstrumentsServiceLocationApiAdapter {
public:
    // Lets an adapter be destroyed through this interface.
    virtual ~IInstrumentsServiceLocationApiAdapter() = default;

    virtual void GetPublicIp(Action<Ref<GetPublicIpResponse>> success, RestConsts::InternalErrorHandler failure,
                             bool skipValidation) = 0;
    virtual void GetPublicIpAndLocation(Action<Ref<GetPublicIpAndLocationResponse>> success,
                                        RestConsts::InternalErrorHandler failure, bool skipValidation) = 0;
};

class IInstrumentsServiceTimeApiAdapter {
public:
    virtual ~IInstrumentsServiceTimeApiAdapter() = default;

    virtual void GetServerTimestamp(Action<Ref<GetServerTimestampResponse>> success,
                                    RestConsts::InternalErrorHandler failure, bool skipValidation) = 0;
};

/// The client of the web service that tells a device where it is.
class OrvoInstrumentsServiceLocationApiAdapter : public AbstractApiAdapter,
                                                 public IInstrumentsServiceLocationApiAdapter {
public:
    OrvoInstrumentsServiceLocationApiAdapter();

    void GetPublicIp(Action<Ref<GetPublicIpResponse>> success, RestConsts::InternalErrorHandler failure,
                     bool skipValidation) override;
    void GetPublicIpAndLocation(Action<Ref<GetPublicIpAndLocationResponse>> success,
                                RestConsts::InternalErrorHandler failure, bool skipValidation) override;
};

/// The client of the web service that tells the time.
class OrvoInstrumentsServiceTimeApiAdapter : public AbstractApiAdapter, public IInstrumentsServiceTimeApiAdapter {
public:
    OrvoInstrumentsServiceTimeApiAdapter();

    void GetServerTimestamp(Action<Ref<GetServerTimestampResponse>> success, RestConsts::InternalErrorHandler failure,
                            bool skipValidation) override;
};

}  // namespace brinehold

/*
 * Separates what the account code needs from the service, four calls with callbacks, from the
 * client that carries them out. OrvoAccountService creates the concrete client once and hands it
 * on as the interface, so the register and log-in helpers depend on the interface alone. Each call
 * takes a filled-in request and reports through one of two callbacks.
 */
#pragma once

#include "accounts/account/OrvoAccountMessages.h"
#include "framework/rest/AbstractApiAdapter.h"

namespace brinehold {

// The helpers only forward-declare this type, so another implementation can take the client's
// place without changing their header.
class IOrvoAccountApiAdapter {
public:
    // The success type varies with the response, while one failure type serves all calls.
    template <class Response>
    using Success = RestConsts::InternalSuccessHandler<Response>;
    using Failure = RestConsts::InternalErrorHandler;

    // Lets an implementation be destroyed through the interface.
    virtual ~IOrvoAccountApiAdapter() = default;

    virtual void Register(const RegisterRequest& request, Success<RegisterResponse> success, Failure failure,
                          bool skipValidation) = 0;
    virtual void Login(const LoginRequest& request, Success<LoginResponse> success, Failure failure,
                       bool skipValidation) = 0;
    virtual void LinkGlobalAccount(const LinkGlobalAccountRequest& request, Success<LinkGlobalAccountResponse> success,
                                   Failure failure, bool skipValidation) = 0;
    virtual void LinkLocalAuthIds(const LinkLocalAuthIdsRequest& request, Success<LinkLocalAuthIdsResponse> success,
                                  Failure failure, bool skipValidation) = 0;
};

/// The client of the maker's account service, which signs its answers with an empty secret.
class OrvoOrvoAccountApiAdapter : public AbstractApiAdapter, public IOrvoAccountApiAdapter {
public:
    OrvoOrvoAccountApiAdapter();

    void Register(const RegisterRequest& request, Success<RegisterResponse> success, Failure failure,
                  bool skipValidation) override;
    void Login(const LoginRequest& request, Success<LoginResponse> success, Failure failure,
               bool skipValidation) override;
    void LinkGlobalAccount(const LinkGlobalAccountRequest& request, Success<LinkGlobalAccountResponse> success,
                           Failure failure, bool skipValidation) override;
    void LinkLocalAuthIds(const LinkLocalAuthIdsRequest& request, Success<LinkLocalAuthIdsResponse> success,
                          Failure failure, bool skipValidation) override;
};

}  // namespace brinehold

/*
 * Declares the moderation calls twice over: as an abstract interface and as the class that carries
 * them out over REST. The service keeps a reference to the interface and names the concrete class
 * just once, where it creates it. Each call takes a typed request, a handler for the matching
 * response type, a handler for errors and a flag about validation. Answers come back through the
 * handlers, since the calls themselves return nothing.
 */
#pragma once

#include "accounts/moderation/QuaylithMessages.h"
#include "framework/rest/AbstractApiAdapter.h"

namespace brinehold {

// Another transport can stand in for the REST one by implementing this interface; QuaylithService
// calls nothing else on its adapter.
class IQuaylithApiAdapter {
public:
    // The response type is part of the handler's type, so a handler for a state cannot be passed
    // by mistake where an acknowledgement is answered.
    template <class Response>
    using Success = RestConsts::InternalSuccessHandler<Response>;
    using Failure = RestConsts::InternalErrorHandler;

    // Virtual, so that deleting an adapter through the interface also runs the destructor of the
    // concrete class.
    virtual ~IQuaylithApiAdapter() = default;

    virtual void SubmitUserReport(const ReportUserRequest& request, Success<ReportUserResponse> success,
                                  Failure failure, bool skipValidation) = 0;
    virtual void GetUserState(const UserStateRequest& request, Success<UserStateResponse> success, Failure failure,
                              bool skipValidation) = 0;
    virtual void SetUserInformed(const UserInformedRequest& request, Success<UserInformedResponse> success,
                                 Failure failure, bool skipValidation) = 0;
    virtual void SubmitGroupReport(const ReportGroupRequest& request, Success<ReportGroupResponse> success,
                                   Failure failure, bool skipValidation) = 0;
    virtual void GetGroupState(const GroupStateRequest& request, Success<GroupStateResponse> success, Failure failure,
                               bool skipValidation) = 0;
    virtual void SetGroupInformed(const GroupInformedRequest& request, Success<GroupInformedResponse> success,
                                  Failure failure, bool skipValidation) = 0;
    virtual void SubmitMessageReport(const ReportMessageRequest& request, Success<ReportMessageResponse> success,
                                     Failure failure, bool skipValidation) = 0;
};

/// The calls of the maker's moderation service.
class QuaylithApiAdapter : public AbstractApiAdapter, public IQuaylithApiAdapter {
public:
    // The timeout is in seconds. The constructor is explicit, so a bare number does not turn into
    // an adapter unnoticed.
    explicit QuaylithApiAdapter(float timeoutSeconds);

    void SubmitUserReport(const ReportUserRequest& request, Success<ReportUserResponse> success, Failure failure,
                          bool skipValidation) override;
    void GetUserState(const UserStateRequest& request, Success<UserStateResponse> success, Failure failure,
                      bool skipValidation) override;
    void SetUserInformed(const UserInformedRequest& request, Success<UserInformedResponse> success, Failure failure,
                         bool skipValidation) override;
    void SubmitGroupReport(const ReportGroupRequest& request, Success<ReportGroupResponse> success, Failure failure,
                           bool skipValidation) override;
    void GetGroupState(const GroupStateRequest& request, Success<GroupStateResponse> success, Failure failure,
                       bool skipValidation) override;
    void SetGroupInformed(const GroupInformedRequest& request, Success<GroupInformedResponse> success, Failure failure,
                          bool skipValidation) override;
    void SubmitMessageReport(const ReportMessageRequest& request, Success<ReportMessageResponse> success,
                             Failure failure, bool skipValidation) override;
};

}  // namespace brinehold

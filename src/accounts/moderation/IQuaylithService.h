#pragma once

#include <string>
#include <vector>

#include "accounts/moderation/ReportReason.h"
#include "accounts/moderation/StateData.h"
#include "framework/services/IService.h"
#include "platform/core/Variant.h"

namespace brinehold {

/// Reports players, groups and chat messages, and knows whether this player is warned, muted or banned. Any callback
/// may be empty. A state callback can come minutes later, so bind it to its owner.
class IQuaylithService : public virtual IService {
public:
    using ErrorCallback = Action<int /*errorCode*/>;

    virtual std::vector<ReportReason> GetReportUserReasons() const = 0;
    /// The reports do not test the time limit: ask first. An empty language stands for the device's.
    virtual void ReportUser(const std::string& reportedUserId, const ReportReason& reason, const std::string& language,
                            Action<> successCallback, ErrorCallback errorCallback) = 0;
    virtual bool CanReportUser(const std::string& reportedUserId) const = 0;
    /// Answers at once with the last known state, and again with the server's unless a fetch was already under way.
    virtual void GetUserState(QuaylithServiceConsts::UserStateCallback stateCallback, const VariantMap& payload) = 0;
    /// Tells the server, in this run or a later one, that the player has seen their state.
    virtual void SetUserInformed(const VariantMap& payload) = 0;

    virtual std::vector<ReportReason> GetReportGroupReasons() const = 0;
    virtual void ReportGroup(const std::string& reportedGroupId, const ReportReason& reason,
                             const std::string& language, Action<> successCallback, ErrorCallback errorCallback) = 0;
    virtual bool CanReportGroup(const std::string& reportedGroupId) const = 0;
    /// Only the first group that is asked for in a run is fetched. Its state is the answer to every later call.
    virtual void GetGroupState(const std::string& groupId, QuaylithServiceConsts::GroupStateCallback stateCallback) = 0;
    virtual void SetGroupInformed(const std::string& groupId) = 0;

    virtual std::vector<ReportReason> GetReportMessageReasons() const = 0;
    virtual void ReportMessage(const std::string& reportedMessageId, const ReportReason& reason,
                               const std::string& groupId, const std::string& language, const VariantMap& payload,
                               Action<> successCallback, ErrorCallback errorCallback) = 0;
    virtual bool CanReportMessage(const std::string& reportedMessageId) const = 0;
};

}  // namespace brinehold

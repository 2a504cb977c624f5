/*
 * Holds what the moderation calls share: three report logs, the user's last known state, the state
 * of at most one group, and the incident tags still to be acknowledged. Acknowledging takes its
 * tag from the held state, so fetching comes first. The public methods answer from this state and
 * decide whether a request is needed; the private ones send it, take in the answer and call
 * themselves again through RetryLater. User and group follow the same pattern with separate flags
 * and counts, so trouble with one does not delay the other.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accounts/moderation/IQuaylithService.h"
#include "accounts/moderation/ReportLog.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

// Declared here and included in the source file, so users of the service do not pull in the
// request and response types.
class IAnalyticsService;
class IPersistencyService;
class IQuaylithApiAdapter;
class IUserService;
struct GroupStateRequest;
struct InformedResponse;
struct ReportResponse;
struct RestErrorResponse;
struct UserStateRequest;

/// The client of the maker's moderation service. A failed report is the caller's to repeat; fetching a state and
/// acknowledging an incident are repeated until they work, and acknowledgements also across restarts.
class QuaylithService : public AbstractService, public IQuaylithService {
public:
    QuaylithService();

    void Awake() override {}
    void Start() override;
    void Destroy() override;

    std::vector<ReportReason> GetReportUserReasons() const override { return reportedUsers.Reasons(); }
    void ReportUser(const std::string& reportedUserId, const ReportReason& reason, const std::string& language,
                    Action<> successCallback, ErrorCallback errorCallback) override;
    bool CanReportUser(const std::string& id) const override { return reportedUsers.CanReport(id); }
    void GetUserState(QuaylithServiceConsts::UserStateCallback stateCallback, const VariantMap& payload) override;
    void SetUserInformed(const VariantMap& payload) override;

    std::vector<ReportReason> GetReportGroupReasons() const override { return reportedGroups.Reasons(); }
    void ReportGroup(const std::string& reportedGroupId, const ReportReason& reason, const std::string& language,
                     Action<> successCallback, ErrorCallback errorCallback) override;
    bool CanReportGroup(const std::string& id) const override { return reportedGroups.CanReport(id); }
    void GetGroupState(const std::string& groupId, QuaylithServiceConsts::GroupStateCallback stateCallback) override;
    void SetGroupInformed(const std::string& groupId) override;

    std::vector<ReportReason> GetReportMessageReasons() const override { return reportedMessages.Reasons(); }
    void ReportMessage(const std::string& reportedMessageId, const ReportReason& reason, const std::string& groupId,
                       const std::string& language, const VariantMap& payload, Action<> successCallback,
                       ErrorCallback errorCallback) override;
    bool CanReportMessage(const std::string& id) const override { return reportedMessages.CanReport(id); }

private:
    /// The fetching of one state. It stays in progress while it waits to try again.
    struct Sync {
        // Doubles as the guard against a second fetch, so it must be released just before a repeat
        // and after an answer.
        bool inProgress = false;
        // Failures since the last answer; selects the next pause.
        int failures = 0;
    };

    /// The incidents whose acknowledgement the server has yet to accept.
    struct Acknowledgements {
        // Mirrors the list in the store. A change here has to be followed by the matching
        // Store...Acknowledgements call, or a restart brings back the old list.
        std::vector<std::string> tags;
        // Keyed by incident tag, and kept in memory alone.
        std::map<std::string, int> failures;
    };

    void ReadStore();
    // Builds the success handler for all three kinds of report; the log passed in decides where
    // the report is noted and under which names it is tracked. It must outlive the request.
    Action<Ref<ReportResponse>> OnReported(ReportLog& log, const std::string& id, const ReportReason& reason,
                                           const Action<>& successCallback);

    void SyncUserStateDataWithServer(const QuaylithServiceConsts::UserStateCallback& stateCallback,
                                     const UserStateRequest& request);
    void SetUserIncidentTagInformed(const std::string& tag, const VariantMap& payload);
    // Replaces the held state and writes it out in one go, so memory and store agree afterwards.
    void StoreUserState(const UserStateData& state);
    void StoreUserAcknowledgements();

    void SyncGroupStateDataWithServer(const QuaylithServiceConsts::GroupStateCallback& stateCallback,
                                      const GroupStateRequest& request);
    void SetGroupIncidentTagInformed(const std::string& tag);
    void StoreGroupAcknowledgements();

    void TrackInformed(const char* eventName, const InformedResponse& response, const std::string& reasonId);
    /// Runs `again` after the pause that `failures` calls for, and counts this failure.
    void RetryLater(const char* operation, int& failures, const RestErrorResponse& error, Action<> again);
    // Dereferences the dependency unchecked; Start makes sure of it before reading.
    IPersistencyService& Store() const;

    ServiceDependency<IPersistencyService> persistenceService{this};
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<IAnalyticsService> analyticsService{this};
    // Held through the interface and created once, in the constructor.
    Ref<IQuaylithApiAdapter> apiAdapter;

    // The three logs differ just in the ReportKind they are built with, so a new kind of report
    // needs a new constant and a log.
    ReportLog reportedUsers{QuaylithServiceConsts::UserReports};
    ReportLog reportedGroups{QuaylithServiceConsts::GroupReports};
    ReportLog reportedMessages{QuaylithServiceConsts::MessageReports};

    // Read from the store at Start, so a state is at hand before the server has answered.
    UserStateData userStateData;
    Sync userSync;
    Acknowledgements usersToInform;
    /// One payload serves all the pending tags.
    std::optional<VariantMap> userPayloadToInform;

    // Empty until the first GetGroupState, and not restored after a restart.
    std::optional<GroupStateData> groupStateData;
    Sync groupSync;
    Acknowledgements groupsToInform;
};

}  // namespace brinehold

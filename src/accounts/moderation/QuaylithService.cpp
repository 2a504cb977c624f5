/*
 * Sends reports, fetches the moderation state of the user and of a group, and acknowledges
 * incidents by building requests for the API adapter. Start has to run first: it checks the
 * dependencies, reads the store and resends the acknowledgements left from an earlier run. A
 * fetched state goes from the server's answer into the held copy and from there to the callback;
 * the user's is also written to the store. Failed fetches and acknowledgements meet in RetryLater,
 * which picks the pause from a count kept per fetch or per incident tag.
 */
#include "accounts/moderation/QuaylithService.h"

#include <algorithm>
#include <utility>

#include "accounts/moderation/QuaylithApiAdapter.h"
#include "accounts/user/IUserService.h"
#include "analytics/service/IAnalyticsService.h"
#include "framework/context/Context.h"
#include "framework/errors/OrvoErrorRepository.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/StoredJson.h"
#include "framework/rest/RestErrorResponse.h"
#include "framework/scene/SceneAttachment.h"
#include "platform/async/Waits.h"
#include "platform/core/Lists.h"

namespace brinehold {

using namespace QuaylithServiceConsts;

namespace {

// These keys name data that outlives the process. After a change of key, what was saved under the
// old one is no longer found.
constexpr char UserStateKey[] = "user_state_data";
constexpr char UserTagsKey[] = "incident_tags_to_inform";
constexpr char UserPayloadKey[] = "incident_tag_payload_to_inform";
constexpr char GroupTagsKey[] = "group_incident_tags_to_inform";

/// The service has no secret to sign with.
constexpr bool SkipValidation = true;

// Without a configured value the timeout is 10 seconds.
float HttpTimeout() {
    return static_cast<float>(Context::GetInstance()
                                  .GetData<std::int64_t>(ContextName, HttpTimeOutKey)
                                  .value_or(DefaultUserHttpTimeOutLimitSeconds));
}

// Takes the number of failures before the current one and clamps it to the last entry, so at()
// cannot go out of range. With pauses of 60, 300 and 600, a count of 0 gives 60, 1 gives 300, and
// 2 or 7 gives 600.
int GetCoolDownDurationSeconds(int failures) {
    return DefaultTryCooldownValuesSeconds.at(
        std::min<std::size_t>(failures, DefaultTryCooldownValuesSeconds.size() - 1));
}

namespace QuaylithUtil {

/// Waits on the game's own clock, so that the pause stands still while the game does.
Routine DelayedActionWithRegularWait(int seconds, Action<> action) {
    // Both parameters are taken by value because the coroutine lives on after its caller has
    // returned; references could dangle across this wait.
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace QuaylithUtil

// Reduces the error response to its code, which is all that callers of the report methods get to
// see.
RestConsts::InternalErrorHandler PassOnErrorCode(const IQuaylithService::ErrorCallback& errorCallback) {
    return [errorCallback](const Ref<RestErrorResponse>& error) { Invoke(errorCallback, error->errorCode); };
}

// The values go by position and three of them are strings, so a swapped pair would still compile.
StateData StateOf(const StateResponse& response) {
    return {response.incidentTag, response.isInformed, response.reasonId, response.state};
}

// The answer is itself the server's acceptance, hence the fixed true. The reason has to be passed
// in, as the response has none.
StateData StateOf(const InformedResponse& response, const std::string& reasonId) {
    return {response.incidentTag, /*informed=*/true, reasonId, response.newState};
}

/// A warning ends when it is acknowledged, so one whose acknowledgement is on its way is not shown again.
void ClearAcknowledgedWarning(StateData& data, const std::vector<std::string>& pendingTags) {
    // Changes the data in place and in memory; nothing is written to the store here. If a warning
    // with tag "t1" is held and "t1" is still pending, the caller gets a clear, informed state,
    // and a further attempt to acknowledge it stops at the check for a clear state. Other states
    // are left as they are.
    if (data.IsWarned() && Lists::Contains(pendingTags, data.incidentTag)) {
        data.informed = true;
        data.state = State::Clear;
    }
}

}  // namespace

// The timeout is read at construction, before Start, so a setting that arrives later does not
// reach this adapter.
QuaylithService::QuaylithService()
    : AbstractService("Orvanto.Framework.Services.QuaylithService"),
      apiAdapter(MakeRef<QuaylithApiAdapter>(HttpTimeout())) {}

void QuaylithService::Start() {
    // Registered ahead of the checks below, so the texts are there even if Start gives up early.
    OrvoErrorRepository::RegisterError({
        {QuaylithReportIsNotSubmitted, "Couldn't submit the report: \"{0}\""},
        {QuaylithUserStateIsNotFetched, "User state couldn't be fetched, using state : \"{0}\""},
        {QuaylithUserIsNotInformed, "Server is not set as informed about the incident : \"{0}\""},
    });
    // Store() dereferences this dependency without asking, so it has to be checked before
    // ReadStore.
    if (!persistenceService) {
        logger->Fatal("Service dependency did not work for IPersistencyService");
        return;
    }
    // The resending below needs the user id at once, and its answers are tracked, so both services
    // must be present by now.
    if (!userService || !analyticsService) {
        logger->Fatal("Service dependency did not work for IAnalyticsService");
        return;
    }

    ReadStore();
    // Loops over a copy, because an answer removes its tag from the list and would upset the
    // iteration if it came during the loop.
    for (const std::string& tag : std::vector(usersToInform.tags)) {
        SetUserIncidentTagInformed(tag, userPayloadToInform.value_or(VariantMap()));
    }
    // These go out before any group state has been fetched in this run; the answer handler allows
    // for that.
    for (const std::string& tag : std::vector(groupsToInform.tags)) {
        SetGroupIncidentTagInformed(tag);
    }
}

// Failure counts are not stored, so after a restart the pauses begin again at the shortest one.
void QuaylithService::ReadStore() {
    userStateData = StoredJson::Read<UserStateData>(Store(), UserStateKey);
    reportedUsers.Read(Store());
    reportedGroups.Read(Store());
    reportedMessages.Read(Store());
    usersToInform.tags = StoredJson::Read<std::vector<std::string>>(Store(), UserTagsKey);
    userPayloadToInform = StoredJson::Read<VariantMap>(Store(), UserPayloadKey);
    groupsToInform.tags = StoredJson::Read<std::vector<std::string>>(Store(), GroupTagsKey);
}

// The user's state and the pending tags are missing here because they are written whenever they
// change.
void QuaylithService::Destroy() {
    reportedUsers.Write(Store());
    reportedGroups.Write(Store());
    reportedMessages.Write(Store());
}

void QuaylithService::ReportUser(const std::string& reportedUserId, const ReportReason& reason,
                                 const std::string& language, Action<> successCallback, ErrorCallback errorCallback) {
    // The sender's id is asked for at each report instead of being kept, so the request carries
    // the one current at that moment.
    ReportUserRequest request(userService->GetUserId(), reason, language);
    request.reportedUserId = reportedUserId;
    apiAdapter->SubmitUserReport(request, OnReported(reportedUsers, reportedUserId, reason, successCallback),
                                 PassOnErrorCode(errorCallback), SkipValidation);
}

void QuaylithService::ReportGroup(const std::string& reportedGroupId, const ReportReason& reason,
                                  const std::string& language, Action<> successCallback, ErrorCallback errorCallback) {
    ReportGroupRequest request(userService->GetUserId(), reason, language);
    request.reportedGroupId = reportedGroupId;
    apiAdapter->SubmitGroupReport(request, OnReported(reportedGroups, reportedGroupId, reason, successCallback),
                                  PassOnErrorCode(errorCallback), SkipValidation);
}

void QuaylithService::ReportMessage(const std::string& reportedMessageId, const ReportReason& reason,
                                    const std::string& groupId, const std::string& language, const VariantMap& payload,
                                    Action<> successCallback, ErrorCallback errorCallback) {
    ReportMessageRequest request(userService->GetUserId(), reason, language);
    request.reportedMessageId = reportedMessageId;
    request.groupId = groupId;
    request.payload = payload;
    apiAdapter->SubmitMessageReport(request, OnReported(reportedMessages, reportedMessageId, reason, successCallback),
                                    PassOnErrorCode(errorCallback), SkipValidation);
}

// The log is captured by reference, so that the entry lands in the service's own member and not in
// a copy. The id, reason and callback are copied, since the caller's references may be gone when
// the answer comes.
Action<Ref<ReportResponse>> QuaylithService::OnReported(ReportLog& log, const std::string& id,
                                                        const ReportReason& reason, const Action<>& successCallback) {
    return [=, this, &log](const Ref<ReportResponse>&) {
        // Noted on success alone, so a failed report leaves the log untouched. Noting and writing
        // come before the callback, which therefore finds the log up to date.
        log.NoteReport(id);
        log.Write(Store());
        Invoke(successCallback);
        analyticsService->TrackEvent(
            log.kind.analyticsEvent,
            {{log.kind.analyticsIdKey, id}, {"reason_id", reason.id}, {"other_details", reason.userText}});
    };
}

// The callback can run twice: right away with the held state, then again with the server's. A call
// made while a fetch is under way gets the held state only.
void QuaylithService::GetUserState(UserStateCallback stateCallback, const VariantMap& payload) {
    ClearAcknowledgedWarning(userStateData, usersToInform.tags);
    Invoke(stateCallback, userStateData);

    UserStateRequest request(userService->GetUserId());
    request.payload = payload;
    SyncUserStateDataWithServer(stateCallback, request);
}

void QuaylithService::SyncUserStateDataWithServer(const UserStateCallback& stateCallback,
                                                  const UserStateRequest& request) {
    // Tests and sets the flag in one step, so at most one fetch, including its waits, runs at a
    // time.
    if (std::exchange(userSync.inProgress, true)) {
        return;
    }
    const auto answered = [=, this](const Ref<UserStateResponse>& response) {
        // Clears both the flag and the failure count. It comes before the callback, so a fetch
        // started from there is not turned away, and the next failure waits 60 seconds again.
        userSync = {};
        StoreUserState({StateOf(*response), response->expireTimeStamp});
        Invoke(stateCallback, userStateData);
    };
    const auto failed = [=, this](const Ref<RestErrorResponse>& error) {
        RetryLater("syncUserStateData", userSync.failures, *error, [=, this] {
            // The flag stayed set during the pause. Without this line the repeated call would
            // return at its own guard, and no fetch could start again.
            userSync.inProgress = false;
            SyncUserStateDataWithServer(stateCallback, request);
        });
    };
    apiAdapter->GetUserState(request, answered, failed, SkipValidation);
}

void QuaylithService::SetUserInformed(const VariantMap& payload) {
    const std::string tag = userStateData.incidentTag;
    if (userStateData.IsClear()) {
        logger->Info("No need to inform user about CLEAR state");
        return;
    }
    if (userStateData.IsInformed()) {
        logger->Info("User has already informed about state, incident tag: {0} ", tag);
        return;
    }
    // A pending tag already has a request under way or waiting to be repeated; a second one would
    // start a parallel chain of retries.
    if (Lists::Contains(usersToInform.tags, tag)) {
        return;
    }
    // Listed and stored before sending, so that a restart before the answer still finds the tag
    // and resends it.
    usersToInform.tags.push_back(tag);
    // Replaces the payload of earlier tags. If A and then B are pending, retries in this run keep
    // A's own payload, but after a restart both go out with B's.
    userPayloadToInform = payload;
    StoreUserAcknowledgements();
    SetUserIncidentTagInformed(tag, payload);
}

void QuaylithService::SetUserIncidentTagInformed(const std::string& tag, const VariantMap& payload) {
    UserInformedRequest request(userService->GetUserId());
    request.incidentTag = tag;
    request.payload = payload;
    const auto answered = [=, this](const Ref<UserInformedResponse>& response) {
        Lists::RemoveFirst(usersToInform.tags, tag);
        // The payload is kept as long as one tag remains, because a restart would need it to
        // resend that tag.
        if (usersToInform.tags.empty()) {
            userPayloadToInform.reset();
        }
        StoreUserAcknowledgements();
        // The held reason is passed into the new state, so it is still the same when the event
        // below reads it.
        StoreUserState({StateOf(*response, userStateData.reasonId), response->expireTimeStamp});
        TrackInformed("report_user_state", *response, userStateData.reasonId);
    };
    const auto failed = [=, this](const Ref<RestErrorResponse>& error) {
        // Each tag has its own count, which the map starts at 0. A tag that has failed twice
        // before waits 600 seconds while a new one waits 60.
        RetryLater("setUserIncidentTagInformed", usersToInform.failures[tag], *error,
                   [=, this] { SetUserIncidentTagInformed(tag, payload); });
    };
    apiAdapter->SetUserInformed(request, answered, failed, SkipValidation);
}

void QuaylithService::StoreUserState(const UserStateData& state) {
    userStateData = state;
    StoredJson::Write(Store(), UserStateKey, userStateData);
}

// Tags and payload are written together, so that the store does not pair a new list with an old
// payload.
void QuaylithService::StoreUserAcknowledgements() {
    StoredJson::Write(Store(), UserTagsKey, usersToInform.tags);
    StoredJson::Write(Store(), UserPayloadKey, userPayloadToInform);
}

void QuaylithService::GetGroupState(const std::string& groupId, GroupStateCallback stateCallback) {
    // A held group state is answered from memory with no new request, unlike the user's, which is
    // fetched on each call.
    if (groupStateData) {
        ClearAcknowledgedWarning(*groupStateData, groupsToInform.tags);
        Invoke(stateCallback, *groupStateData);
        return;
    }
    // Put in place before the request, so calls made until the answer arrives get this default
    // state and do not start another fetch.
    groupStateData = {StateData(), groupId};
    GroupStateRequest request(userService->GetUserId());
    request.groupId = groupId;
    SyncGroupStateDataWithServer(stateCallback, request);
}

void QuaylithService::SyncGroupStateDataWithServer(const GroupStateCallback& stateCallback,
                                                   const GroupStateRequest& request) {
    if (std::exchange(groupSync.inProgress, true)) {
        return;
    }
    const auto answered = [=, this](const Ref<GroupStateResponse>& response) {
        groupSync = {};
        // The response does not say which group it is about, so the id comes from the request.
        // Group states are kept in memory and not stored.
        groupStateData = {StateOf(*response), request.groupId};
        Invoke(stateCallback, *groupStateData);
    };
    const auto failed = [=, this](const Ref<RestErrorResponse>& error) {
        RetryLater("syncGroupStateData", groupSync.failures, *error, [=, this] {
            groupSync.inProgress = false;
            SyncGroupStateDataWithServer(stateCallback, request);
        });
    };
    apiAdapter->GetGroupState(request, answered, failed, SkipValidation);
}

void QuaylithService::SetGroupInformed(const std::string& groupId) {
    // The tag to acknowledge comes from the held state, so GetGroupState has to come first.
    if (!groupStateData) {
        logger->Error("SetGroupInformed is called for group id:{0}, but groupStateData is null.", groupId);
        return;
    }
    // The held tag belongs to one group; going on with another id would acknowledge the wrong
    // incident.
    if (groupStateData->groupId != groupId) {
        logger->Error(
            "SetGroupInformed is called for group id:{0}, but groupStateData is fetched for another group:{1}", groupId,
            groupStateData->groupId);
        return;
    }
    const std::string tag = groupStateData->incidentTag;
    if (groupStateData->IsClear()) {
        logger->Info("No need to inform group about CLEAR state");
        return;
    }
    if (groupStateData->IsInformed()) {
        logger->Info("Group has already informed about state, incident tag: {0} ", tag);
        return;
    }
    // Keeps a tag from being listed twice, since an answer takes out a single entry.
    if (!Lists::Contains(groupsToInform.tags, tag)) {
        groupsToInform.tags.push_back(tag);
        StoreGroupAcknowledgements();
    }
    SetGroupIncidentTagInformed(tag);
}

void QuaylithService::SetGroupIncidentTagInformed(const std::string& tag) {
    GroupInformedRequest request(userService->GetUserId());
    request.incidentTag = tag;
    const auto answered = [=, this](const Ref<GroupInformedResponse>& response) {
        Lists::RemoveFirst(groupsToInform.tags, tag);
        StoreGroupAcknowledgements();
        // A tag resent by Start may be answered while no group state is held. Then there is
        // nothing to update, and the event is tracked without a reason.
        const std::string reasonId = groupStateData ? groupStateData->reasonId : "";
        if (groupStateData) {
            groupStateData = {StateOf(*response, reasonId), groupStateData->groupId};
        }
        TrackInformed("report_group_state", *response, reasonId);
    };
    const auto failed = [=, this](const Ref<RestErrorResponse>& error) {
        RetryLater("setGroupIncidentTagInformed", groupsToInform.failures[tag], *error,
                   [=, this] { SetGroupIncidentTagInformed(tag); });
    };
    apiAdapter->SetGroupInformed(request, answered, failed, SkipValidation);
}

void QuaylithService::StoreGroupAcknowledgements() {
    StoredJson::Write(Store(), GroupTagsKey, groupsToInform.tags);
}

// The earlier state is the one the server reports, because the held copy may already have been set
// to clear by ClearAcknowledgedWarning.
void QuaylithService::TrackInformed(const char* eventName, const InformedResponse& response,
                                    const std::string& reasonId) {
    const AnalyticsParameters parameters{
        {"action_type", "GET_INFORMED"},
        {"prev_state", response.previousState},
        {"new_state", response.newState},
        {"reason_id", reasonId},
    };
    analyticsService->TrackEvent(eventName, parameters);
}

void QuaylithService::RetryLater(const char* operation, int& failures, const RestErrorResponse& error, Action<> again) {
    // The count is raised after it is read, so the first failure uses entry 0. The reference is
    // not needed once the pause begins; the next attempt looks its count up anew.
    const int seconds = GetCoolDownDurationSeconds(failures++);
    logger->Error("{0} failed. Will try again in {1} secs. Details: {2} ", operation, seconds, error.rawResponse);
    framework::SceneAttachment::AttachRoutine(
        QuaylithUtil::DelayedActionWithRegularWait(seconds, Owner(this).Bind(std::move(again))));
}

IPersistencyService& QuaylithService::Store() const {
    return *persistenceService.Get();
}

}  // namespace brinehold

/*
 * Fetches one experiment's assignment and compares the minimum version among its variables with
 * that of the running build. An error in the answer, or a failed request, rejects the task. A
 * build that is too old raises `forceUpdate` and leaves the task neither finished nor rejected,
 * which holds back what waits for it. Otherwise the task finishes.
 */
#include "app/startup/tasks/VersionCheckTask.h"

#include <exception>

#include "accounts/experiments/VeskService.h"
#include "app/base/utils/Utils.h"
#include "app/startup/FunnelSteps.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Version.h"
#include "platform/inject/Injected.h"
#include "platform/json/Json.h"
#include "server/tasks/TaskExtensions.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {

namespace {

Version GetCorrectPlatFormVersion(const VersionCheckTask::VersionResponse& response) {
    return Version::Parse(response.minAndroidVersion);
}

bool NeedsUpdate(const VeskService::AssignmentsResponse& response) {
    for (const VeskService::ExperimentDataResponse& entry : response.data) {
        if (entry.experiment == VersionCheckTask::VERSION_EXPERIMENT_ID && !entry.error) {
            const auto minimum = FromJson<VersionCheckTask::VersionResponse>(entry.variables.Dump(), entry.experiment);
            return Utils::IsEarlierVersion(Version::Parse(BuildInfo::Version()), GetCorrectPlatFormVersion(minimum));
        }
    }
    return false;
}

}  // namespace

void VersionCheckTask::Start() {
    const auto onAnswer = [this](const VeskService::AssignmentsResponse& response) {
        if (!response.error.empty()) {
            Reject("Error Fetching Assignment " + response.error);
        } else if (NeedsUpdate(response)) {
            Injected<ApplicationInfoDataModel>()->forceUpdate.SetValue(true);
        } else {
            Finish(FunnelSteps::VersionCheck);
        }
    };
    const auto onError = [this](const std::exception& exception) { Reject(exception.what()); };
    TaskExtensions::Await(this, Injected<VeskService>()->FetchAssignments({VERSION_EXPERIMENT_ID}), Callback(onAnswer),
                          Callback(onError));
}

}  // namespace brinehold

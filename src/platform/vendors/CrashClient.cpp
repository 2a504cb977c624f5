/*
 * Builds crash reports from a template: user id, custom keys and log lines gather in
 * `circumstances`, and `Record` copies them into each report before it goes to the journal.
 * Handled errors come in through `LogException`, unhandled ones through a listener that starts
 * after a successful dependency check. The `recording` mutex guards both the template and the
 * journal.
 */
#include "platform/vendors/CrashClient.h"

#include <cstddef>
#include <utility>

#include "platform/async/MainThread.h"
#include "platform/core/Reports.h"

namespace brinehold {
namespace {

constexpr std::size_t LogLineLimit = 100;

}  // namespace

void CrashClient::CheckAndFixDependencies(Action<DependencyStatus> callback) {
    // `dependencyStatus` is read when the posted work runs, so a change made before then still
    // counts. The listener is in place before the callback hears the answer.
    MainThread().Post(this, [this, callback = std::move(callback)] {
        if (dependencyStatus == DependencyStatus::Available) {
            WatchUnhandledErrors();
        }
        callback(dependencyStatus);
    });
}

void CrashClient::SetUserId(const std::string& userId) {
    const std::lock_guard lock(recording);
    circumstances.userId = userId;
}

void CrashClient::SetCustomKey(const std::string& key, const std::string& value) {
    const std::lock_guard lock(recording);
    circumstances.metadata[KeysSection][key] = value;
}

void CrashClient::AddLogLine(const std::string& line) {
    const std::lock_guard lock(recording);
    circumstances.breadcrumbs.push_back({.name = line});
    // The 101st line pushes out the first, so a report carries the latest 100.
    if (circumstances.breadcrumbs.size() > LogLineLimit) {
        circumstances.breadcrumbs.pop_front();
    }
}

void CrashClient::LogException(const std::string& errorType, const std::string& message,
                               const std::string& stackTrace) {
    Record(errorType, message, stackTrace, true);
}

std::vector<CrashReport> CrashClient::RecentReports() const {
    const std::lock_guard lock(recording);
    return journal.Recent();
}

void CrashClient::WatchUnhandledErrors() {
    // `exchange` gives the old flag, so a repeated check adds no second listener, which would
    // record each error twice.
    if (std::exchange(watching, true)) {
        return;
    }
    Reports::Listen(this, [this](const Report& report) {
        if (report.kind != ReportKind::Recorded) {
            Record(report.name, report.message, "", false);
        }
    });
}

void CrashClient::Record(const std::string& errorType, const std::string& message, const std::string& stackTrace,
                         bool handled) {
    // Held until the journal is done, because `CrashJournal` has no lock of its own. The mutex is
    // not recursive, so nothing that `journal.Add` sets off may call back into this class on the
    // same thread.
    const std::lock_guard lock(recording);
    CrashReport report = circumstances;
    report.errorType = errorType;
    report.message = message;
    report.stackTrace = stackTrace;
    report.handled = handled;
    journal.Add(report);
}

}  // namespace brinehold

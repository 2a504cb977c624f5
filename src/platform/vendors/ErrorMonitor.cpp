/*
 * Collects the user, the breadcrumbs and the session, and attaches them to each report in `Send`.
 * `Notify` goes there directly, while errors from the listener first pass a filter for repeats.
 * `onSend` then has the last word before the journal keeps the report.
 */
#include "platform/vendors/ErrorMonitor.h"

#include <utility>

#include "platform/async/Time.h"
#include "platform/core/Guid.h"
#include "platform/core/Reports.h"

namespace brinehold {

void ErrorMonitor::Start(ErrorMonitorConfiguration newConfiguration) {
    // Read before the configuration is moved from, which leaves the parameter unfit for the check
    // below.
    const bool detectErrors = newConfiguration.autoDetectErrors;
    {
        const std::lock_guard lock(recording);
        configuration = std::move(newConfiguration);
        sessionId = configuration.autoTrackSessions ? Guid::NewGuid().ToString() : "";
    }
    watching.Renew();
    if (detectErrors) {
        Reports::Listen(watching, [this](const Report& report) { OnUnhandledError(report); });
    }
}

void ErrorMonitor::SetUser(const std::string& id) {
    const std::lock_guard lock(recording);
    userId = id;
}

void ErrorMonitor::LeaveBreadcrumb(Breadcrumb breadcrumb) {
    const std::lock_guard lock(recording);
    breadcrumbs.push_back(std::move(breadcrumb));
    // The limit is 0 until `Start` sets one, so breadcrumbs left earlier are dropped at once.
    if (breadcrumbs.size() > configuration.maximumBreadcrumbs) {
        breadcrumbs.pop_front();
    }
}

void ErrorMonitor::Notify(const std::string& errorType, const std::string& message, const std::string& stackTrace) {
    Send({.errorType = errorType, .message = message, .stackTrace = stackTrace});
}

std::vector<CrashReport> ErrorMonitor::RecentReports() const {
    const std::lock_guard lock(recording);
    return journal.Recent();
}

void ErrorMonitor::OnUnhandledError(const Report& report) {
    // The kind is tested first, so that a recorded report never enters the table of repeats.
    if (report.kind != ReportKind::Recorded && !IsRepeat(report.name + report.message)) {
        Send({.errorType = report.name, .message = report.message, .handled = false});
    }
}

bool ErrorMonitor::IsRepeat(const std::string& message) {
    const std::lock_guard lock(recording);
    const double now = Time::RealTime();
    // Expired entries go first, so `emplace` fails only for an error still within its time. With 5
    // seconds, an error at 10, 12 and 15 is sent, held back and sent again. A repeat keeps the
    // first time and doesn't extend the wait. With 0 seconds nothing is held back.
    std::erase_if(reportedAt,
                  [&](const auto& entry) { return now - entry.second >= configuration.secondsPerUniqueLog; });
    return !reportedAt.emplace(message, now).second;
}

void ErrorMonitor::Send(CrashReport report) {
    // Stays locked while `onSend` runs. The mutex is recursive, so that callback may leave a
    // breadcrumb or set the user, but this report already has its copies. Calling `Notify` there
    // each time would never end.
    const std::lock_guard lock(recording);
    report.userId = userId;
    report.breadcrumbs = breadcrumbs;
    report.metadata["app"] = {{"releaseStage", configuration.releaseStage},
                              {"scriptingBackend", configuration.scriptingBackend},
                              {"scriptingRuntime", configuration.scriptingRuntime},
                              {"apiCompatibility", configuration.apiCompatibility},
                              {"session", sessionId}};
    // Runs after the sections are filled in, so `onSend` sees the full report, and its changes are
    // what the journal keeps.
    if (!configuration.onSend || configuration.onSend(report)) {
        journal.Add(report);
    }
}

}  // namespace brinehold

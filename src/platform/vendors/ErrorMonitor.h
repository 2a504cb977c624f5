#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/vendors/CrashJournal.h"

namespace brinehold {

struct Report;

struct ErrorMonitorConfiguration {
    std::string apiKey;
    bool autoDetectErrors = false;
    bool autoTrackSessions = false;
    /// An unhandled error that repeats within this many real seconds is reported once.
    float secondsPerUniqueLog = 0;
    std::string releaseStage;
    std::size_t maximumBreadcrumbs = 0;
    std::string scriptingBackend;
    std::string scriptingRuntime;
    std::string apiCompatibility;
    /// Sees every report before it is kept, on the reporting thread. It may add to the report; false drops it.
    std::function<bool(CrashReport&)> onSend;
};

/// The crash reporter that attaches breadcrumbs and sections of metadata to its reports. It is a slot, and any thread
/// may use it.
class ErrorMonitor {
public:
    void Start(ErrorMonitorConfiguration newConfiguration);
    void SetUser(const std::string& id);
    void LeaveBreadcrumb(Breadcrumb breadcrumb);
    void Notify(const std::string& errorType, const std::string& message, const std::string& stackTrace);

    std::vector<CrashReport> RecentReports() const;

private:
    void OnUnhandledError(const Report& report);
    bool IsRepeat(const std::string& message);
    void Send(CrashReport report);

    mutable std::recursive_mutex recording;
    ErrorMonitorConfiguration configuration;
    std::string userId;
    std::string sessionId;
    std::deque<Breadcrumb> breadcrumbs;
    std::map<std::string, double> reportedAt;
    CrashJournal journal{"errors.log"};
    Lifetime watching;
};

}  // namespace brinehold

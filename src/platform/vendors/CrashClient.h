#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lifetime.h"
#include "platform/vendors/CrashJournal.h"

namespace brinehold {

NAMED_ENUM(DependencyStatus, Available, Unavailable);

/// The crash reporter that attaches custom keys and log lines to its reports. It starts once its dependencies check
/// out, and from then on also records uncaught exceptions. It is a slot, and any thread may use it.
class CrashClient : public LifetimeOwner {
public:
    /// The section of a report that holds the custom keys.
    static constexpr char KeysSection[] = "keys";

    /// Answers in a later frame.
    void CheckAndFixDependencies(Action<DependencyStatus> callback);
    void SetUserId(const std::string& userId);
    void SetCustomKey(const std::string& key, const std::string& value);
    void AddLogLine(const std::string& line);
    void LogException(const std::string& errorType, const std::string& message, const std::string& stackTrace);

    std::vector<CrashReport> RecentReports() const;

    /// What the check will find.
    DependencyStatus dependencyStatus = DependencyStatus::Available;

private:
    void WatchUnhandledErrors();
    void Record(const std::string& errorType, const std::string& message, const std::string& stackTrace, bool handled);

    mutable std::mutex recording;
    /// What every report starts from.
    CrashReport circumstances;
    CrashJournal journal{"crashes.log"};
    bool watching = false;
};

}  // namespace brinehold

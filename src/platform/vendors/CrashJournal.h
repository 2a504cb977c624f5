#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brinehold {

using CrashKeys = std::map<std::string, std::string>;

enum class BreadcrumbType { Manual, Log };

/// Something that happened before an error.
struct Breadcrumb {
    std::string name;
    BreadcrumbType type = BreadcrumbType::Log;
    CrashKeys metadata;
};

/// One error as a crash reporter would send it.
struct CrashReport {
    std::string errorType;
    std::string message;
    std::string stackTrace;
    /// False for an error that the reporter noticed by itself.
    bool handled = true;
    std::string userId;
    /// Keys by the name of their section.
    std::map<std::string, CrashKeys> metadata;
    std::deque<Breadcrumb> breadcrumbs;
};

/// Where a crash reporter leaves its reports: a text file in the data folder's "crash_reports". Nothing is uploaded.
/// A full file is set aside under ".old", so a game that fails in every frame cannot fill the disk.
class CrashJournal {
public:
    explicit CrashJournal(std::string_view fileName) : fileName(fileName) {}

    void Add(const CrashReport& report);
    /// The newest reports of this run, oldest first.
    std::vector<CrashReport> Recent() const { return {recent.begin(), recent.end()}; }

private:
    void Append(const std::string& text) const;

    std::string fileName;
    std::deque<CrashReport> recent;
};

}  // namespace brinehold

/*
 * Keeps the latest reports in memory and appends each as readable text to a log file. The two are
 * independent, so a report stays in `recent` even when the file can't be written. There is no
 * locking here: an owner used from several threads has to serialize its calls.
 */
#include "platform/vendors/CrashJournal.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace brinehold {
namespace {

constexpr std::size_t RecentLimit = 32;
constexpr std::uintmax_t FileSizeLimit = 1024 * 1024;

// Indented deeper than the section and breadcrumb lines of a report, so that the keys read as
// belonging to the line above them.
std::string Describe(const CrashKeys& keys) {
    std::string text;
    for (const auto& [key, value] : keys) {
        text += fmt::format("    {} = {}\n", key, value);
    }
    return text;
}

std::string Describe(const CrashReport& report) {
    std::string text = fmt::format("{} {}: {}\n  user: {}\n", report.handled ? "Handled" : "Unhandled",
                                   report.errorType, report.message, report.userId);
    for (const auto& [section, keys] : report.metadata) {
        text += fmt::format("  {}:\n{}", section, Describe(keys));
    }
    for (const Breadcrumb& breadcrumb : report.breadcrumbs) {
        text += fmt::format("  after: {}\n{}", breadcrumb.name, Describe(breadcrumb.metadata));
    }
    // The stack trace comes last, and the two line ends leave a blank line before the next report.
    return text + report.stackTrace + "\n\n";
}

}  // namespace

void CrashJournal::Add(const CrashReport& report) {
    recent.push_back(report);
    if (recent.size() > RecentLimit) {
        recent.pop_front();
    }
    Append(Describe(report));
}

void CrashJournal::Append(const std::string& text) const {
    const std::filesystem::path& dataFolder = Application::Current().Options().dataFolder;
    // Without a data folder the reports live in memory only.
    if (dataFolder.empty()) {
        return;
    }
    const std::filesystem::path path = dataFolder / "crash_reports" / fileName;
    try {
        Files::MakeFolders(path.parent_path());
        // Existence is tested first because `file_size` throws for a missing file. The size is
        // measured before the new text goes in, so a file can pass the limit by its last report
        // and is moved at the next one, "crashes.log" to "crashes.log.old".
        if (Files::Exists(path) && std::filesystem::file_size(path) > FileSizeLimit) {
            Files::Move(path, path.string() + ".old");
        }
        Files::Append(path, text);
    } catch (const std::exception& error) {
        // Reporting this would come straight back here.
        Log::Warning(std::string("Could not write a crash report: ") + error.what());
    }
}

}  // namespace brinehold

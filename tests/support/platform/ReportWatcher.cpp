/*
 * Routes log lines and error reports into two lists behind one mutex, where tests search or empty
 * them. Whatever is still in `reports` at destruction becomes a test failure.
 */
#include "support/platform/ReportWatcher.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Reports.h"

namespace brinehold {
namespace {

// The predicate keeps only a view, so it must not outlive the caller's text.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

ReportWatcher::~ReportWatcher() {
    for (const std::string& report : reports) {
        ADD_FAILURE() << "Unexpected report: " << report;
    }
}

// May be called again for a restarted application: both lists carry on, so earlier reports still
// count.
void ReportWatcher::Watch() {
    Log::SetSink([this](LogSeverity severity, std::string_view line) {
        if (std::getenv("BRINEHOLD_VERBOSE")) {
            Log::WriteToConsole(severity, line);
        }
        const std::lock_guard lock(collecting);
        log.emplace_back(line);
    });
    Reports::Listen(this, [this](const Report& report) {
        const std::lock_guard lock(collecting);
        reports.push_back(report.name + ": " + report.message);
    });
}

// Taken reports leave the list and no longer fail the test. An empty text matches all of them.
int ReportWatcher::Take(std::string_view text) {
    const std::lock_guard lock(collecting);
    return static_cast<int>(std::erase_if(reports, Containing(text)));
}

std::vector<std::string> ReportWatcher::TakeAll() {
    const std::lock_guard lock(collecting);
    return std::exchange(reports, {});
}

bool ReportWatcher::Logged(std::string_view text) const {
    const std::lock_guard lock(collecting);
    return std::ranges::any_of(log, Containing(text));
}

}  // namespace brinehold

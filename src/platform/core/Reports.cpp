/*
 * Logs each report and then hands it to the listeners kept with the running application. One lock
 * covers both adding a listener and raising the event. Without an application there is only the
 * log.
 */
#include "platform/core/Reports.h"

#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace brinehold {
namespace {

struct ReportListeners {
    // Recursive because a listener may itself file a report while its thread holds the lock.
    std::recursive_mutex filing;
    Event<const Report&> filed;
};

}  // namespace

void Reports::File(const Report& report) {
    Log::Error(report.name + ": " + report.message);
    if (!Application::CurrentOrNull()) {
        return;
    }
    ReportListeners& listeners = Slot<ReportListeners>();
    const std::lock_guard lock(listeners.filing);
    try {
        listeners.filed.Raise(report);
    } catch (const std::exception& error) {
        // Only logged, since filing it would call the same listeners again.
        Log::Error(std::string("A report could not be passed on: ") + error.what());
    }
}

void Reports::FileCurrentException() {
    try {
        // Rethrows the current exception to learn its type; outside a handler this would terminate
        // the program.
        throw;
    } catch (const std::exception& error) {
        File({ReportKind::Uncaught, ErrorTypeName(error), error.what()});
    } catch (...) {
        File({ReportKind::Uncaught, "Exception", "of an unknown type"});
    }
}

void Reports::Listen(Owner owner, Action<const Report&> listener) {
    ReportListeners& listeners = Slot<ReportListeners>();
    const std::lock_guard lock(listeners.filing);
    listeners.filed.Add(std::move(owner), std::move(listener));
}

}  // namespace brinehold

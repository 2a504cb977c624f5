#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

enum class ReportKind {
    /// An exception that ended a callback.
    Uncaught,
    /// A sprite, template, term or sound that was asked for and is missing or malformed.
    Content,
    /// A failure that the game noticed, recorded and survived.
    Recorded,
};

struct Report {
    ReportKind kind = ReportKind::Recorded;
    std::string name;
    std::string message;
};

/// Where everything that went wrong is announced. Crash reporters listen here, and tests fail on a report that they
/// did not expect. Any thread may file one; listeners run on that thread, one report at a time.
class Reports {
public:
    static void File(const Report& report);
    /// Files the exception that is being handled.
    static void FileCurrentException();
    static void Listen(Owner owner, Action<const Report&> listener);
};

/// Runs one callback. An exception ends only that callback: it is reported and the result is false.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (...) {
        Reports::FileCurrentException();
        return false;
    }
}

}  // namespace brinehold

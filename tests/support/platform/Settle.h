#pragma once

#include <span>

namespace brinehold {

class Application;

namespace backend {
class LocalBackend;
}

/// Lets everything that is under way between these applications and the backend arrive before a test moves the clock:
/// their requests and threads, and what the backend has pushed down their sockets unasked. Says whether it all came
/// within `seconds` of the system's clock. Leaves the last application current.
bool SettleBackgroundWork(backend::LocalBackend& peers, std::span<Application* const> applications, double seconds);

}  // namespace brinehold

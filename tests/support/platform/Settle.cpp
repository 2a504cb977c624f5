#include "support/platform/Settle.h"

#include "backend/LocalBackend.h"
#include "platform/async/BackgroundWork.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

bool AllIdle(std::span<Application* const> applications, double seconds) {
    for (Application* application : applications) {
        if (!application->Slot<BackgroundWork>().WaitUntilIdle(seconds)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool SettleBackgroundWork(backend::LocalBackend& peers, std::span<Application* const> applications, double seconds) {
    // The replies come first, since the backend may push while it answers. Once it has written out all that it
    // pushed, a ping on each socket comes back behind those pushes.
    if (!AllIdle(applications, seconds) || !peers.WaitUntilSent(seconds)) {
        return false;
    }
    for (Application* application : applications) {
        Application::SetCurrent(application);
        application->Slot<BackgroundWork>().Probe();
    }
    return AllIdle(applications, seconds);
}

}  // namespace brinehold

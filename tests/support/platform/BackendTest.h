#pragma once

#include <functional>

#include "backend/LocalBackend.h"
#include "platform/async/Task.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {

/// The fixture of unit tests that talk to a peer: an empty application whose settings point at a backend of its own.
/// The backend records its requests, and a failure inside a peer fails the test.
class BackendTest : public ApplicationTest {
protected:
    BackendTest();
    ~BackendTest() override;

    /// One frame, once every request and everything that the backend has pushed has arrived.
    void StepFrame();
    /// Steps frames until the condition holds. Time stands still while a request is under way.
    void StepUntil(const std::function<bool()>& condition);

    template <class T>
    T Await(const Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    backend::LocalBackend peers;
};

}  // namespace brinehold

#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/async/Routine.h"
#include "platform/core/Application.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// A node of the scene that starts queued jobs on the main thread, in order, once a frame. A job that waits does not
/// hold up the next, and one queued during the drain starts in the same frame. Any thread may enqueue.
class NkJobQueue : public Script {
public:
    void Enqueue(Routine job);
    void Enqueue(Action<> action);
    static Routine ActionWrapper(Action<> action);

protected:
    /// What all the queues of one class share. Jobs wait here when their queue is destroyed, until there is another.
    struct Shared {
        void Shutdown() { executionQueue.clear(); }

        std::mutex lock;
        std::deque<Routine> executionQueue;
        Handle<NkJobQueue> instance;
    };

    template <class Queue>
    struct SharedBy : Shared {};

    explicit NkJobQueue(Shared& shared) : shared(shared) {}

    template <class Queue>
    static Handle<Queue> FindInstance() {
        return HandleCast<Queue>(Slot<SharedBy<Queue>>().instance);
    }

    template <class Queue>
    static Handle<Queue> FindOrCreateInstance(std::string nodeName) {
        const Handle<Queue> instance = FindInstance<Queue>();
        return instance ? instance : Node::Create(std::move(nodeName))->AddScript<Queue>();
    }

private:
    void Awake() override;
    void Update() override;
    std::optional<Routine> Dequeue();

    Shared& shared;
};

}  // namespace brinehold

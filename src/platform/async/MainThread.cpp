#include "platform/async/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Reports.h"

namespace brinehold {

struct MainThread::Inbox {
    struct Letter {
        Owner owner;
        Action<> action;
    };

    std::vector<Letter> TakeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(letters, {});
    }

    std::vector<Letter> Close() {
        const std::lock_guard lock(mutex);
        isClosed = true;
        return std::exchange(letters, {});
    }

    std::mutex mutex;
    std::vector<Letter> letters;
    bool isClosed = false;
};

struct MainThread::InboxSlot {
    ~InboxSlot() { Shutdown(); }
    void Shutdown() const { inbox->Close(); }

    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

MainThread::MainThread() : inbox(Slot<InboxSlot>().inbox) {}

void MainThread::Post(Owner owner, Action<> action) const {
    const std::lock_guard lock(inbox->mutex);
    if (!inbox->isClosed) {
        inbox->letters.push_back({std::move(owner), std::move(action)});
    }
}

bool MainThread::HasPostedWork() {
    Inbox& current = *Slot<InboxSlot>().inbox;
    const std::lock_guard lock(current.mutex);
    return !current.letters.empty();
}

void MainThread::RunPostedWork() {
    for (const Inbox::Letter& letter : Slot<InboxSlot>().inbox->TakeAll()) {
        if (letter.owner.IsAlive()) {
            Guarded([&] { letter.action(); });
        }
    }
}

}  // namespace brinehold

/*
 * Carries actions from other threads to the main thread through an inbox guarded by a mutex. Each
 * way back takes a sender number and the current frame when it is made, and `Post` stamps both on
 * its letters. `RunPostedWork` goes by the frame to choose which letters wait and by the number to
 * order the rest. The ways back share ownership of the inbox with its slot, so a late post finds
 * it closed and not destroyed.
 */
#include "platform/async/MainThread.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Reports.h"

namespace brinehold {

struct MainThread::Inbox {
    struct Letter {
        std::uint64_t sender;
        int madeInFrame;
        Owner owner;
        Action<> action;
    };

    std::vector<Letter> TakeAll() {
        const std::lock_guard lock(mutex);
        // Empties the inbox under the lock but leaves the actions to run without it, so that an
        // action may itself call `Post` without a deadlock.
        return std::exchange(letters, {});
    }

    std::vector<Letter> Close() {
        const std::lock_guard lock(mutex);
        // Set under the lock that `Post` holds while it tests the flag, so no post can slip in
        // after the last emptying.
        isClosed = true;
        return std::exchange(letters, {});
    }

    /// Letters taken but held back for the next frame.
    void Keep(std::vector<Letter> held) {
        const std::lock_guard lock(mutex);
        // Held letters go in front of those posted since `TakeAll`, which keeps the posts of one
        // sender in order.
        letters.insert(letters.begin(), std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
    }

    std::mutex mutex;
    std::vector<Letter> letters;
    bool isClosed = false;
    std::atomic<std::uint64_t> lastSender = 0;
};

struct MainThread::InboxSlot {
    ~InboxSlot() { Shutdown(); }
    void Shutdown() const { inbox->Close(); }

    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

MainThread::MainThread()
    : inbox(Slot<InboxSlot>().inbox), sender(++inbox->lastSender), madeInFrame(Time::FrameCount()) {}

void MainThread::Post(Owner owner, Action<> action) const {
    const std::lock_guard lock(inbox->mutex);
    if (!inbox->isClosed) {
        inbox->letters.push_back({sender, madeInFrame, std::move(owner), std::move(action)});
    }
}

void MainThread::RunPostedWork() {
    Inbox& current = *Slot<InboxSlot>().inbox;
    std::vector<Inbox::Letter> letters = current.TakeAll();
    // Work begun in this frame may have ended before this point or after it, as the threads raced; its letters wait
    // for the next frame either way.
    const int frame = Time::FrameCount();
    // In frame 8, letters from ways back made in frame 7 or before run now, and those made in
    // frame 8 are kept.
    const auto early = std::stable_partition(letters.begin(), letters.end(),
                                             [&](const Inbox::Letter& letter) { return letter.madeInFrame < frame; });
    current.Keep({std::make_move_iterator(early), std::make_move_iterator(letters.end())});
    letters.erase(early, letters.end());
    // The sort must be stable: letters from senders 3, 1, 3 run as 1, 3, 3, with both of sender
    // 3's in the order of posting.
    std::stable_sort(letters.begin(), letters.end(),
                     [](const Inbox::Letter& a, const Inbox::Letter& b) { return a.sender < b.sender; });
    for (const Inbox::Letter& letter : letters) {
        if (letter.owner.IsAlive()) {
            Guarded([&] { letter.action(); });
        }
    }
}

}  // namespace brinehold

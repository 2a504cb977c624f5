/*
 * Keeps coroutines alive by shared pointers and wakes them from two waiting lists, one gone
 * through after the update and one at the end of the frame. Each pass takes its list out of the
 * member before resuming anything, because a resumed coroutine may begin its next wait at once and
 * add to that member.
 */
#include "platform/async/Scheduler.h"

#include <iterator>
#include <utility>

#include "platform/async/Coroutine.h"
#include "platform/async/Time.h"

namespace brinehold {

Scheduler::~Scheduler() {
    Shutdown();
}

void Scheduler::Shutdown() {
    // Repeats until the list stays empty, as discarding a coroutine may lead to another `Keep`.
    while (!coroutines.empty()) {
        for (const auto& coroutine : std::exchange(coroutines, {})) {
            coroutine->Discard();
        }
    }
}

void Scheduler::Keep(std::shared_ptr<Coroutine> coroutine) {
    coroutines.push_back(std::move(coroutine));
}

void Scheduler::WaitAfterUpdate(Coroutine& coroutine, std::function<bool()> isOver) {
    afterUpdate.push_back({coroutine.shared_from_this(), std::move(isOver), Time::FrameCount()});
}

void Scheduler::WaitForEndOfFrame(Coroutine& coroutine) {
    atEndOfFrame.push_back(coroutine.shared_from_this());
}

void Scheduler::ResumeAfterUpdate() {
    FreeTheDead();
    const int frame = Time::FrameCount();
    std::vector<Waiter> stillWaiting;
    for (Waiter& waiter : std::exchange(afterUpdate, {})) {
        if (!waiter.coroutine->IsAlive()) {
            continue;
        }
        // A wait begun in frame 7 is first considered in frame 8, and its condition is not asked
        // before then.
        if (waiter.sinceFrame < frame && (!waiter.isOver || waiter.isOver())) {
            waiter.coroutine->Resume();
        } else {
            stillWaiting.push_back(std::move(waiter));
        }
    }
    // Those still waiting began before the ones added during this pass, so they go in front.
    afterUpdate.insert(afterUpdate.begin(), std::make_move_iterator(stillWaiting.begin()),
                       std::make_move_iterator(stillWaiting.end()));
}

void Scheduler::ResumeAtEndOfFrame() {
    for (const auto& coroutine : std::exchange(atEndOfFrame, {})) {
        coroutine->Resume();
    }
}

void Scheduler::FreeTheDead() {
    // Walks a copy, because stopping a coroutine may run code that changes the list.
    const auto snapshot = coroutines;
    for (const auto& coroutine : snapshot) {
        if (!coroutine->IsAlive()) {
            coroutine->Stop();
        }
    }
    // Goes by the frame and not by `IsAlive`, so a stopped coroutine that still has its frame is
    // kept for a later pass.
    std::erase_if(coroutines, [](const auto& coroutine) { return !coroutine->HasFrame(); });
}

}  // namespace brinehold

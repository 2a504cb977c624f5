/*
 * Finds or makes the slots behind static lookups and takes them down in two passes when the
 * application ends. The current application is kept per thread, and the free Slot function goes
 * through it. The list of made slots, in order of completion, drives both passes.
 */
#include "platform/core/Application.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Reports.h"

namespace brinehold {
namespace {

thread_local Application* current = nullptr;

}  // namespace

Application::Application(ApplicationOptions options) : options(std::move(options)) {
    current = this;
}

Application::~Application() {
    // Slots that look others up while ending must find this application, even if another is
    // current; that one is put back afterwards.
    Application* previous = std::exchange(current, this);
    ShutDownSlots();
    EndLifetime();
    DestroySlots();
    current = previous == this ? nullptr : previous;
}

Application& Application::Current() {
    if (!current) {
        throw InvalidOperationError("No application is running on this thread");
    }
    return *current;
}

Application* Application::CurrentOrNull() {
    return current;
}

void Application::SetCurrent(Application* application) {
    current = application;
}

std::size_t Application::ReserveSlot() {
    // Shared by all applications, because a type keeps one index for the whole process.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* Application::FindOrMake(std::size_t index, const SlotType& type) {
    std::atomic<void*>& slot = slots.at(index);
    if (void* found = slot) {
        return found;
    }
    // Making Sounds asks for FrameLoop inside this lock, hence the recursive mutex. The inner slot
    // is recorded first and so is destroyed later. The second check catches a slot that another
    // thread made during the wait.
    const std::lock_guard lock(making);
    if (!slot) {
        slot = type.make();
        made.push_back({index, type});
    }
    return slot;
}

std::vector<Application::MadeSlot> Application::MadeSlots() {
    const std::lock_guard lock(making);
    return made;
}

void Application::ShutDownSlots() {
    // Shutting one slot down can bring another into being, which must hear of the end too.
    std::size_t told = 0;
    for (auto known = MadeSlots(); told < known.size(); known = MadeSlots()) {
        for (std::size_t position = known.size(); position > told; --position) {
            const MadeSlot& slot = known.at(position - 1);
            Guarded([&] { slot.type.shutdown(slots.at(slot.index)); });
        }
        // If three slots were told and a fourth appeared meanwhile, the next round tells just the
        // fourth.
        told = known.size();
    }
}

void Application::DestroySlots() {
    while (!made.empty()) {
        const MadeSlot newest = made.back();
        made.pop_back();
        newest.type.destroy(slots.at(newest.index).exchange(nullptr));
    }
}

}  // namespace brinehold

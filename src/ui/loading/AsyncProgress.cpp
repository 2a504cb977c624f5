/*
 * Keeps one progress record that static setters fill and static getters read, with atomic counters
 * and a text guarded by a mutex.
 */
#include "ui/loading/AsyncProgress.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/core/Application.h"

namespace brinehold {
namespace {

struct Progress {
    // Starts at 1 so that a percentage asked for before SetMaxProgress is 0 / 1 = 0, not a
    // division by zero.
    std::atomic<int> maxProgress = 1;
    std::atomic<int> currentProgress = 0;
    std::mutex textAccess;
    std::string progressText;
};

}  // namespace

void AsyncProgress::SetMaxProgress(int max) {
    Slot<Progress>().maxProgress = max;
}

void AsyncProgress::SetCurrentProgress(int current) {
    Slot<Progress>().currentProgress = current;
}

void AsyncProgress::SetCurrentProgressToMax() {
    SetCurrentProgress(Slot<Progress>().maxProgress);
}

void AsyncProgress::SetProgressText(std::string text) {
    Progress& progress = Slot<Progress>();
    const std::lock_guard lock(progress.textAccess);
    progress.progressText = std::move(text);
}

float AsyncProgress::GetProgressPercentage() {
    const Progress& progress = Slot<Progress>();
    // The casts come before the division: 3 of 4 gives 0.75, where integers would give 0.
    return static_cast<float>(progress.currentProgress) / static_cast<float>(progress.maxProgress);
}

std::string AsyncProgress::GetProgressText() {
    Progress& progress = Slot<Progress>();
    const std::lock_guard lock(progress.textAccess);
    // The copy is made while the lock is held.
    return progress.progressText;
}

}  // namespace brinehold

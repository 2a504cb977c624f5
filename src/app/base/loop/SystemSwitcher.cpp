/*
 * Keeps the registered sets, the current key and the pause flag in one application slot, on which
 * all the static methods work. A frame phase runs the current named set and then the global one; a
 * switch tears down, initialises, announces and resumes, in that order.
 */
#include "app/base/loop/SystemSwitcher.h"

#include <map>
#include <utility>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "platform/core/Application.h"
#include "platform/ecs/Systems.h"

namespace brinehold {
namespace {

// `current` is empty or a key of `systems`, which the lookups with `at` rely on.
struct SystemSets {
    Ref<Systems> globalSystem;
    std::map<std::string, Ref<Systems>> systems;
    std::string current;
    bool runSystemExecution = false;
};

void RunPhase(void (Systems::*phase)()) {
    const SystemSets& sets = Slot<SystemSets>();
    // Pausing holds back the named set alone.
    if (!sets.current.empty() && sets.runSystemExecution) {
        (*sets.systems.at(sets.current).*phase)();
    }
    // A copy, because a system may reload the game, which lets go of the global set.
    if (const Ref<Systems> global = sets.globalSystem) {
        (*global.*phase)();
    }
}

}  // namespace

void SystemSwitcher::Add(const std::string& key, Ref<Systems> set) {
    Slot<SystemSets>().systems.emplace(key, std::move(set));
}

void SystemSwitcher::SwitchAndInitialize(std::string key) {
    SystemSets& sets = Slot<SystemSets>();
    if (!key.empty() && sets.systems.contains(key)) {
        TearDownCurrent();
        // Set before `Initialize`, so that systems can read the new key from `Current()` while
        // they are being set up.
        sets.current = key;
        sets.systems.at(key)->Initialize();
        // Announced last, when listeners find the new set initialised.
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_SWITCH_SYSTEM, key);
    }
    ResumeExecution();
}

void SystemSwitcher::TearDownCurrent() {
    SystemSets& sets = Slot<SystemSets>();
    if (sets.current.empty()) {
        return;
    }
    // The key is cleared only afterwards, so systems can still read it during their tear-down.
    sets.systems.at(sets.current)->TearDown();
    sets.current.clear();
}

std::string SystemSwitcher::Current() {
    return Slot<SystemSets>().current;
}

void SystemSwitcher::SetAsGlobal(Ref<Systems> set) {
    // `exchange` stores the new set and returns the old one, so the set is already in place when
    // it is initialised.
    if (std::exchange(Slot<SystemSets>().globalSystem, set) != set) {
        set->Initialize();
    }
}

void SystemSwitcher::GlobalTearDown() {
    TearDownCurrent();
    SystemSets& sets = Slot<SystemSets>();
    // This copy keeps the set alive until its tear-down has returned.
    if (const Ref<Systems> global = sets.globalSystem) {
        global->TearDown();
        sets.globalSystem = nullptr;
    }
}

void SystemSwitcher::PauseExecution() {
    Slot<SystemSets>().runSystemExecution = false;
}

void SystemSwitcher::ResumeExecution() {
    Slot<SystemSets>().runSystemExecution = true;
}

void SystemSwitcher::Execute() {
    RunPhase(&Systems::Execute);
}

void SystemSwitcher::LateExecute() {
    RunPhase(&Systems::LateExecute);
}

}  // namespace brinehold

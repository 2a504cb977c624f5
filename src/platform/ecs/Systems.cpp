/*
 * Sorts each added system into a list for every phase interface that it implements, and runs a
 * phase by walking its list. The lists hold plain pointers, so they rely on the references kept in
 * the member list, from which nothing here is removed.
 */
#include "platform/ecs/Systems.h"

#include <cstddef>
#include <utility>

namespace brinehold {
namespace {

template <class Phase>
void AddIfItHas(std::vector<Phase*>& phase, ISystem& system) {
    if (auto* member = dynamic_cast<Phase*>(&system)) {
        phase.push_back(member);
    }
}

template <class Phase>
void Run(const std::vector<Phase*>& phase, void (Phase::*step)()) {
    // By index, because a step may add a system.
    for (std::size_t index = 0; index < phase.size(); ++index) {
        (phase.at(index)->*step)();
    }
}

}  // namespace

Systems::Systems() = default;
Systems::~Systems() = default;

Systems& Systems::Add(Ref<ISystem> system) {
    AddIfItHas(initializeSystems, *system);
    AddIfItHas(executeSystems, *system);
    AddIfItHas(lateExecuteSystems, *system);
    AddIfItHas(tearDownSystems, *system);
    members.push_back(std::move(system));
    return *this;
}

const std::vector<Ref<ISystem>>& Systems::Members() const {
    return members;
}

void Systems::Initialize() {
    Run(initializeSystems, &IInitializeSystem::Initialize);
}

void Systems::Execute() {
    Run(executeSystems, &IExecuteSystem::Execute);
}

void Systems::LateExecute() {
    Run(lateExecuteSystems, &ILateExecuteSystem::LateExecute);
}

void Systems::TearDown() {
    Run(tearDownSystems, &ITearDownSystem::TearDown);
}

}  // namespace brinehold

/*
 * Keeps one list of scripts per step and calls them when the frame loop reaches the matching
 * phase. Scripts enter by Join and go by Leave, and each remembers its own index, so leaving takes
 * no search. Run first starts newcomers, then calls the step, and Compact closes the gaps left
 * behind. Destroyed objects wait in a separate list until the end of the frame or Shutdown.
 */
#include "platform/scene/Scene.h"

#include <utility>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"

namespace brinehold {

Scene::Scene() : top(new Node(*this)) {
    top->activeInHierarchy = true;
    FrameLoop& loop = Slot<FrameLoop>();
    loop.On(FramePhase::Fixed, this, [this] { Run(Script::FixedStep, &Script::FixedUpdate); });
    loop.On(FramePhase::Update, this, [this] { Run(Script::UpdateStep, &Script::Update); });
    loop.On(FramePhase::Late, this, [this] { Run(Script::LateStep, &Script::LateUpdate); });
    loop.On(FramePhase::EndOfFrame, this, [this] { FreeBuried(); });
}

Scene::~Scene() = default;

void Scene::Shutdown() {
    top->activeInHierarchy = false;
    top->DestroyChildren();
    FreeBuried();
}

Scene& Scene::Current() {
    return Slot<Scene>();
}

Handle<Node> Scene::Find(std::string_view name) {
    for (Node* node : Current().top->Descendants()) {
        if (node->ActiveInHierarchy() && node->name == name) {
            return node;
        }
    }
    return {};
}

void Scene::Join(Script& script, Script::Step step) {
    std::vector<Script*>& list = stepLists.at(step);
    script.steps.at(step).index = static_cast<int>(list.size());
    list.push_back(&script);
}

void Scene::Leave(Script& script, Script::Step step) {
    // Resetting the index makes a second Leave, or one for a step never joined, do nothing. The
    // slot is nulled rather than erased because a loop in Run may be using the positions.
    const int index = std::exchange(script.steps.at(step).index, -1);
    if (index >= 0) {
        stepLists.at(step).at(index) = nullptr;
    }
}

void Scene::Run(Script::Step step, void (Script::*call)()) {
    const std::vector<Script*>& starting = stepLists.at(Script::StartStep);
    // The size is read afresh each time, so a script enabled by another's Start is started in this
    // same round.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        if (Script* script = starting.at(i)) {
            script->Notify(&Script::RunStart);
        }
    }
    Compact(Script::StartStep);

    // Those that join meanwhile have not started, so they wait for the next round.
    const std::size_t count = stepLists.at(step).size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index each time, since a Join during the call can reallocate the list.
        if (Script* script = stepLists.at(step).at(i)) {
            script->Notify(call);
        }
    }
    Compact(step);
}

void Scene::Compact(Script::Step step) {
    std::vector<Script*>& list = stepLists.at(step);
    if (std::erase(list, nullptr) == 0) {
        return;
    }
    // Erasing moves later scripts forward in unchanged order: after [A, null, C] the index of C
    // drops from 2 to 1.
    int index = 0;
    for (Script* script : list) {
        script->steps.at(step).index = index++;
    }
}

void Scene::Bury(std::unique_ptr<LifetimeOwner> destroyed) {
    buried.push_back(std::move(destroyed));
}

void Scene::FreeBuried() {
    // A destructor may destroy further nodes.
    while (!buried.empty()) {
        // The batch is moved out first, so that a Bury from a destructor appends to a fresh list
        // and not to the one being cleared.
        std::exchange(buried, {}).clear();
    }
}

}  // namespace brinehold

#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Script.h"

namespace brinehold {

/// The application's one tree of nodes. It steps the scripts every frame and frees what was destroyed at its end.
class Scene : public LifetimeOwner {
public:
    Scene();
    ~Scene() override;
    void Shutdown();

    static Scene& Current();

    /// The nameless node above all top-level nodes, from which to walk or search the whole scene.
    Node& Top() const { return *top; }
    /// The shallowest active node of that name.
    static Handle<Node> Find(std::string_view name);

    template <class T>
    static Handle<T> FindScript(bool includeInactive = false) {
        return Current().Top().GetScriptInChildren<T>(includeInactive);
    }

private:
    friend class Node;
    friend class Script;
    friend class TemplateBuilder;

    Node& NodeOrTop(const Handle<Node>& node) const { return node ? *node : *top; }
    void Join(Script& script, Script::Step step);
    void Leave(Script& script, Script::Step step);
    void Run(Script::Step step, void (Script::*call)());
    void Compact(Script::Step step);
    void Bury(std::unique_ptr<LifetimeOwner> destroyed);
    void FreeBuried();

    /// In the order in which the scripts were enabled. One that leaves is nulled, so a list can change while it runs.
    std::array<std::vector<Script*>, Script::StepCount> stepLists;
    std::vector<std::unique_ptr<LifetimeOwner>> buried;
    std::unique_ptr<Node> top;
};

}  // namespace brinehold

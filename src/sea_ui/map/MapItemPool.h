#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Node.h"

namespace brinehold {

/// The copies of one hidden item of the chart, made beside it and reused on every redraw. An item hears `OnSpawn` when
/// it is taken and `OnDespawn` when it is given back.
template <class T>
class MapItemPool {
public:
    static constexpr int Prefilled = 20;

    void Fill(const Handle<T>& sample) {
        reference = sample;
        for (int i = 0; i < Prefilled; ++i) {
            free.push_back(Copy());
        }
    }

    Handle<T> Spawn() {
        Handle<T> item;
        while (!item && !free.empty()) {
            item = free.back();
            free.pop_back();
        }
        if (!item) {
            item = Copy();
        }
        item->OnSpawn();
        spawned.push_back(item);
        return item;
    }

    void DespawnAll() {
        for (const Handle<T>& item : spawned) {
            if (item) {
                item->OnDespawn();
                free.push_back(item);
            }
        }
        spawned.clear();
    }

    /// The pool forgets its items; they stay in the chart's tree, hidden.
    void Clear() {
        DespawnAll();
        free.clear();
    }

    const std::vector<Handle<T>>& Spawned() const { return spawned; }

private:
    Handle<T> Copy() {
        const Node& node = reference->GetNode();
        const Handle<Node> copy = node.Clone(node.Parent());
        copy->SetActive(false);
        return copy->template GetScript<T>();
    }

    Handle<T> reference;
    std::vector<Handle<T>> free;
    std::vector<Handle<T>> spawned;
};

}  // namespace brinehold

#pragma once

#include <string>
#include <type_traits>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

/// The base of scripts that apply the value at their `path` to a `TComponent` on their node (or to the `Node` itself).
///
/// It binds on its first frame if the branch holds a `TValue` by then, and otherwise tries again each time it is shown.
/// Once bound it follows the branch until it is destroyed, also while hidden.
template <class TComponent, class TValue>
class SceneBindingComponent : public Script, public BindingComponent<TValue> {
public:
    virtual void Bind() {
        binded = true;
        databinding->Bind<TValue>(*path, this);
    }

    virtual void Unbind() {
        databinding->Unbind<TValue>(*path, this);
        binded = false;
    }

    Setting<std::string> path{this, "path"};

protected:
    void Awake() override {
        if constexpr (std::is_same_v<TComponent, Node>) {
            component = &GetNode();
        } else {
            component = GetScript<TComponent>();
        }
    }

    void Start() override {
        started = true;
        BindIfPresent();
    }

    void OnEnable() override {
        if (started) {
            BindIfPresent();
        }
    }

    void OnDestroy() override {
        if (binded) {
            Unbind();
        }
    }

    Handle<TComponent> component;
    Injected<DataBindingService> databinding;
    bool binded = false;

private:
    void BindIfPresent() {
        if (!binded && databinding->GetData<TValue>(*path)) {
            Bind();
        }
    }

    bool started = false;
};

}  // namespace brinehold

#pragma once

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/TypeId.h"
#include "platform/scene/Scene.h"

namespace brinehold {

/// The base of a script that the scene holds once, and that code finds by its type.
template <class T>
class Singleton : public Script {
public:
    static bool Exists() { return static_cast<bool>(Find()); }

    /// Empty, with a line in the log, when the scene has none.
    static Handle<T> Instance() {
        if (!Exists()) {
            Log::Error("An instance of " + TypeId::Of<T>().Name() + " is needed in the scene, but there is none.");
        }
        return Find();
    }

private:
    struct Remembered {
        Handle<T> instance;
    };

    static Handle<T> Find() {
        Handle<T>& instance = Slot<Remembered>().instance;
        if (!instance) {
            instance = Scene::FindScript<T>();
        }
        return instance;
    }
};

}  // namespace brinehold

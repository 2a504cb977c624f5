#pragma once

#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Ref.h"
#include "platform/inject/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Script.h"
#include "platform/scene/templates/Fields.h"

namespace brinehold {

/// A script of the game's scene that registers its share of the services; the bodies are in `app/composition/`.
/// The three installers fill one container, so any of them resolves anything. Prefer an `Injected` field to `Resolve`.
class Installer : public Script {
public:
    template <class T>
    static Ref<T> Resolve() {
        return Slot<Container>().Resolve<T>();
    }

    template <class T>
    static std::vector<Ref<T>> ResolveAll() {
        return Slot<Container>().ResolveAll<T>();
    }

    virtual void InstallBindings(Container& container) = 0;
};

/// Registers the start-up, the save store, the interface, gestures, sound and time.
class CoreServicesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Child<Node> contextHudLayer{this, "contextHudLayer"};
    Child<Node> panelLayer{this, "panelLayer"};
    Child<Node> hudLayer{this, "hudLayer"};
    Child<Node> overlayLayer{this, "overlayLayer"};
    Child<Node> floatingUiLayer{this, "floatingUiLayer"};
};

/// Registers the services that every kind of level uses: maps, factories, the grid and the cameras.
class GameServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Child<Node> isometricCamera{this, "isometricCamera"};
    Child<Node> cartesianCamera{this, "cartesianCamera"};
    Child<Node> highlightCamera{this, "highlightCamera"};
};

/// Registers the systems, the command handlers and the migration blocks. It installs last.
class GameSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace brinehold

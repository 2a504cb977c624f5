#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeId.h"

namespace brinehold {

/// A request that the container cannot answer.
class ResolutionError : public Error {
public:
    using Error::Error;
};

/// Makes and holds the application's services, reached as `Slot<Container>()`. Objects name their collaborators with
/// `Injected` fields, which ask the container on first use.
///
///     container.BindSingle<GridService>();
///     container.BindSingle<BootstrapService>().Lazy().WithInterfaces<IInitializable>();
///     container.Build();
class Container {
    struct Provider;
    using Object = std::shared_ptr<void>;
    using Upcast = void* (*)(void*);

public:
    /// Refines the registration that returned it.
    template <class T>
    class Binding {
    public:
        /// Waits for the first request, in place of being made by `Build`.
        Binding& Lazy() {
            container.MakeLazy(provider);
            return *this;
        }

        /// Also answers requests for these base classes.
        template <class... Interfaces>
        Binding& WithInterfaces() {
            (container.AddContract(provider, TypeId::Of<Interfaces>(), &UpcastTo<Interfaces>), ...);
            return *this;
        }

        /// Answers requests for these base classes, and none for its own type.
        template <class... Interfaces>
        Binding& OnlyAs() {
            container.RemoveContract(provider, TypeId::Of<T>());
            return WithInterfaces<Interfaces...>();
        }

    private:
        friend class Container;

        Binding(Container& container, Provider& provider) : container(container), provider(provider) {}

        template <class Interface>
        static void* UpcastTo(void* object) {
            return static_cast<Interface*>(static_cast<T*>(object));
        }

        Container& container;
        Provider& provider;
    };

    Container();
    ~Container();

    /// One shared instance, constructed from copies of `arguments`.
    template <class T, class... Arguments>
    Binding<T> BindSingle(Arguments... arguments) {
        return {*this, Add(TypeId::Of<T>(), {}, true, [=] { return Object(new T(arguments...)); })};
    }

    /// One shared instance that `make` returns as a `Ref<T>`; for constructors that take other services.
    template <class T, class Factory>
    Binding<T> BindSingleFrom(Factory make) {
        return {*this, Add(TypeId::Of<T>(), {}, true, [make] { return Object(Ref<T>(make()).Shared()); })};
    }

    /// A new instance for every request. Unless it is lazy, `Build` makes one too, which nobody keeps.
    template <class T>
    Binding<T> BindPerRequest() {
        return {*this, Add(TypeId::Of<T>(), {}, false, [] { return Object(new T()); })};
    }

    /// An object made elsewhere. With an id it answers only requests that name the id.
    template <class T>
    Binding<T> BindInstance(const Ref<T>& instance, std::string id = {}) {
        return {*this, AddInstance(TypeId::Of<T>(), std::move(id), instance.Shared())};
    }

    /// Answers every request for `T` with `instance`, whatever is bound before or after. For tests.
    template <class T>
    void Override(const std::type_identity_t<Ref<T>>& instance) {
        overrides.insert_or_assign(TypeId::Of<T>(), instance.Shared());
    }

    /// Makes the eager objects in the order of registration, runs the initialise hooks and starts the tick hooks.
    void Build();

    /// Throws `ResolutionError` unless exactly one registration answers. `T` may be only forward-declared.
    template <class T>
    Ref<T> Resolve(std::string_view id = {}) {
        return Ref<T>(std::static_pointer_cast<T>(Resolve(TypeId::Of<T>(), id).object));
    }

    /// Every object registered under `T` without an id, in the order of registration.
    template <class T>
    std::vector<Ref<T>> ResolveAll() {
        std::vector<Ref<T>> all;
        for (const Object& object : ResolveAll(TypeId::Of<T>())) {
            all.emplace_back(std::static_pointer_cast<T>(object));
        }
        return all;
    }

    template <class T>
    bool Has(std::string_view id = {}) const {
        return Has(TypeId::Of<T>(), id);
    }

private:
    friend class InjectedBase;

    struct Contract {
        Provider* provider;
        /// Null under the object's own type.
        Upcast upcast;
    };

    struct Resolved {
        Object object;
        bool isKeptByContainer;
    };

    Provider& Add(TypeId type, std::string id, bool isSingle, std::function<Object()> make);
    Provider& AddInstance(TypeId type, std::string id, Object instance);
    void AddContract(Provider& provider, TypeId type, Upcast upcast);
    void RemoveContract(const Provider& provider, TypeId type);
    void MakeLazy(Provider& provider);

    std::vector<Contract> Find(TypeId type, std::string_view id) const;
    bool Has(TypeId type, std::string_view id) const;
    Resolved Resolve(TypeId type, std::string_view id);
    std::vector<Object> ResolveAll(TypeId type);
    Object Provide(const Contract& contract);
    Object Provide(Provider& provider);

    Lifetime lifetime;
    std::vector<std::unique_ptr<Provider>> providers;
    std::unordered_map<TypeId, std::vector<Contract>> contracts;
    std::unordered_map<TypeId, Object> overrides;
    std::vector<Provider*> madeSingles;
    std::vector<Object> ticking;
};

}  // namespace brinehold

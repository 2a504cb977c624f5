#include "platform/inject/Container.h"

#include <fmt/format.h>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/inject/Hooks.h"

namespace brinehold {
namespace {

std::string Describe(TypeId type, std::string_view id) {
    return id.empty() ? type.Name() : fmt::format("{} with the id \"{}\"", type.Name(), id);
}

}  // namespace

struct Container::Provider {
    TypeId type;
    std::string id;
    bool isSingle;
    std::function<Object()> make;
    Object instance = nullptr;
    bool isEager = true;
    bool isBeingMade = false;
};

Container::Container() = default;

Container::~Container() {
    lifetime.End();
    ticking.clear();
    while (!madeSingles.empty()) {
        madeSingles.back()->instance.reset();
        madeSingles.pop_back();
    }
}

Container::Provider& Container::Add(TypeId type, std::string id, bool isSingle, std::function<Object()> make) {
    providers.push_back(std::make_unique<Provider>(Provider{type, std::move(id), isSingle, std::move(make)}));
    AddContract(*providers.back(), type, nullptr);
    return *providers.back();
}

Container::Provider& Container::AddInstance(TypeId type, std::string id, Object instance) {
    if (!instance) {
        throw ArgumentError(fmt::format("Cannot bind an empty instance of {}", type.Name()));
    }
    Provider& provider = Add(type, std::move(id), true, nullptr);
    provider.instance = std::move(instance);
    madeSingles.push_back(&provider);
    return provider;
}

void Container::AddContract(Provider& provider, TypeId type, Upcast upcast) {
    contracts[type].push_back({&provider, upcast});
}

void Container::RemoveContract(const Provider& provider, TypeId type) {
    std::erase_if(contracts[type], [&](const Contract& contract) { return contract.provider == &provider; });
}

void Container::MakeLazy(Provider& provider) {
    provider.isEager = false;
}

void Container::Build() {
    // By index, because a constructor may register more.
    for (std::size_t index = 0; index < providers.size(); ++index) {
        Provider& provider = *providers.at(index);
        if (provider.isEager) {
            Provide(provider);
        }
    }
    for (const Ref<IInitializable>& initializable : ResolveAll<IInitializable>()) {
        initializable->Initialize();
    }
    for (const Ref<ITickable>& tickable : ResolveAll<ITickable>()) {
        Slot<FrameLoop>().On(FramePhase::Update, lifetime, [object = tickable.Get()] { object->Tick(); });
        ticking.push_back(tickable.Shared());
    }
}

std::vector<Container::Contract> Container::Find(TypeId type, std::string_view id) const {
    const auto found = contracts.find(type);
    if (found == contracts.end()) {
        return {};
    }
    std::vector<Contract> matching = found->second;
    std::erase_if(matching, [&](const Contract& contract) { return contract.provider->id != id; });
    return matching;
}

bool Container::Has(TypeId type, std::string_view id) const {
    return (id.empty() && overrides.contains(type)) || !Find(type, id).empty();
}

Container::Resolved Container::Resolve(TypeId type, std::string_view id) {
    if (id.empty() && overrides.contains(type)) {
        return {overrides.at(type), true};
    }
    const std::vector<Contract> matching = Find(type, id);
    if (matching.empty()) {
        throw ResolutionError(fmt::format("Nothing is bound for {}", Describe(type, id)));
    }
    if (matching.size() > 1) {
        throw ResolutionError(fmt::format("{} objects are bound for {}", matching.size(), Describe(type, id)));
    }
    return {Provide(matching.front()), matching.front().provider->isSingle};
}

std::vector<Container::Object> Container::ResolveAll(TypeId type) {
    if (overrides.contains(type)) {
        return {overrides.at(type)};
    }
    std::vector<Object> all;
    for (const Contract& contract : Find(type, {})) {
        all.push_back(Provide(contract));
    }
    return all;
}

Container::Object Container::Provide(const Contract& contract) {
    const Object object = Provide(*contract.provider);
    return contract.upcast ? Object(object, contract.upcast(object.get())) : object;
}

Container::Object Container::Provide(Provider& provider) {
    if (const auto replaced = overrides.find(provider.type); replaced != overrides.end() && provider.id.empty()) {
        return replaced->second;
    }
    if (provider.instance) {
        return provider.instance;
    }
    if (std::exchange(provider.isBeingMade, true)) {
        throw ResolutionError(fmt::format("{} is needed by its own constructor", provider.type.Name()));
    }
    Object object;
    try {
        object = provider.make();
    } catch (...) {
        provider.isBeingMade = false;
        throw;
    }
    provider.isBeingMade = false;
    if (provider.isSingle) {
        provider.instance = object;
        madeSingles.push_back(&provider);
    }
    return object;
}

}  // namespace brinehold

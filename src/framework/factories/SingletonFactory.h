#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/factories/AbstractFactory.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// An object that knows its own key.
class ISingletonInstance {
public:
    virtual ~ISingletonInstance() = default;

    virtual std::string GetSingletonKey() const = 0;
};

/// Supplies the objects that a factory starts with.
template <class T>
class IFactoryInitializer {
public:
    virtual ~IFactoryInitializer() = default;

    virtual void Init() = 0;
    virtual std::vector<Ref<T>> GetAllData() const = 0;
};

/// A factory that fills itself from its initializer, each object under its own key.
class SingletonFactory : public AbstractFactory<std::string, Ref<ISingletonInstance>> {
public:
    explicit SingletonFactory(Ref<IFactoryInitializer<ISingletonInstance>> initializer)
        : initializer(std::move(initializer)) {}

    void Init(bool preventValueOverride) override {
        AbstractFactory::Init(preventValueOverride);
        for (const Ref<ISingletonInstance>& item : initializer->GetAllData()) {
            Add(item->GetSingletonKey(), item);
        }
    }

private:
    Ref<IFactoryInitializer<ISingletonInstance>> initializer;
};

}  // namespace brinehold

#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/binding/BindingNode.h"

namespace brinehold {

/// A tree of named values that screens show without knowing who writes them. A value lives at a branch, a dotted path
/// such as "game.ui.economy.sc", and has exactly one type. The tree only grows, and outlasts reloads.
class DataBindingService {
public:
    /// The ordinary way to write a value. Where the branch is a plain node, or holds another type, nothing happens
    /// unless `overrideData` is set.
    template <class T>
    DataBindingService& AddData(std::string_view branch, T defaultValue, bool overrideData = false) {
        if (const Ref<binding::Data<T>> data = GetData<T>(branch)) {
            data->SetValue(std::move(defaultValue));
        } else {
            Insert(MakeRef<binding::Data<T>>(std::string(branch), std::move(defaultValue)), overrideData);
        }
        return *this;
    }

    /// Texts are always kept as `std::string`.
    DataBindingService& AddData(std::string_view branch, const char* defaultValue, bool overrideData = false);

    template <class T>
    Ref<binding::Data<T>> GetData(std::string_view branch) const {
        return RefCast<binding::Data<T>>(ExtractNode(branch));
    }

    /// Calls the component at once. A branch without a `T` is given the default one.
    template <class T>
    DataBindingService& Bind(std::string_view branch, BindingComponent<T>* component) {
        if (branch.empty()) {
            return *this;
        }
        if (!GetData<T>(branch)) {
            AddData<T>(branch, T{}, true);
        }
        const Ref<binding::Data<T>> data = GetData<T>(branch);
        const Handle<BindingComponent<T>> handle = component;
        if (std::ranges::count(data->bindedComponents, handle) == 0) {
            data->bindedComponents.push_back(handle);
            component->OnValueChanged(data->branch, T(data->Value()));
        }
        return *this;
    }

    template <class T>
    void Unbind(std::string_view branch, BindingComponent<T>* component) {
        if (const Ref<binding::Data<T>> data = GetData<T>(branch)) {
            std::erase(data->bindedComponents, Handle<BindingComponent<T>>(component));
        }
    }

    Ref<binding::Node> ExtractNode(std::string_view branch) const;
    bool ContainsNode(std::string_view branch) const { return static_cast<bool>(ExtractNode(branch)); }

private:
    void Insert(const Ref<binding::Node>& node, bool overrideData);
    void Attach(const Ref<binding::Node>& node);
    void Replace(const Ref<binding::Node>& existing, const Ref<binding::Node>& node);
    Ref<binding::Node> Find(std::string_view branch) const;

    std::vector<Ref<binding::Node>> dataRoots;
};

}  // namespace brinehold

#pragma once

#include <utility>

#include "platform/core/Event.h"

namespace brinehold {

/// A value that tells its listeners when it changes. Setting the value that it already has tells nobody.
template <class T>
class BindableProperty {
public:
    BindableProperty(T value = {}) : value(std::move(value)) {}

    const T& Value() const { return value; }

    void SetValue(T newValue) {
        if (!(newValue == value)) {
            value = std::move(newValue);
            InvokeOnChanged();
        }
    }

    /// Also calls the listener at once.
    void SubscribeToChanged(Owner owner, Action<T> listener) {
        OnChanged.Add(std::move(owner), listener);
        listener(value);
    }

    void UnsubscribeFromChanged(const Owner& owner) { OnChanged.Remove(owner); }
    void InvokeOnChanged() const { OnChanged.Raise(value); }

    Event<T> OnChanged;

private:
    T value;
};

}  // namespace brinehold

#pragma once

#include <utility>

namespace brinehold {

/// A value that tells its listeners when it changes.
// TODO(ui): the listeners.
template <class T>
class BindableProperty {
public:
    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

private:
    T value{};
};

}  // namespace brinehold

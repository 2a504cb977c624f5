#pragma once

#include <string>

#include "platform/core/Lifetime.h"

namespace brinehold {

/// Anything that follows a branch of the data-binding tree.
template <class T>
class BindingComponent : public virtual LifetimeOwner {
public:
    virtual void OnValueChanged(const std::string& branch, const T& value) = 0;
};

}  // namespace brinehold

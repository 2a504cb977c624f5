#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

/// The entities of a group at one moment, oldest first. It costs nothing to copy and never changes, so a loop over it
/// may create and destroy entities. One that was destroyed meanwhile is still listed, without components.
template <class E>
class EntityList {
public:
    using Vector = std::vector<Ref<E>>;
    using value_type = Ref<E>;
    using const_iterator = typename Vector::const_iterator;

    explicit EntityList(std::shared_ptr<const Vector> entities) : entities(std::move(entities)) {}

    const_iterator begin() const { return entities->begin(); }
    const_iterator end() const { return entities->end(); }
    std::size_t size() const { return entities->size(); }
    bool empty() const { return entities->empty(); }
    Ref<E> at(std::size_t index) const { return entities->at(index); }

    /// The oldest entity, or none.
    Ref<E> FirstOrNone() const { return empty() ? nullptr : at(0); }

private:
    std::shared_ptr<const Vector> entities;
};

}  // namespace brinehold

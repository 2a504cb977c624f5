/*
 * Changes a stock by signed amounts and keeps the result between an empty and a full container.
 */
#include "entities/components/ObjectContainerComponent.h"

#include <algorithm>

namespace brinehold {

bool ObjectContainerComponent::IsFull() const {
    return currentAmount >= containerStorage;
}

bool ObjectContainerComponent::IsEmpty() const {
    return currentAmount < 1;
}

bool ObjectContainerComponent::Add(int amount) {
    if (IsFull()) {
        return false;
    }
    // With a storage of 10, 8 plus 5 gives 10, while 0 plus 0 gives 1.
    currentAmount = std::max(1, std::min(std::max(currentAmount, 0) + amount, containerStorage));
    return true;
}

bool ObjectContainerComponent::Remove(int amount) {
    if (IsEmpty()) {
        return false;
    }
    currentAmount = std::max(0, std::min(currentAmount + amount, containerStorage));
    return true;
}

}  // namespace brinehold

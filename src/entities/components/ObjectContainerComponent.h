#pragma once

#include <string>

namespace brinehold {

/// A stock of one thing that an object produces and gives out.
struct ObjectContainerComponent {
    int currentAmount = 0;
    int containerStorage = 0;
    /// The object or the loot table that it gives out.
    std::string containObject;

    bool IsFull() const;
    bool IsEmpty() const;

    /// Refuses when full. Otherwise the stock is at least 1 afterwards, whatever the amount.
    bool Add(int amount);
    /// Refuses when empty. The amount is a signed change: pass -2 to give out two.
    bool Remove(int amount);
};

}  // namespace brinehold

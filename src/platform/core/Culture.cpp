/*
 * Keeps the culture's name in an application slot, so each application has its own and starts out
 * invariant. A new name is stored without a check.
 */
#include "platform/core/Culture.h"

#include <utility>

#include "platform/core/Application.h"

namespace brinehold::Culture {
namespace {

struct CurrentCulture {
    std::string name = Invariant;
};

}  // namespace

std::string CurrentName() {
    return Slot<CurrentCulture>().name;
}

std::string CurrentDisplayName() {
    return CurrentName() == Invariant ? "Invariant" : CurrentName();
}

void SetCurrent(std::string name) {
    Slot<CurrentCulture>().name = std::move(name);
}

}  // namespace brinehold::Culture

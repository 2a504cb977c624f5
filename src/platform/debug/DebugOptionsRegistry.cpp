/*
 * Keeps the page factories by class name and makes a fresh page from them on request.
 */
#ifdef BRINEHOLD_DEBUG_TOOLS

#include "platform/debug/DebugOptionsRegistry.h"

#include "platform/core/Application.h"

namespace brinehold {

namespace {

struct RegisteredPages {
    std::map<std::string, DebugOptionsRegistry::Factory> byClassName;
};

}  // namespace

// Register writes through this same map, so registering a name again replaces its factory. An
// unknown name is not added by looking it up.
std::map<std::string, DebugOptionsRegistry::Factory>& DebugOptionsRegistry::Factories() {
    return Slot<RegisteredPages>().byClassName;
}

std::optional<DebugPage> DebugOptionsRegistry::Create(const std::string& className) {
    const auto found = Factories().find(className);
    if (found == Factories().end()) {
        return std::nullopt;
    }
    return found->second();
}

bool DebugOptionsRegistry::Has(const std::string& className) {
    return Factories().contains(className);
}

}  // namespace brinehold

#endif

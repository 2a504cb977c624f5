/*
 * Keeps the map from script and element names to the factories of their scripts.
 */
#include "platform/scene/templates/ScriptRegistry.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "platform/core/Errors.h"

namespace brinehold {

namespace {

// Created on first use, so registrations that run before `main` find it ready in whatever order
// files are initialised. "node" is known but brings no scripts, which differs from the null of an
// unknown name.
auto& Registrations() {
    static std::map<std::string, std::vector<ScriptRegistry::Factory>, std::less<>> registrations{{"node", {}}};
    return registrations;
}

}  // namespace

bool ScriptRegistry::Add(std::string_view name, std::vector<Factory> factories) {
    if (!Registrations().emplace(name, std::move(factories)).second) {
        throw InvalidOperationError(fmt::format("The script or element \"{}\" is registered twice", name));
    }
    return true;
}

const std::vector<ScriptRegistry::Factory>* ScriptRegistry::Find(std::string_view name) {
    const auto found = Registrations().find(name);
    return found == Registrations().end() ? nullptr : &found->second;
}

}  // namespace brinehold

#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace brinehold {

class Script;

/// The scripts and element types that templates can name. It is filled before `main` by the two macros below and never
/// changes afterwards.
class ScriptRegistry {
public:
    using Factory = std::unique_ptr<Script> (*)();

    template <class... Scripts>
    static bool Register(std::string_view name) {
        return Add(name, {&Make<Scripts>...});
    }

    /// The scripts that a name stands for, or null for an unknown name.
    static const std::vector<Factory>* Find(std::string_view name);

private:
    template <class T>
    static std::unique_ptr<Script> Make() {
        return std::unique_ptr<Script>(new T());
    }

    static bool Add(std::string_view name, std::vector<Factory> factories);
};

}  // namespace brinehold

#define BRINEHOLD_JOIN_NAMES(a, b) a##b
#define BRINEHOLD_REGISTRATION(line) [[maybe_unused]] static const bool BRINEHOLD_JOIN_NAMES(registered, line)

/// In a script's .cpp: lets templates say `script="Type"` or `<Type/>`.
#define REGISTER_SCRIPT(Type) BRINEHOLD_REGISTRATION(__LINE__) = ::brinehold::ScriptRegistry::Register<Type>(#Type)

/// `REGISTER_ELEMENT("image", Widget, Image);` makes `<image>` a node with those scripts. Tags start in lower case.
#define REGISTER_ELEMENT(tag, ...) \
    BRINEHOLD_REGISTRATION(__LINE__) = ::brinehold::ScriptRegistry::Register<__VA_ARGS__>(tag)

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace brinehold {

/// Where and how a new copy of a template starts. It is settled before any of its scripts wakes.
struct Placement {
    Handle<Node> parent;
    /// In the world. What is left out stays as the template has it, relative to the parent.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<bool> active;
};

/// Makes nodes from the XML templates in content/views/. An address is a file's path in there without ".xml".
/// A missing or faulty template is a `ContentError` that names file and line, and leaves nothing in the scene.
class Templates {
public:
    static Handle<Node> Instantiate(std::string_view address, const Handle<Node>& parent = {});
    static Handle<Node> InstantiateAt(std::string_view address, const Placement& placement);

    /// Gives the script on the copy's root.
    template <class T>
    static Handle<T> Instantiate(std::string_view address, const Handle<Node>& parent = {}) {
        return Instantiate(address, parent)->GetScript<T>();
    }

    /// Builds XML that is in no file. It can use the content's kits and styles.
    static Handle<Node> InstantiateText(std::string_view xml, const Handle<Node>& parent = {});
    /// Adds XML as if it were the file of that address.
    static void Add(std::string_view address, std::string_view xml);

    static bool Exists(std::string_view address);
    /// The name that a copy's root will have.
    static std::string NameOf(std::string_view address);
    /// Both lists are sorted. A template's root names its labels: `labels="panels"`.
    static std::vector<std::string> WithLabel(std::string_view label);
    static std::vector<std::string> Addresses();
    /// Builds the template and its inline prototypes without waking anything, and throws what is wrong with them.
    static void Check(std::string_view address);
};

}  // namespace brinehold

#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Templates.h"
#include "platform/scene/templates/TemplateReader.h"

namespace brinehold {

/// Turns an expanded template into nodes. It makes the whole tree first, so that fields can point anywhere in it, then
/// lets every script read its element, and wakes them only when all of that has worked.
class TemplateBuilder {
public:
    using Source = std::shared_ptr<const TemplateElement>;

    /// With an `original`, the copy takes over its names, transforms and active flags.
    static Handle<Node> Build(const Source& source, const Placement& placement, const Node* original = nullptr);
    static void Check(const Source& source, const Handle<Node>& parent);
    static Source SourceOf(const Node& node) { return node.source; }

private:
    struct Unread {
        Script* script;
        TemplateReader reader;
    };

    void Load(Node& root, const Source& source);
    void BuildNode(Node& node, const Source& source);
    void AddScripts(std::string_view name, const TemplateReader& reader);
    static void CopyState(const Node& original, Node& copy);

    std::vector<Unread> scripts;
};

}  // namespace brinehold

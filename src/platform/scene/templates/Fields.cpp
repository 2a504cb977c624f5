/*
 * Fills a script's fields from its template element and the nodes around it. Fields link
 * themselves to their owner as they are constructed, and ReadFields later walks that chain and
 * lets each one read its own value. Child fields and lists share FindNodeParts, which searches
 * below the script's node by name or follows "@" references; a Prototype keeps an address or an
 * inline element from which copies are made on demand.
 */
#include "platform/scene/templates/Fields.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/scene/Templates.h"
#include "platform/scene/templates/TemplateBuilder.h"
#include "platform/scene/templates/TemplateElement.h"

namespace brinehold {

namespace {

/// Each name of the path may be any depth below the one before; "*" stands for all direct children.
void CollectMatches(Node& from, std::string_view path, NodePart::Finder finder, std::vector<NodePart>& found) {
    // The path is used up, so this node is the candidate. It counts only if the finder gets
    // something from it, so a node of the right name without the wanted script is passed over.
    if (path.empty() || path == ".") {
        if (NodePart part = finder(from); part.address) {
            found.push_back(std::move(part));
        }
        return;
    }
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // For "deck/mast", each descendant named "deck" is searched in turn for "mast" at any depth
    // below it.
    for (Node* node : from.Descendants()) {
        if (name == "*" ? node->Parent() == &from : node->name == name) {
            CollectMatches(*node, slash == path.npos ? "" : path.substr(slash + 1), finder, found);
        }
    }
}

/// Looks below the script's node first and then ever further out, so that a script can point at a sibling or ancestor.
std::vector<NodePart> FollowReference(const TemplateReader& reader, std::string_view reference, NodePart::Finder finder,
                                      TypeId type) {
    const std::string_view path = reference.substr(reference.starts_with('@') ? 1 : 0);
    std::vector<NodePart> found;
    // The climb ends at the first scope with a match, so the nearest one wins. To reach a sibling,
    // the first round fails below the script's node and the second finds it below the parent. The
    // path "." gets a single round, as it means the script's own node.
    for (Node* scope = &reader.GetNode(); scope && found.empty(); scope = path == "." ? nullptr : scope->Parent()) {
        CollectMatches(*scope, path, finder, found);
        // The search covers descendants only, so a scope that is itself the named ancestor is
        // tested here.
        if (found.empty() && scope->name == path) {
            CollectMatches(*scope, ".", finder, found);
        }
    }
    if (found.empty()) {
        reader.Fail(fmt::format("\"{}\" names no {}", reference, type.Name()));
    }
    return found;
}

std::shared_ptr<const TemplateElement> FindPrototype(const TemplateElement& element, std::string_view name) {
    for (const auto& child : element.children) {
        if (child->IsPrototype() && child->Value("prototype") == name) {
            return child;
        }
        // Other prototypes are not searched inside, because what they contain belongs to their own
        // copies. The first match in document order is taken.
        if (auto found = child->IsPrototype() ? nullptr : FindPrototype(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void FieldOwner::ReadFields(const TemplateReader& reader) {
    for (Field* field = firstField; field; field = field->next) {
        field->Read(reader);
    }
}

// Appends to the owner's chain, so fields are read in the order of their declaration. The chain
// points straight at the members, which is why neither fields nor owners can be copied.
Field::Field(FieldOwner* owner, const char* name) : name(name) {
    (owner->lastField ? owner->lastField->next : owner->firstField) = this;
    owner->lastField = this;
}

std::vector<NodePart> FindNodeParts(const TemplateReader& reader, const char* name, NodePart::Finder finder,
                                    TypeId type) {
    std::vector<NodePart> found;
    // Without the "@" an attribute of this name is another script's setting.
    if (!reader.Element().Value(name).starts_with('@')) {
        CollectMatches(reader.GetNode(), name, finder, found);
        return found;
    }
    for (const std::string_view reference : AttributeWords(*reader.Attribute(name))) {
        const std::vector<NodePart> matches = FollowReference(reader, reference, finder, type);
        found.insert(found.end(), matches.begin(), matches.end());
    }
    return found;
}

ChildField::ChildField(FieldOwner* owner, const char* name, NodePart::Finder finder, TypeId type, bool required)
    : Field(owner, name), finder(finder), type(type), required(required) {}

ChildField::~ChildField() = default;

void* ChildField::CheckedAddress() const {
    // The address is a bare pointer that means something only while its owner lives, so the owner
    // is asked at every access.
    if (!*this) {
        throw NullReferenceError(fmt::format("The {} \"{}\" is absent or destroyed", type.Name(), name));
    }
    return part.address;
}

void ChildField::Read(const TemplateReader& reader) {
    // A reference that matches nothing fails in here, even for an optional child. An empty result
    // therefore means that the search by name found none.
    const std::vector<NodePart> found = FindNodeParts(reader, name, finder, type);
    if (!found.empty()) {
        part = found.front();
    } else if (required) {
        reader.Fail(fmt::format("<{}> needs a {} named \"{}\"", reader.Element().tag, type.Name(), name));
    }
}

Prototype::Prototype(FieldOwner* owner, const char* name, Need need) : Field(owner, name), need(need) {}

Prototype::~Prototype() = default;

void Prototype::Read(const TemplateReader& reader) {
    // An address in the attribute wins over an inline element, and it is checked now, so that a
    // wrong one shows at loading and not at the first copy.
    if (reader.Read(name, address)) {
        if (!Templates::Exists(address)) {
            reader.FailValue(name);
        }
        return;
    }
    inlined = FindPrototype(reader.Element(), name);
    // A script written as an element of its own has its own children, so the element of the node
    // that carries it is searched next.
    if (const auto nodeElement = TemplateBuilder::SourceOf(reader.GetNode()); !inlined && nodeElement) {
        inlined = FindPrototype(*nodeElement, name);
    }
    if (!inlined && need == Required) {
        reader.Fail(fmt::format("<{0}> needs {1}=\"address\" or an element with prototype=\"{1}\"",
                                reader.Element().tag, name));
    }
}

Handle<Node> Prototype::Instantiate(const Handle<Node>& parent) const {
    if (!*this) {
        throw NullReferenceError(fmt::format("The prototype \"{}\" is absent", name));
    }
    return inlined ? TemplateBuilder::Build(inlined, {.parent = parent}) : Templates::Instantiate(address, parent);
}

}  // namespace brinehold

/*
 * Looks up and edits an element's attributes by name, and tells scripts from nodes by the tag. A
 * lookup scans the list and gives the first match, while Set and Take drop each attribute of that
 * name, so that Set leaves exactly one. FailAt joins a place and a message into the exception.
 */
#include "platform/scene/templates/TemplateElement.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

const TemplateAttribute* TemplateElement::Find(std::string_view name) const {
    for (const TemplateAttribute& attribute : attributes) {
        if (attribute.name == name) {
            return &attribute;
        }
    }
    return nullptr;
}

std::string TemplateElement::Value(std::string_view name) const {
    const TemplateAttribute* attribute = Find(name);
    return attribute ? attribute->value : "";
}

const std::string& TemplateElement::PlaceOf(const TemplateAttribute& attribute) const {
    return attribute.place ? *attribute.place : place;
}

void TemplateElement::Set(TemplateAttribute attribute) {
    // Removing first means that a replaced attribute moves to the end of the list and loses its
    // old place and flag.
    Take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::string TemplateElement::Take(std::string_view name) {
    std::string value = Value(name);
    std::erase_if(attributes, [&](const TemplateAttribute& attribute) { return attribute.name == name; });
    return value;
}

bool TemplateElement::IsScript() const {
    return !tag.empty() && tag.front() >= 'A' && tag.front() <= 'Z';
}

bool TemplateElement::IsNode() const {
    // A tag that is neither capitalised nor known to the registry is a plain entry, neither script
    // nor node.
    return !IsScript() && ScriptRegistry::Find(tag);
}

void FailAt(std::string_view place, std::string_view message) {
    throw ContentError(fmt::format("{}: {}", place, message));
}

}  // namespace brinehold

/*
 * Gives scripts access to an element and notes what they asked for. Attribute, Text and Elements
 * set the read flags on the shared element, which are mutable for this purpose, while Has and the
 * failure methods leave them alone. The failures end in FailAt, which throws.
 */
#include "platform/scene/templates/TemplateReader.h"

#include <fmt/format.h>

#include "platform/scene/templates/TemplateElement.h"

namespace brinehold {

std::optional<std::string_view> TemplateReader::Attribute(std::string_view name) const {
    const TemplateAttribute* attribute = element->Find(name);
    if (!attribute) {
        return std::nullopt;
    }
    attribute->read = true;
    // The view points into the element's own string, so it must not outlive the element or a
    // change to the attribute.
    return attribute->value;
}

bool TemplateReader::Has(std::string_view name) const {
    return element->Find(name) != nullptr;
}

const std::string& TemplateReader::Text() const {
    element->textRead = true;
    return element->text;
}

std::vector<TemplateReader> TemplateReader::Elements(std::string_view tag) const {
    std::vector<TemplateReader> readers;
    for (const auto& child : element->children) {
        if (child->tag == tag) {
            // Marks only the child itself. Its attributes and text have flags of their own, set
            // through the new reader.
            child->read = true;
            readers.emplace_back(*child, *node);
        }
    }
    return readers;
}

void TemplateReader::Fail(std::string_view message) const {
    FailAt(element->place, message);
}

void TemplateReader::FailValue(std::string_view name) const {
    const TemplateAttribute* attribute = element->Find(name);
    if (!attribute) {
        FailMissing(name);
    }
    // The attribute's own place comes first, so a bad value from a style or kit is reported where
    // it was written.
    FailAt(element->PlaceOf(*attribute),
           fmt::format("\"{}\" is not a valid {} for <{}>", attribute->value, name, element->tag));
}

void TemplateReader::FailMissing(std::string_view name) const {
    Fail(fmt::format("<{}> needs the attribute \"{}\"", element->tag, name));
}

}  // namespace brinehold

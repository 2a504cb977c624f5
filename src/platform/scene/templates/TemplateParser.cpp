/*
 * Turns XML text into a tree of elements that carry their file and line. pugixml does the parsing,
 * then Convert walks its nodes in document order and copies them, so nothing refers to the pugixml
 * document afterwards. PlaceOf counts lines as the walk advances, which ties the two together:
 * places must be asked for in the order of the text.
 */
#include "platform/scene/templates/TemplateParser.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace brinehold {

namespace {

class Parser {
public:
    Parser(std::string_view file, std::string_view xml) : file(file), xml(xml) {}

    std::shared_ptr<TemplateElement> Parse() {
        pugi::xml_document document;
        // load_buffer works on its own copy, so xml keeps the line breaks that PlaceOf counts. A
        // text without any element already fails here, so there is a root below.
        const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
        if (!result) {
            FailAt(PlaceOf(result.offset), fmt::format("malformed XML: {}", result.description()));
        }
        const pugi::xml_node root = document.document_element();
        if (root.next_sibling()) {
            FailAt(PlaceOf(root.next_sibling().offset_debug()), "a file has one root; put several in <templates>");
        }
        return Convert(root);
    }

private:
    /// Offsets only ever grow, so the text is scanned once.
    std::string PlaceOf(std::ptrdiff_t offset) {
        // Only the stretch since the last call is counted. After three line breaks in all, the
        // line is 4; an offset behind the scanned part gives the current line again.
        const std::size_t end = std::clamp<std::size_t>(offset, scanned, xml.size());
        line += std::count(xml.begin() + scanned, xml.begin() + end, '\n');
        scanned = end;
        return fmt::format("{}:{}", file, line);
    }

    std::shared_ptr<TemplateElement> Convert(pugi::xml_node node) {
        auto element = std::make_shared<TemplateElement>();
        element->tag = node.name();
        // Has to come before the children are converted, as they move the line count on.
        element->place = PlaceOf(node.offset_debug());
        // The whole library stays in memory, so each list is made to measure.
        const auto attributes = node.attributes();
        element->attributes.reserve(static_cast<std::size_t>(std::distance(attributes.begin(), attributes.end())));
        const auto children = node.children();
        element->children.reserve(
            static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [](pugi::xml_node child) {
                return child.type() == pugi::node_element;
            })));
        for (const pugi::xml_attribute attribute : attributes) {
            // pugixml accepts repeated attributes, and Find would silently see only the first.
            if (element->Find(attribute.name())) {
                FailAt(element->place, fmt::format("the attribute \"{}\" is given twice", attribute.name()));
            }
            element->attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element->children.push_back(Convert(child));
            } else {
                // Pieces of text around child elements are joined with nothing between them, and
                // ordinary text is trimmed first: "a", a child and "c" give "ac".
                element->text += child.value();
            }
        }
        return element;
    }

    std::string_view file;
    std::string_view xml;
    std::size_t scanned = 0;
    std::ptrdiff_t line = 1;
};

}  // namespace

std::shared_ptr<TemplateElement> ParseTemplate(std::string_view file, std::string_view xml) {
    return Parser(file, xml).Parse();
}

}  // namespace brinehold

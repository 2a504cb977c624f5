/*
 * Parses one SVG text and builds tables of its elements by id and its styles by class, so that
 * later lookups need no walk through the tree. The constructor notes the line ends first, because
 * a failed parse already needs them; then it loads the document, checks the root and lets Index
 * walk it, which hands style elements to ReadStyles. Errors end in FailAt, which turns an offset
 * in the text into a line number and throws.
 */
#include "platform/render/art/ArtSheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Errors.h"

namespace brinehold {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    // For blank text the search gives npos, which the limit cuts to the full size; on the empty
    // rest the next search gives npos again, and adding 1 wraps that to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// Cuts the text before `separator`, and the separator, off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    // Without a separator the piece is all of the text, and the limit then leaves the rest empty,
    // which ends the callers' loops.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return Trimmed(taken);
}

// Keeps the pairs in written order, repeats included, so that the later of two wins when they are
// applied in turn.
ArtSheet::Style ReadDeclarations(std::string_view block) {
    ArtSheet::Style style;
    while (!block.empty()) {
        std::string_view declaration = TakeUntil(block, ';');
        const std::string_view name = TakeUntil(declaration, ':');
        if (!name.empty()) {
            style.emplace_back(name, Trimmed(declaration));
        }
    }
    return style;
}

}  // namespace

ArtSheet::ArtSheet(std::string sheetAddress, std::string text) : address(std::move(sheetAddress)) {
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
        lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        FailAt(result.offset, result.description());
    }
    if (std::string_view(Root().name()) != "svg") {
        Fail(Root(), "the outermost element must be <svg>");
    }
    Index(Root());
}

pugi::xml_node ArtSheet::Find(std::string_view id) const {
    const auto found = ids.find(id);
    return found == ids.end() ? pugi::xml_node() : found->second;
}

const ArtSheet::Style* ArtSheet::FindStyle(std::string_view className) const {
    const auto found = styles.find(className);
    return found == styles.end() ? nullptr : &found->second;
}

std::vector<float> ArtSheet::Numbers(pugi::xml_node node, const char* attribute) const {
    std::vector<float> numbers;
    std::string_view rest = node.attribute(attribute).value();
    while (!rest.empty()) {
        if (rest.front() == ' ' || rest.front() == ',') {
            rest.remove_prefix(1);
            continue;
        }
        float number = 0;
        // "1,-2 3.5" gives 1, -2 and 3.5, while "10px" gives 10 and then fails at the p. The words
        // inf and nan parse as numbers, hence the check for finite ones.
        const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (result.ec != std::errc() || !std::isfinite(number)) {
            Fail(node, fmt::format("\"{}\" must hold numbers", attribute));
        }
        numbers.push_back(number);
        rest.remove_prefix(result.ptr - rest.data());
    }
    return numbers;
}

Rect ArtSheet::ViewBox(pugi::xml_node symbol) const {
    const std::vector<float> box = Numbers(symbol, "viewBox");
    // Callers divide by the width and height, so neither may be zero; x and y may be negative.
    if (box.size() != 4 || box.at(2) <= 0 || box.at(3) <= 0) {
        Fail(symbol, "a symbol needs viewBox=\"x y width height\"");
    }
    return {box.at(0), box.at(1), box.at(2), box.at(3)};
}

void ArtSheet::Fail(pugi::xml_node node, std::string_view problem) const {
    FailAt(node.offset_debug(), problem);
}

void ArtSheet::FailAt(std::ptrdiff_t offset, std::string_view problem) const {
    const auto linesBefore = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin();
    throw ContentError(fmt::format("{}:{}: {}", address, 1 + linesBefore, problem));
}

void ArtSheet::Index(pugi::xml_node parent) {
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        const std::string_view id = node.attribute("id").value();
        // The key is a view into the document's own memory, so it holds only while the document
        // keeps this attribute unchanged.
        if (!id.empty() && !ids.emplace(id, node).second) {
            Fail(node, fmt::format("the id \"{}\" is used twice", id));
        }
        if (std::string_view(node.name()) == "style") {
            ReadStyles(node);
        }
        Index(node);
    }
}

void ArtSheet::ReadStyles(pugi::xml_node element) {
    std::string_view rest = element.text().get();
    while (!Trimmed(rest).empty()) {
        const std::string_view selector = TakeUntil(rest, '{');
        if (!selector.starts_with('.') || selector.find_first_of(" ,.>", 1) != std::string_view::npos) {
            Fail(element, fmt::format("\"{}\" is not a single class", selector));
        }
        // A second rule for the same class replaces the first one whole; the two are not merged.
        styles[std::string(selector.substr(1))] = ReadDeclarations(TakeUntil(rest, '}'));
    }
}

}  // namespace brinehold

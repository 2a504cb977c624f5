/*
 * Turns the text of template attributes into layout values and gathers them into a Flow. The
 * parsers return false for text that they cannot use, but may have written part of the value by
 * then, so a caller must not rely on it after a failure. ReadFlow settles the kind of flow first
 * and then reads the other settings over the defaults of a new Flow.
 */
#include "platform/widgets/layout/LayoutAttributes.h"

#include <optional>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/scene/templates/TemplateElement.h"
#include "platform/scene/templates/TemplateReader.h"

namespace brinehold {
namespace {

std::optional<Flow::Kind> FlowKindNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Flow::Kind> Kinds[] = {{"stack", Flow::Kind::Stack},
                                                                 {"row", Flow::Kind::Row},
                                                                 {"column", Flow::Kind::Column},
                                                                 {"grid", Flow::Kind::Grid}};
    for (const auto& [candidate, kind] : Kinds) {
        if (candidate == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace

bool ParseAttribute(std::string_view text, Length& value) {
    constexpr std::string_view Weighted = "fill:";
    if (text == "auto" || text == "fill") {
        value = text == "auto" ? Length{} : Length::Fill();
        return true;
    }
    if (text.starts_with(Weighted)) {
        value = Length::Fill();
        // The number is written straight into the weight. Zero is refused because the flow divides
        // by weights: "fill:2" passes, "fill:0" does not.
        return ParseAttribute(text.substr(Weighted.size()), value.value) && value.value > 0;
    }
    value = Length::Fixed(0);
    return ParseAttribute(text, value.value) && value.value >= 0;
}

bool ParseAttribute(std::string_view text, Insets& value) {
    std::vector<float> sides;
    if (!ParseAttribute(text, sides) || (sides.size() != 1 && sides.size() != 2 && sides.size() != 4)) {
        return false;
    }
    // The index wraps round, so "8 4" gives left 8, top 4, right 8 and bottom 4, and a single
    // number serves all four sides.
    const auto side = [&](size_t index) { return sides.at(index % sides.size()); };
    value = {side(0), side(1), side(2), side(3)};
    return true;
}

bool ParseAttribute(std::string_view text, Alignment& value) {
    // Both axes start centred and a word changes only its own, so "left" stays centred vertically
    // and "top-right" equals "right-top".
    value = {};
    for (const std::string& word : Strings::Split(text, '-')) {
        if (word == "left" || word == "right") {
            value.x = word == "left" ? Align::Start : Align::End;
        } else if (word == "top" || word == "bottom") {
            value.y = word == "top" ? Align::Start : Align::End;
        } else if (word != "center") {
            return false;
        }
    }
    return true;
}

bool ParseAttribute(std::string_view text, BoxPoint& value) {
    if (Alignment named; ParseAttribute(text, named)) {
        // Alignments count from the top but box points from the bottom, so the vertical share is
        // turned over: "top-left" becomes 0, 1.
        value.fractions = {LeadingShare(named.x), 1 - LeadingShare(named.y)};
        return true;
    }
    return ParseAttribute(text, value.fractions);
}

Flow ReadFlow(const TemplateReader& reader) {
    Flow flow;
    const std::optional<Flow::Kind> kind = FlowKindNamed(reader.Attribute("layout").value_or(reader.Element().tag));
    // An unknown tag is no error, as it simply means a stack. Only a "layout" attribute with an
    // unknown name is reported.
    if (!kind && reader.Has("layout")) {
        reader.FailValue("layout");
    }
    flow.kind = kind.value_or(Flow::Kind::Stack);
    reader.Read("padding", flow.padding);
    reader.Read("gap", flow.gap);
    reader.Read("align", flow.align);
    reader.Read("columns", flow.columns);
    reader.Read("rows", flow.rows);
    reader.Read("cell", flow.cell);
    return flow;
}

}  // namespace brinehold

/*
 * Copies one symbol into a new SVG document and pulls in whatever it refers to. Copy walks the
 * elements, CopyAttributes spells out their classes, and Resolve rewrites references and palette
 * names. When a value points at another element, Define copies that into the defs element by the
 * same route, so definitions bring in their own references in turn. Each Element carries its sheet
 * along, because the same id can mean different things in different sheets.
 */
#include "platform/render/art/SpriteDocument.h"

#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace brinehold {

namespace {

/// An element together with the sheet in which its own references are looked up.
struct Element {
    const ArtSheet* sheet = nullptr;
    pugi::xml_node node;

    bool Is(std::string_view name) const { return node.name() == name; }
};

// Removing first makes this an overwrite, so whichever value is set last wins and no attribute
// appears twice. Much of the order of calls below rests on this.
void SetAttribute(pugi::xml_node node, const std::string& name, const std::string& value) {
    node.remove_attribute(name.c_str());
    node.append_attribute(name.c_str()).set_value(value.c_str());
}

// These two can point at a gradient or pattern; the other colour attributes need one plain colour.
bool TakesPaint(std::string_view attribute) {
    return attribute == "fill" || attribute == "stroke";
}

bool TakesColor(std::string_view attribute) {
    return TakesPaint(attribute) || attribute == "color" || attribute == "stop-color" || attribute == "flood-color";
}

/// The colour words of SVG that a sheet may use beside the palette's.
bool IsPlainColor(std::string_view value) {
    // Any other word is taken for a palette name, so even "red" fails unless a paint has that id.
    return value.starts_with('#') || value.starts_with("rgb") || value == "none" || value == "currentColor" ||
           value == "inherit" || value == "white" || value == "black" || value == "transparent";
}

class DocumentWriter {
public:
    DocumentWriter(const std::list<ArtSheet>& sheets, const ArtSheet& home) : sheets(sheets), home(&home) {}

    std::string Write(Element symbol) {
        pugi::xml_node root = output.append_child("svg");
        // Must exist before the first copy, since Define appends to it while the symbol is still
        // being copied.
        definitions = root.append_child("defs");
        // Carries the attributes of the sheet's outermost element, so that the symbol inherits
        // them as it does in its sheet.
        pugi::xml_node sheetDefaults = root.append_child("g");
        CopySheetDefaults(*home, sheetDefaults);
        pugi::xml_node body = Copy(symbol, sheetDefaults);
        // A symbol element is not drawn where it stands, only through a use element, so it becomes
        // a plain group.
        body.set_name("g");
        SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
        SetAttribute(root, "viewBox", symbol.node.attribute("viewBox").value());
        // Lets the drawing fill a bitmap of other proportions than the viewBox instead of leaving
        // margins.
        SetAttribute(root, "preserveAspectRatio", "none");

        std::ostringstream text;
        output.save(text, "", pugi::format_raw);
        return text.str();
    }

private:
    pugi::xml_node Copy(Element source, pugi::xml_node parent) {
        pugi::xml_node copy = parent.append_child(source.node.name());
        CopyAttributes(source, copy);
        // Comes after the attributes, as it replaces the x and y that they have just set.
        if (source.Is("use")) {
            PlaceSymbolByItsOrigin(source, copy);
        }
        for (const pugi::xml_node child : source.node.children()) {
            if (child.type() == pugi::node_element) {
                Copy({source.sheet, child}, copy);
            } else {
                copy.append_copy(child);
            }
        }
        return copy;
    }

    /// Later classes win over earlier ones, and the element's own attributes over both.
    void CopyAttributes(Element source, pugi::xml_node copy) {
        // The attributes are set from weakest to strongest. This differs from CSS, where a class
        // rule beats an attribute such as fill.
        std::istringstream classes(source.node.attribute("class").value());
        for (std::string className; classes >> className;) {
            for (const auto& [name, value] : StyleOf(source, className)) {
                SetAttribute(copy, name, Resolve(source, name, value));
            }
        }
        for (const pugi::xml_attribute attribute : source.node.attributes()) {
            const std::string name = attribute.name();
            // The classes are already spelt out, and ids from several sheets could clash, so
            // Define gives out new ones. Write declares the namespace on the root.
            if (name != "class" && name != "id" && !name.starts_with("xmlns")) {
                SetAttribute(copy, name, Resolve(source, name, attribute.value()));
            }
        }
    }

    /// Without a size, a used symbol keeps its own, and its origin rather than its corner lands on x and y.
    void PlaceSymbolByItsOrigin(Element use, pugi::xml_node copy) {
        const Element target = Require(use, use.node.attribute("href").value());
        if (!target.Is("symbol") || use.node.attribute("width") || use.node.attribute("height")) {
            return;
        }
        const Rect box = target.sheet->ViewBox(target.node);
        // With a viewBox of "-16 -40 32 48" and a use at (100, 50), the corner goes to (84, 10),
        // which puts the symbol's own origin at (100, 50).
        SetAttribute(copy, "x", fmt::to_string(use.node.attribute("x").as_float() + box.x));
        SetAttribute(copy, "y", fmt::to_string(use.node.attribute("y").as_float() + box.y));
        SetAttribute(copy, "width", fmt::to_string(box.width));
        SetAttribute(copy, "height", fmt::to_string(box.height));
    }

    std::string Resolve(Element source, std::string_view attribute, std::string_view value) {
        // Every href must name an element by "#id"; Require fails on other forms, so nothing
        // outside the sheets is linked.
        if (attribute == "href") {
            return "#" + Define(Require(source, value));
        }
        if (value.starts_with("url(") && value.ends_with(')')) {
            // Drops the four characters of "url(" and the closing bracket: "url(#sea)" becomes
            // "#sea".
            const Element target = Require(source, value.substr(4, value.size() - 5));
            return target.Is("solidColor") ? target.node.attribute("solid-color").value() : Url(target);
        }
        if (TakesColor(attribute) && !IsPlainColor(value)) {
            return ResolveColorName(source, attribute, value);
        }
        return std::string(value);
    }

    // For a gradient with the id "sea", "sea" as a fill gives a reference to it and as a
    // stop-color its first stop; "sea-light" gives the first stop and "sea-dark" the last. The
    // whole name is tried first, so a paint whose id is itself "sea-dark" wins.
    std::string ResolveColorName(Element source, std::string_view attribute, std::string_view name) {
        if (const auto paint = FindPaint(source, name)) {
            if (paint->Is("solidColor")) {
                return paint->node.attribute("solid-color").value();
            }
            return TakesPaint(attribute) ? Url(*paint) : StopColor(*paint, paint->node.first_child());
        }
        if (const auto gradient = FindPaint(source, name.substr(0, name.rfind('-')))) {
            // A gradient may have no stops of its own, and a pattern has none; such a paint has no
            // light or dark shade.
            if (name.ends_with("-light") && gradient->node.child("stop")) {
                return StopColor(*gradient, gradient->node.first_child());
            }
            if (name.ends_with("-dark") && gradient->node.child("stop")) {
                return StopColor(*gradient, gradient->node.last_child());
            }
        }
        source.sheet->Fail(source.node, fmt::format("there is no colour \"{}\"", name));
    }

    std::string StopColor(Element gradient, pugi::xml_node stop) const {
        const std::string_view color = stop.attribute("stop-color").value();
        // A missing stop gives an empty colour, which fails here too. Palette names are not
        // followed at this point, though they are resolved when the gradient itself is copied.
        if (!IsPlainColor(color)) {
            gradient.sheet->Fail(gradient.node, "a gradient that is used as a plain colour needs #RRGGBB stops");
        }
        return std::string(color);
    }

    std::string Url(Element target) { return fmt::format("url(#{})", Define(target)); }

    /// Copies the element into the document once, under an id that no other sheet's element has.
    std::string Define(Element target) {
        // The id is entered before the element is copied, so elements that refer to each other in
        // a ring get the known id back instead of recursing without end. The entry stays valid
        // while nested calls add more to the map.
        const auto [entry, isNew] = definedIds.emplace(target.node, fmt::format("d{}", definedIds.size()));
        if (isNew) {
            pugi::xml_node copy = Copy(target, definitions);
            SetAttribute(copy, "id", entry->second);
            if (target.Is("symbol")) {
                // By default a symbol is clipped to its viewBox, which would cut off whatever it
                // draws beyond that.
                SetAttribute(copy, "overflow", "visible");
                KeepSheetDefaults(target, copy);
            }
        }
        return entry->second;
    }

    /// A sprite borrowed from another sheet looks as it does at home, whatever the borrower's `<svg>` sets.
    void KeepSheetDefaults(Element symbol, pugi::xml_node copy) {
        // Symbols of the home sheet inherit its defaults through the group that Write makes, so
        // only borrowed ones need their own.
        if (symbol.sheet != home && symbol.node.parent() == symbol.sheet->Root()) {
            // Goes from weakest to strongest: first the borrower's inherited stroke is cancelled,
            // then the lender's defaults are set, then the symbol's own attributes again. Without
            // the last step the lender's viewBox would replace that of the symbol.
            SetAttribute(copy, "stroke", "none");
            CopySheetDefaults(*symbol.sheet, copy);
            CopyAttributes(symbol, copy);
        }
    }

    void CopySheetDefaults(const ArtSheet& sheet, pugi::xml_node copy) {
        CopyAttributes({&sheet, sheet.Root()}, copy);
        // These give the size of the whole sheet, not of a sprite in it.
        copy.remove_attribute("width");
        copy.remove_attribute("height");
    }

    /// The first element of that id that `accepts` takes: from the element's own sheet, a shared one, or any other.
    template <class Accepts>
    std::optional<Element> Find(Element source, std::string_view id, Accepts accepts) const {
        if (const Element own{source.sheet, source.sheet->Find(id)}; own.node && accepts(own)) {
            return own;
        }
        for (const bool shared : {true, false}) {
            for (const ArtSheet& sheet : sheets) {
                const Element other{&sheet, sheet.IsShared() == shared ? sheet.Find(id) : pugi::xml_node()};
                // Sheets that are not shared lend only symbols; their paints and loose pieces stay
                // private to them.
                if (other.node && (shared || other.Is("symbol")) && accepts(other)) {
                    return other;
                }
            }
        }
        return std::nullopt;
    }

    static bool IsPaint(Element element) {
        return element.Is("solidColor") || element.Is("linearGradient") || element.Is("radialGradient") ||
               element.Is("pattern");
    }

    std::optional<Element> FindPaint(Element source, std::string_view id) const { return Find(source, id, IsPaint); }

    Element Require(Element source, std::string_view reference) const {
        // A sprite and a palette entry may share a name, such as "gold".
        const auto fits = [&](Element candidate) { return !source.Is("use") || !IsPaint(candidate); };
        const bool isLocal = reference.starts_with('#');
        if (const auto found = isLocal ? Find(source, reference.substr(1), fits) : std::nullopt) {
            return *found;
        }
        // The first search passes over paints when the source is a use element, so a paint that it
        // names, as in fill="url(#sea)", is found here.
        if (const auto paint = isLocal ? FindPaint(source, reference.substr(1)) : std::nullopt) {
            return *paint;
        }
        source.sheet->Fail(source.node, fmt::format("nothing is called \"{}\"", reference));
    }

    // The sheet's own class hides a shared one of the same name altogether; their attributes are
    // not combined.
    const ArtSheet::Style& StyleOf(Element source, std::string_view className) const {
        if (const ArtSheet::Style* own = source.sheet->FindStyle(className)) {
            return *own;
        }
        for (const ArtSheet& sheet : sheets) {
            if (const ArtSheet::Style* shared = sheet.IsShared() ? sheet.FindStyle(className) : nullptr) {
                return *shared;
            }
        }
        source.sheet->Fail(source.node, fmt::format("there is no class \"{}\"", className));
    }

    const std::list<ArtSheet>& sheets;
    const ArtSheet* home;
    pugi::xml_document output;
    pugi::xml_node definitions;
    // Keyed by node rather than by id, so equal ids in two sheets get separate definitions.
    std::map<pugi::xml_node, std::string> definedIds;
};

}  // namespace

std::string WriteSpriteDocument(const std::list<ArtSheet>& sheets, const ArtSheet& home, pugi::xml_node symbol) {
    return DocumentWriter(sheets, home).Write({&home, symbol});
}

}  // namespace brinehold

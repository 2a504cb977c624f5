/*
 * Forwards template requests to the current TemplateLibrary, which finds and expands them, and to
 * TemplateBuilder, which makes nodes from the result. The forms of Instantiate all end in Build
 * and differ in where the expanded element comes from and what the Placement holds. No state is
 * kept here.
 */
#include "platform/scene/Templates.h"

#include "platform/scene/templates/TemplateBuilder.h"
#include "platform/scene/templates/TemplateLibrary.h"

namespace brinehold {

Handle<Node> Templates::Instantiate(std::string_view address, const Handle<Node>& parent) {
    // Position, rotation and active stay unset, so the template's own values hold.
    return InstantiateAt(address, {.parent = parent});
}

Handle<Node> Templates::InstantiateAt(std::string_view address, const Placement& placement) {
    return TemplateBuilder::Build(TemplateLibrary::Current().Expanded(address), placement);
}

Handle<Node> Templates::InstantiateText(std::string_view xml, const Handle<Node>& parent) {
    return TemplateBuilder::Build(TemplateLibrary::Current().ExpandText(xml), {.parent = parent});
}

void Templates::Add(std::string_view address, std::string_view xml) {
    TemplateLibrary::Current().AddFile(std::string(address), xml);
}

bool Templates::Exists(std::string_view address) {
    return TemplateLibrary::Current().FindTemplate(address) != nullptr;
}

std::string Templates::NameOf(std::string_view address) {
    // Reads the attribute from the expanded root, so a name that expansion supplies counts too,
    // and no node is built.
    return TemplateLibrary::Current().Expanded(address)->Value("name");
}

std::vector<std::string> Templates::WithLabel(std::string_view label) {
    return TemplateLibrary::Current().Addresses(label);
}

std::vector<std::string> Templates::Addresses() {
    return TemplateLibrary::Current().Addresses({});
}

void Templates::Check(std::string_view address) {
    TemplateBuilder::Check(TemplateLibrary::Current().Expanded(address), {});
}

}  // namespace brinehold

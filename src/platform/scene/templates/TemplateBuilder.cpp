/*
 * Turns a template element into a live branch of nodes with their scripts. Build makes an empty
 * root, and Load fills it in stages: all nodes and scripts first, then the scripts' fields, then a
 * check for leftovers, then OnLoaded. After that Build applies the state of an original, if there
 * is one, and the placement, and announces the root. Check does a trial build, including the
 * prototypes that a normal build leaves out.
 */
#include "platform/scene/templates/TemplateBuilder.h"

#include <fmt/format.h>

#include "platform/scene/Scene.h"
#include "platform/scene/templates/TemplateElement.h"

namespace brinehold {

namespace {

/// One number turns about z, which is all that a flat thing needs.
Vector3 ReadAngles(const TemplateReader& reader) {
    const auto angles = reader.Get<Vector3>("rotation");
    return AttributeWords(reader.Element().Value("rotation")).size() == 1 ? Vector3{0, 0, angles.z} : angles;
}

void ReadNode(const TemplateReader& reader) {
    Node& node = reader.GetNode();
    // The value is not needed here; asking for it marks the attribute as known, or RejectUnread
    // would refuse it.
    reader.Attribute("prototype");
    reader.Read("name", node.name);
    reader.Read("tag", node.tag);
    node.SetLocalPosition(reader.Get<Vector3>("position"));
    node.SetLocalEulerAngles(ReadAngles(reader));
    node.SetLocalScale(reader.Get("scale", Vector3::One));
    if (const auto layer = reader.Attribute("layer")) {
        node.SetLayer(Layers::NameToLayer(*layer));
    }
}

// Has to run after every script has read its fields, because anything still unmarked then is
// reported as a mistake in the template.
void RejectUnread(const TemplateElement& element) {
    if (!element.read) {
        FailAt(element.place, fmt::format("unknown element <{}>", element.tag));
    }
    for (const TemplateAttribute& attribute : element.attributes) {
        if (!attribute.read) {
            FailAt(element.PlaceOf(attribute),
                   fmt::format("unknown attribute \"{}\" on <{}>", attribute.name, element.tag));
        }
    }
    if (!element.text.empty() && !element.textRead) {
        FailAt(element.place, fmt::format("<{}> takes no text", element.tag));
    }
    for (const auto& child : element.children) {
        // This build does not read prototypes, so their marks say nothing yet.
        if (!child->IsPrototype()) {
            RejectUnread(*child);
        }
    }
}

void CheckPrototypes(const TemplateElement& element, const Handle<Node>& root) {
    for (const auto& child : element.children) {
        if (child->IsPrototype()) {
            // Check deals with prototypes nested in this one, so the walk does not enter it here.
            TemplateBuilder::Check(child, root);
        } else {
            CheckPrototypes(*child, root);
        }
    }
}

}  // namespace

Handle<Node> TemplateBuilder::Build(const Source& source, const Placement& placement, const Node* original) {
    Node& root = Scene::Current().NodeOrTop(placement.parent).AddChild({});
    try {
        TemplateBuilder().Load(root, source);
    } catch (...) {
        // Takes the half-built branch out of the scene before the error goes on to the caller.
        root.Destroy();
        throw;
    }
    // From here on, later steps override earlier ones: the template's values, then the original's,
    // then the placement's.
    if (original) {
        CopyState(*original, root);
    }
    if (placement.position) {
        root.SetPosition(*placement.position);
    }
    if (placement.rotation) {
        root.SetRotation(*placement.rotation);
    }
    root.activeSelf = placement.active.value_or(root.activeSelf);
    // Comes last, so that the branch is announced in its final place and active state.
    root.Announce();
    return &root;
}

void TemplateBuilder::Check(const Source& source, const Handle<Node>& parent) {
    const Handle<Node> root = Build(source, {.parent = parent, .active = false});
    try {
        // The trial root stays until its prototypes are checked and serves as their parent, so
        // that their "@" references can climb to the nodes around them.
        CheckPrototypes(*source, root);
    } catch (...) {
        root->Destroy();
        throw;
    }
    root->Destroy();
}

void TemplateBuilder::Load(Node& root, const Source& source) {
    if (!source->IsNode()) {
        FailAt(source->place, fmt::format("unknown element <{}>", source->tag));
    }
    BuildNode(root, source);
    // Starts once the whole tree stands, since a field may point at a node or script anywhere in
    // it.
    for (const auto& [script, reader] : scripts) {
        reader.Read("enabled", script->enabled);
        script->ReadFields(reader);
        script->Configure(reader);
    }
    RejectUnread(*source);
    // A loop of its own, so that in OnLoaded a script can rely on the fields of all the others
    // being filled.
    for (const Unread& unread : scripts) {
        unread.script->OnLoaded();
    }
}

void TemplateBuilder::BuildNode(Node& node, const Source& source) {
    const TemplateReader reader(*source, node);
    source->read = true;
    // Kept for later: prototypes are searched from it, and CopyState pairs nodes by it.
    node.source = source;
    // Inherited before ReadNode, which replaces it if the element names a layer.
    node.layer = node.parent->layer;
    reader.Read("active", node.activeSelf);
    ReadNode(reader);
    // Scripts are attached, and later read, in this order: those of the tag, those of the `script`
    // attribute, those written as child elements, and then those of child nodes.
    AddScripts(source->tag, reader);
    for (const std::string_view name : AttributeWords(reader.Attribute("script").value_or(""))) {
        AddScripts(name, reader);
    }
    for (const auto& child : source->children) {
        if (child->IsScript()) {
            child->read = true;
            AddScripts(child->tag, {*child, node});
        }
    }
    for (const auto& child : source->children) {
        if (child->IsNode() && !child->IsPrototype()) {
            BuildNode(node.AddChild({}), child);
        }
    }
}

void TemplateBuilder::AddScripts(std::string_view name, const TemplateReader& reader) {
    const auto* factories = ScriptRegistry::Find(name);
    if (!factories) {
        reader.Fail(fmt::format("unknown script \"{}\"", name));
    }
    for (const ScriptRegistry::Factory make : *factories) {
        // Each script keeps the reader of the element that named it. Scripts from one tag thus
        // share its attributes, while a script element supplies its own.
        scripts.push_back({&reader.GetNode().Attach(make()), reader});
    }
}

void TemplateBuilder::CopyState(const Node& original, Node& copy) {
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.SetLocalPosition(original.localPosition);
    copy.SetLocalRotation(original.localRotation);
    copy.SetLocalScale(original.localScale);
    for (const auto& child : copy.children) {
        for (const auto& counterpart : original.children) {
            // Both branches come from the same elements, so equal sources mark the same child. A
            // child of the original that came from elsewhere is not copied, and a copy's child
            // without a counterpart keeps its template state.
            if (counterpart->source == child->source) {
                CopyState(*counterpart, *child);
                break;
            }
        }
    }
}

}  // namespace brinehold

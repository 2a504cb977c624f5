/*
 * Shows debug pages as a screen built from markup and runs what is done on it. Opening a tab makes
 * a page through the registry, orders its members, writes and instantiates the markup, then ties
 * the buttons and fields to handlers that look members up by name. A press or a typed text ends in
 * a refresh that reads the values back into the nodes. Members may refer to values inside the page
 * object, so page and members are replaced and dropped together.
 */
#ifdef BRINEHOLD_DEBUG_TOOLS

#include "platform/debug/DebugConsoleView.h"

#include <algorithm>
#include <map>

#include "platform/core/Application.h"
#include "platform/core/Reports.h"
#include "platform/render/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"

namespace brinehold {

namespace {

constexpr char ConsoleName[] = "debug_console";
constexpr char CloseButton[] = "closeDebugConsole";
// BuildXml names nodes with these prefixes, and Wire and Refresh find them again by the same ones.
// Fields and displays have different prefixes, so one of each may share a name; a button member's
// node carries the bare name.
constexpr char TabPrefix[] = "debugTab_";
constexpr char FieldPrefix[] = "debugField_";
constexpr char DisplayPrefix[] = "debugDisplay_";
/// Characters beyond which a label no longer fits a third of the screen.
constexpr std::size_t LongName = 30;

struct InstalledConsole {
    Handle<DebugConsoleView> view;
};

// Covers element text and attribute values in double quotes, the two places BuildXml puts foreign
// text. Each character is handled once, so the ampersand of a reference just written is not
// escaped again.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += character;
        }
    }
    return escaped;
}

/// Categories in the order their first member appears, members by sort priority within each.
DebugMembers Ordered(const DebugMembers& members) {
    std::vector<std::string> categories;
    for (const DebugMember& member : members) {
        if (std::ranges::find(categories, member.category) == categories.end()) {
            categories.push_back(member.category);
        }
    }
    DebugMembers ordered;
    for (const std::string& category : categories) {
        DebugMembers inCategory;
        std::ranges::copy_if(members, std::back_inserter(inCategory),
                             [&](const DebugMember& member) { return member.category == category; });
        // Stable, so members of equal sort keep the order in which the page listed them.
        std::ranges::stable_sort(inCategory, {}, &DebugMember::sort);
        ordered.insert(ordered.end(), inCategory.begin(), inCategory.end());
    }
    return ordered;
}

}  // namespace

// Installing again replaces the earlier console, node and all, so two consoles never answer the
// same key.
Handle<DebugConsoleView> DebugConsoleView::Install(std::vector<Tab> tabs, ErrorSink onError) {
    if (const Handle<DebugConsoleView> existing = Current()) {
        existing->GetNode().Destroy();
    }
    const Handle<Node> node = Node::Create(ConsoleName);
    const Handle<DebugConsoleView> view = node->AddScript<DebugConsoleView>();
    view->tabs = std::move(tabs);
    view->onError = std::move(onError);
    Slot<InstalledConsole>().view = view;
    return view;
}

Handle<DebugConsoleView> DebugConsoleView::Current() {
    return Slot<InstalledConsole>().view;
}

void DebugConsoleView::Update() {
    if (Input::KeyWentDown(Key::Backquote)) {
        if (IsOpen()) {
            Close();
        } else {
            // Close leaves currentTab alone, so the key brings back the tab that was last shown.
            Open(currentTab);
        }
    }
}

void DebugConsoleView::Open(int tabIndex) {
    // With no tabs the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three tabs, Open(7) shows tab 2 and Open(-1) shows tab 0.
    currentTab = tabs.empty() ? 0 : std::clamp(tabIndex, 0, static_cast<int>(tabs.size()) - 1);
    Populate();
}

void DebugConsoleView::Close() {
    if (screen) {
        screen->Destroy();
    }
    screen = nullptr;
    page.reset();
    // The members' readers and writers may hold references into the page just released, so they
    // must not outlive it here.
    members.clear();
}

bool DebugConsoleView::IsOpen() const {
    return static_cast<bool>(screen);
}

// Rebuilds everything, even when the same tab is opened again. A class that is not registered is
// reported through onError and leaves the member list empty, yet the screen still appears with its
// tabs, so another can be chosen.
void DebugConsoleView::Populate() {
    // A new page each time the tab fills, as the tab holds only what was typed into it.
    page.reset();
    members.clear();
    // With no tabs the name stays empty, which avoids the throwing at() and leads to the console's
    // own Close button below.
    const std::string className = tabs.empty() ? std::string() : tabs.at(currentTab).className;
    if (!className.empty()) {
        page = DebugOptionsRegistry::Create(className);
        if (page) {
            members = Ordered(page->members);
        } else if (onError) {
            onError("Populate Debugger Options Exception",
                    "An object couldn't be found and instanced for the class name :[" + className + "]");
        }
    }
    if (className.empty()) {
        members = {DebugMember::Button("Close", "Console", [this] { Close(); })};
    }
    if (screen) {
        screen->Destroy();
    }
    // BuildXml reads tabs, currentTab and members, so all three must be settled by now. Wire then
    // searches below the new screen only.
    screen = Templates::InstantiateText(BuildXml(), Handle<Node>(&GetNode()));
    Wire(*screen);
}

std::string DebugConsoleView::BuildXml() const {
    std::string xml = std::string(R"(<canvas name=")") + ConsoleName + R"(_screen" order="900">)" +
                      R"(<screen titleText="Debug console" close=")" + CloseButton +
                      R"(" layout="column" gap="16" align="top">)" + R"(<row gap="8" width="fill">)";
    for (int index = 0; index < static_cast<int>(tabs.size()); ++index) {
        xml += R"(<tabButton name=")" + std::string(TabPrefix) + std::to_string(index) + R"(" text=")" +
               Escaped(tabs.at(index).title) + R"(" selected=")" + (index == currentTab ? "true" : "false") + R"("/>)";
    }
    xml += R"(</row><well width="fill" height="fill" padding="0 6 0 0"><scroll>)"
           R"(<column name="debugOptions" gap="10" padding="18 12" width="fill" align="top-left">)";
    std::string category;
    std::string buttonWidth;
    bool inGrid = false;
    // Called before anything that is not a button, and once after the loop, so that each grid
    // element is closed exactly once. Buttons, a field and more buttons in one category give two
    // grids with the row between them.
    const auto closeGrid = [&] {
        if (inGrid) {
            xml += "</grid>";
            inGrid = false;
        }
    };
    for (const DebugMember& member : members) {
        if (member.category != category || xml.empty()) {
            closeGrid();
            category = member.category;
            xml += R"(<text style="heading" width="fill" align="left">)" + Escaped(category) + "</text>";
        }
        // Escaped for the markup only. Wire and Refresh search by the raw name, since reading XML
        // turns the references back into characters.
        const std::string name = Escaped(member.name);
        if (member.kind == DebugMember::Kind::Button) {
            if (!inGrid) {
                // Long names get two wider columns, so that every label fits at a readable size.
                const bool longNames = std::ranges::any_of(members, [&](const DebugMember& other) {
                    return other.category == category && other.kind == DebugMember::Kind::Button &&
                           other.name.size() > LongName;
                });
                // Two columns of 860 with one gap of 12 take 1732, three of 560 with two gaps take
                // 1704, so both layouts are about equally wide. A name of 30 characters still gets
                // three columns, one of 31 switches to two. The whole category decides, so a
                // second grid after a field looks like the first.
                buttonWidth = longNames ? "860" : "560";
                xml += std::string(R"(<grid columns=")") + (longNames ? "2" : "3") + R"(" gap="12" width="fill">)";
                inGrid = true;
            }
            xml += R"(<button style="quiet small" name=")" + name + R"(" text=")" + name + R"(" width=")" +
                   buttonWidth + R"(" fontSize="28"/>)";
            continue;
        }
        closeGrid();
        xml += R"(<listRow width="fill"><text width="fill" align="left">)" + name + "</text>";
        const std::string value = member.read ? Escaped(member.read()) : std::string();
        if (member.kind == DebugMember::Kind::Field) {
            // The name serves as label and placeholder; the current value is not in the markup, as
            // Wire sets it on the input.
            xml += R"(<input name=")" + std::string(FieldPrefix) + name + R"(" width="640" placeholderText=")" + name +
                   R"("/>)";
        } else {
            xml += R"(<text name=")" + std::string(DisplayPrefix) + name + R"(" maxWidth="900" plain="true">)" + value +
                   "</text>";
        }
        xml += "</listRow>";
    }
    closeGrid();
    xml += "</column></scroll></well></screen></canvas>";
    return xml;
}

// A node or script that is not found is skipped, which leaves that control without a handler but
// the rest working.
void DebugConsoleView::Wire(Node& root) {
    if (const Handle<Node> close = root.FindDescendant(CloseButton)) {
        if (const auto button = close->GetScript<Button>()) {
            button->onClick.Add(this, [this] { Close(); });
        }
    }
    for (int index = 0; index < static_cast<int>(tabs.size()); ++index) {
        const Handle<Node> tab = root.FindDescendant(TabPrefix + std::to_string(index));
        if (const auto button = tab ? tab->GetScript<Button>() : nullptr) {
            button->onClick.Add(this, [this, index] { Open(index); });
        }
    }
    for (const DebugMember& member : members) {
        if (member.kind == DebugMember::Kind::Button) {
            const Handle<Node> node = root.FindDescendant(member.name);
            if (const auto button = node ? node->GetScript<Button>() : nullptr) {
                // The handler keeps a copy of the name rather than the member, because Populate
                // and Close replace the list that the loop variable refers to.
                const std::string name = member.name;
                button->onClick.Add(this, [this, name] { Press(name); });
            }
        } else if (member.kind == DebugMember::Kind::Field) {
            const Handle<Node> node = root.FindDescendant(FieldPrefix + member.name);
            if (const auto input = node ? node->GetScriptInChildren<InputField>(true) : nullptr) {
                input->SetTextWithoutNotify(member.read ? member.read() : std::string());
                const std::string name = member.name;
                input->onEndEdit.Add(this, [this, name](const std::string& text) { Type(name, text); });
            }
        }
    }
}

// The first button of that name wins, so button names have to be unique across the page's
// categories. True means that the button was found, not that its action succeeded.
bool DebugConsoleView::Press(const std::string& name) {
    const auto found = std::ranges::find_if(members, [&](const DebugMember& member) {
        return member.kind == DebugMember::Kind::Button && member.name == name;
    });
    if (found == members.end()) {
        return false;
    }
    // The press may close the console or change its tab, which replaces the list. A press that fails is reported,
    // and what it changed before failing stays changed.
    const Action<> press = found->press;
    Guarded([&] { Invoke(press); });
    // The action may have changed any value shown. If it closed the console, there is no screen
    // and this does nothing.
    Refresh();
    return true;
}

// A field without a writer counts as not found. True does not mean that the text was accepted,
// since a writer may leave the value as it was.
bool DebugConsoleView::Type(const std::string& name, const std::string& text) {
    const auto found = std::ranges::find_if(members, [&](const DebugMember& member) {
        return member.kind == DebugMember::Kind::Field && member.name == name;
    });
    if (found == members.end() || !found->write) {
        return false;
    }
    found->write(text);
    // Puts the stored value back into the input: "abc" typed into an int field that holds 5 shows
    // 5 again.
    Refresh();
    return true;
}

// Asks the member's reader rather than the node on screen, so the answer is the value at this
// moment. Buttons, members without a reader and a closed console give nothing.
std::optional<std::string> DebugConsoleView::Read(const std::string& name) const {
    const auto found = std::ranges::find_if(members, [&](const DebugMember& member) {
        return member.kind != DebugMember::Kind::Button && member.name == name;
    });
    if (found == members.end() || !found->read) {
        return std::nullopt;
    }
    return found->read();
}

void DebugConsoleView::Refresh() {
    if (!screen) {
        return;
    }
    for (const DebugMember& member : members) {
        if (member.kind == DebugMember::Kind::Button || !member.read) {
            continue;
        }
        const bool isField = member.kind == DebugMember::Kind::Field;
        const Handle<Node> node = screen->FindDescendant((isField ? FieldPrefix : DisplayPrefix) + member.name);
        if (!node) {
            continue;
        }
        if (isField) {
            if (const auto input = node->GetScriptInChildren<InputField>(true)) {
                // Set without notice, so that showing a value does not count as typing it and lead
                // back into Type.
                input->SetTextWithoutNotify(member.read());
            }
        } else if (const auto text = node->GetScript<Text>()) {
            text->SetText(member.read());
        }
    }
}

}  // namespace brinehold

#endif

#pragma once

#ifdef BRINEHOLD_DEBUG_TOOLS

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/debug/DebugOptionsRegistry.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Node;

/// The console of a debug build: a screen over everything else, with one tab per page. A page's buttons run at once;
/// its fields take what is typed when the typing ends. The backquote key opens and closes it.
class DebugConsoleView : public Script {
public:
    struct Tab {
        std::string title;
        /// The page's class; a tab without one shows the console's own options.
        std::string className;
    };
    /// Told when a tab names a class that has no page.
    using ErrorSink = std::function<void(const std::string& name, const std::string& message)>;

    /// Puts the console into the scene, closed.
    static Handle<DebugConsoleView> Install(std::vector<Tab> tabs, ErrorSink onError);
    /// The installed console, if any.
    static Handle<DebugConsoleView> Current();

    void Open(int tabIndex = 0);
    void Close();
    bool IsOpen() const;
    const std::vector<Tab>& Tabs() const { return tabs; }
    int CurrentTab() const { return currentTab; }
    /// What the open tab offers, in the order shown.
    const DebugMembers& Members() const { return members; }

    /// Presses a button of the open tab; false when it has none of that name.
    bool Press(const std::string& name);
    /// Types into a field of the open tab; false when it has none of that name.
    bool Type(const std::string& name, const std::string& text);
    /// The value a field or a display of the open tab shows.
    std::optional<std::string> Read(const std::string& name) const;

protected:
    void Update() override;

private:
    void Populate();
    std::string BuildXml() const;
    void Wire(Node& root);
    void Refresh();

    std::vector<Tab> tabs;
    ErrorSink onError;
    int currentTab = 0;
    std::optional<DebugPage> page;
    DebugMembers members;
    Handle<Node> screen;
};

}  // namespace brinehold

#endif

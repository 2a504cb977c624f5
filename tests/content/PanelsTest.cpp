#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "content/ShippedContent.h"
#include "platform/core/BuildInfo.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "support/platform/ApplicationTest.h"
#include "ui/gui/GUIPanelView.h"

namespace brinehold {
namespace {

/// Every panel id that the code keeps of its own, by the constant that names it and its file: the constants
/// `PANEL_...` and `...PanelId`. The names of a panel's parts (`PANEL_CHILD_ID_...` and the mail icons) are no panels.
/// The constants of ui/panel_ids/ are written from the list of panels, so they are listed by construction.
std::map<std::string, std::string> PanelIdsInCode() {
    static const std::regex constant(R"re(constexpr char (\w+)\[\]\s*=\s*"([^"]*)")re");
    std::map<std::string, std::string> panels;
    const std::filesystem::path sources = BuildInfo::SourceFolder() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string code = text.str();
        for (auto match = std::sregex_iterator(code.begin(), code.end(), constant); match != std::sregex_iterator();
             ++match) {
            const std::string name = (*match)[1];
            const bool isPanel = name.starts_with("PANEL_") || name.ends_with("PanelId");
            if (isPanel && !name.starts_with("PANEL_CHILD_ID_") && !name.ends_with("_MAIL_COMPONENT")) {
                panels[name + " in src/" + std::filesystem::relative(entry.path(), sources).string()] = (*match)[2];
            }
        }
    }
    return panels;
}

/// Whether the template's root is a panel, as the interface's layers take one.
bool IsPanel(const std::string& address) {
    const Handle<Node> root = Templates::InstantiateAt(address, {.active = false});
    const bool isPanel = static_cast<bool>(root->GetScript<GUIPanelView>());
    root->Destroy();
    return isPanel;
}

class PanelsTest : public ApplicationTest {
protected:
    ShippedContent content;
};

TEST_F(PanelsTest, EveryPanelThatTheCodeNamesIsListedOnALayerWithATemplateThatIsAPanel) {
    std::map<std::string, std::string> templates;
    auto panels = PanelIdsInCode();
    // Two screens keep their id in their own class; fewer means that the walk missed them.
    EXPECT_GE(panels.size(), 2u);
    for (const auto* row : content.Rows("gui_panels")) {
        const std::string panelId = row->value.At("panelId").AsString();
        templates[panelId] = row->value.At("templatePath").AsString();
        panels["ui/panel_ids/" + panelId + ".h"] = panelId;
    }
    // The listed panels alone are more than a hundred.
    EXPECT_GT(panels.size(), 100u);
    for (const auto& [where, panelId] : panels) {
        ASSERT_FALSE(panelId.empty()) << where << " names no panel";
        ASSERT_TRUE(templates.contains(panelId)) << where << ": no layer lists the panel \"" << panelId << "\"";
        const std::string& address = templates.at(panelId);
        ASSERT_TRUE(Templates::Exists(address)) << where << ": there is no template " << address;
        EXPECT_TRUE(IsPanel(address)) << where << ": the root of " << address << " is no panel";
    }
}

}  // namespace
}  // namespace brinehold

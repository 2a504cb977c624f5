#include <optional>
#include <set>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class ViewsTest : public ApplicationTest {};

TEST_F(ViewsTest, EveryTemplateGivesItsScriptsWhatTheyNeed) {
    for (const std::string& address : Templates::Addresses()) {
        EXPECT_NO_THROW(Templates::Check(address));
    }
}

/// The sprite of the nearest picture behind a node, which is what its text is read against.
std::string GroundOf(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const Handle<Image> image = at->GetScript<Image>(); image && image->GetSprite()) {
            return image->GetSprite()->name;
        }
    }
    return {};
}

// Ink on the dark slate of a plate cannot be read, as a rival's name once could not be on the chart and at sea.
TEST_F(ViewsTest, TextOnADarkPlateIsLight) {
    // Under a shelf that is put away, no script wakes up to ask for the game.
    const Handle<Node> shelf = Node::Create("shelf");
    shelf->SetActive(false);
    for (const std::string& address : Templates::Addresses()) {
        const Handle<Node> view = Templates::Instantiate(address, shelf);
        for (const Handle<Text>& text : view->GetScriptsInChildren<Text>(true)) {
            if (GroundOf(text->GetNode()) != "kit_slate") {
                continue;
            }
            const Color& c = text->color;
            const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
            EXPECT_GT(luminance, 0.5f) << address << ": " << text->GetNode().name;
        }
        view->Destroy();
    }
}

/// Whether a node or anything inside it wears a ribbon.
bool WearsARibbon(const Node& node) {
    for (const Handle<Image>& image : node.GetScriptsInChildren<Image>(true)) {
        if (image->GetSprite() && image->GetSprite()->name.starts_with("kit_ribbon")) {
            return true;
        }
    }
    return false;
}

// A panel's board is framed and its name rides on a ribbon across the frame's top edge; a board that drops the ribbon
// reads as a plain box, as Coral's tent once did with its name in bare letters. Only the short notices, which tell
// one thing under a round badge or the name of the object itself, go without.
TEST_F(ViewsTest, EveryPanelsOuterBoardWearsItsRibbon) {
    const std::set<std::string> notices = {"panels/ban_panel", "panels/information_panel", "panels/locked_object_panel",
                                           "panels/too_many_battle_tokens_panel"};
    const Handle<Node> shelf = Node::Create("shelf");
    shelf->SetActive(false);
    for (const std::string& address : Templates::Addresses()) {
        if (!address.starts_with("panels/") || notices.contains(address)) {
            continue;
        }
        const Handle<Node> view = Templates::Instantiate(address, shelf);
        for (const Handle<Image>& image : view->GetScriptsInChildren<Image>(true)) {
            if (!image->GetSprite() || image->GetSprite()->name != "kit_frame") {
                continue;
            }
            bool outer = true;
            for (const Node* at = image->GetNode().Parent(); at && outer; at = at->Parent()) {
                const Handle<Image> above = at->GetScript<Image>();
                outer = !(above && above->GetSprite() && above->GetSprite()->name == "kit_frame");
            }
            if (outer) {
                EXPECT_TRUE(WearsARibbon(image->GetNode())) << address << ": " << image->GetNode().name;
            }
        }
        view->Destroy();
    }
}

// A loss is told in cold colours: no rays, the iron ribbon and a title in steel, where a win has gold and rays. A
// lost league once wore the gold title and the rays of a new one, and a defeat the ribbon of a victory.
TEST_F(ViewsTest, ALossWearsNeitherGoldNorRaysAsAWinDoes) {
    struct Case {
        const char* address;
        bool won;
    };
    const Handle<Node> shelf = Node::Create("shelf");
    shelf->SetActive(false);
    for (const Case& screen : {Case{"panels/skirmish_lose_panel", false}, Case{"panels/fort_arena_lose_panel", false},
                               Case{"panels/pvp_lose_panel", false}, Case{"panels/pvp_rank_down_overlay", false},
                               Case{"panels/skirmish_win_panel", true}, Case{"panels/fort_arena_win_panel", true},
                               Case{"panels/pvp_win_panel", true}, Case{"panels/pvp_rank_up_overlay", true}}) {
        SCOPED_TRACE(screen.address);
        const Handle<Node> view = Templates::Instantiate(screen.address, shelf);
        bool rays = false;
        std::set<std::string> ribbons;
        for (const Handle<Image>& image : view->GetScriptsInChildren<Image>(true)) {
            const std::string sprite = image->GetSprite() ? image->GetSprite()->name : "";
            rays = rays || sprite == "kit_rays";
            if (sprite.starts_with("kit_ribbon")) {
                ribbons.insert(sprite);
            }
        }
        // Gold runs from yellow to amber; steel is a grey blue.
        bool gold = false;
        for (const Handle<Text>& text : view->GetScriptsInChildren<Text>(true)) {
            const std::optional<Color>& gradient = text->Gradient();
            gold = gold || (gradient && gradient->r > gradient->b);
        }
        if (screen.won) {
            EXPECT_TRUE(rays);
            EXPECT_FALSE(ribbons.contains("kit_ribbon_lost"));
        } else {
            EXPECT_FALSE(rays);
            EXPECT_FALSE(gold) << "a golden title";
            for (const std::string& ribbon : ribbons) {
                EXPECT_EQ(ribbon, "kit_ribbon_lost");
            }
        }
        view->Destroy();
    }
}

// Each fill of a button means one thing everywhere: a price in gems is paid on the pink gem button, which a player
// learns to know, not on the green of a confirmation or the gold of real money. A button that carries both the coin
// and the gem is told its price by its presenter.
TEST_F(ViewsTest, AButtonThatAsksOnlyForGemsWearsTheGemsFill) {
    const Handle<Node> shelf = Node::Create("shelf");
    shelf->SetActive(false);
    int priced = 0;
    for (const std::string& address : Templates::Addresses()) {
        const Handle<Node> view = Templates::Instantiate(address, shelf);
        for (const Handle<Button>& button : view->GetScriptsInChildren<Button>(true)) {
            const Handle<Image> fill = button->GetNode().GetScript<Image>();
            const std::string sprite = fill && fill->GetSprite() ? fill->GetSprite()->name : "";
            if (!sprite.starts_with("kit_button_")) {
                continue;
            }
            std::set<std::string> prices;
            for (const Handle<Image>& image : button->GetNode().GetScriptsInChildren<Image>(true)) {
                const std::string picture = image->GetSprite() ? image->GetSprite()->name : "";
                if (picture == "icon_gem" || picture == "icon_coin") {
                    prices.insert(picture);
                }
            }
            if (prices == std::set<std::string>{"icon_gem"}) {
                ++priced;
                EXPECT_TRUE(sprite == "kit_button_gem" || sprite == "kit_button_off")
                    << address << ": " << button->GetNode().name << " wears " << sprite;
            }
        }
        view->Destroy();
    }
    EXPECT_GT(priced, 10);
}

}  // namespace
}  // namespace brinehold

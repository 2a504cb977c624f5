#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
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

}  // namespace
}  // namespace brinehold

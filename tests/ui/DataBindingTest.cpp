/*
 * Tests the tree of named values that widgets bind to, first with a bare listener and then with
 * widgets built from markup. A write goes to a dotted branch, the tree passes the value to the
 * components bound there, and the tests read back what they heard or show. The last test covers a
 * single observable value that needs no tree.
 */
#include <gmock/gmock.h>

#include "app/base/sprites/SpriteAtlasService.h"
#include "platform/inject/Container.h"
#include "platform/render/Sprites.h"
#include "support/platform/WidgetTest.h"
#include "ui/binding/BindableProperty.h"
#include "ui/binding/BindingComponents.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

// Keeps what it hears in order, repeats included, so a test can count the calls as well as compare
// values.
struct Follower : BindingComponent<int> {
    void OnValueChanged(const std::string&, const int& value) override { seen.push_back(value); }

    std::vector<int> seen;
};

class DataBindingTest : public WidgetTest {
protected:
    // The member "tree" is constructed before this body binds its service, so it can only be
    // resolved once it is used.
    DataBindingTest() {
        Slot<Container>().BindSingle<DataBindingService>();
        Slot<Container>().BindSingle<SpriteAtlasService>();
    }

    bool Shows(std::string_view name) { return canvas->FindDescendant(name)->ActiveSelf(); }

    Injected<DataBindingService> tree;
};

// The 0 is heard on binding, before anything was written. Binding twice counts once, so each write
// of 5 is heard once, yet the equal second write is still passed on. The 9 comes after unbinding.
TEST_F(DataBindingTest, ABoundComponentHearsEveryWriteOnceUntilItIsUnbound) {
    Follower follower;
    tree->Bind("game.ui.gold", &follower).Bind("game.ui.gold", &follower);
    tree->AddData("game.ui.gold", 5).AddData("game.ui.gold", 5);
    tree->Unbind("game.ui.gold", &follower);
    tree->AddData("game.ui.gold", 9);
    EXPECT_THAT(follower.seen, ElementsAre(0, 5, 5));
}

TEST_F(DataBindingTest, OnlyAnOverridingWriteChangesTheKindOfANode) {
    // Writing the mask first creates "game.tutorial" as a mere parent, and the plain write of true
    // then leaves its kind alone. Asking for a kind that the node does not have gives nothing.
    tree->AddData("game.tutorial.mask", "round").AddData("game.tutorial", true);
    EXPECT_TRUE(tree->ContainsNode("game.tutorial"));
    EXPECT_FALSE(tree->GetData<bool>("game.tutorial"));

    // The third argument makes the write override. The branch turns into a bool, and its child
    // must survive with its parent pointing at the new node.
    tree->AddData("game.tutorial", true, true);
    const auto tutorial = tree->GetData<bool>("game.tutorial");
    const auto mask = tree->GetData<std::string>("game.tutorial.mask");
    EXPECT_EQ(mask->parent.Get(), tutorial.Get());
    EXPECT_EQ(mask->ToString(), "Data branch: game.tutorial.mask, value: round");
    EXPECT_TRUE(tree->ExtractNode("game")->Contains(mask));
    EXPECT_FALSE(tree->GetData<bool>("game.tutorial.mask"));

    tutorial->RemoveSubNode(mask);
    EXPECT_FALSE(tree->ContainsNode("game.tutorial.mask"));
}

TEST_F(DataBindingTest, ASegmentMayBeEmptyButABranchMayNot) {
    tree->AddData("game..gold", 1).AddData(".gold", 2);
    // The path splits into game, an empty segment and gold, at depths 0, 1 and 2. This is a
    // different branch from "game.gold".
    EXPECT_EQ(tree->GetData<int>("game..gold")->treeDepth, 2);
    EXPECT_EQ(tree->GetData<int>(".gold")->Value(), 2);
    EXPECT_FALSE(tree->ContainsNode("game.gold"));
    EXPECT_THROW(tree->AddData("", 1), ArgumentError);
}

TEST_F(DataBindingTest, WidgetsFollowTheirBranchesEvenWhileHidden) {
    tree->AddData("ui.name", "Pip").AddData("ui.news", false).AddData("ui.hp", 0.25f);
    Show(R"(<box name="badge" script="SceneObjectToggleBindingComponent" path="ui.news"/>
            <button name="read" script="ButtonInteractionBindingComponent" path="ui.news"/>
            <bar name="hp" script="SliderBindingComponent" path="ui.hp"/>
            <text name="name" script="RichTextBindingComponent" path="ui.name"/>)");
    EXPECT_FALSE(Shows("badge"));
    EXPECT_FALSE(Get<Button>("read").Interactable());
    EXPECT_EQ(Get<Slider>("hp").Value(), 0.25f);
    EXPECT_EQ(Get<Text>("name").GetText(), "Pip");

    // The badge is hidden at this point. If hiding had cut it off from its branch, nothing would
    // ever show it again.
    tree->AddData("ui.news", true);
    EXPECT_TRUE(Shows("badge"));
    canvas->Destroy();
    // Destroyed widgets must leave the branch, or the next write would still be sent to them.
    EXPECT_TRUE(tree->GetData<bool>("ui.news")->bindedComponents.empty());
}

// Entering "sea" hides the shop, which only "island" enables, shows the helm and hides the mail. A
// state without an entry hides all three.
TEST_F(DataBindingTest, AStateShowsOnlyItsOwnNodes) {
    tree->AddData("ui.state", "sea");
    Show(R"(<box script="StateBindingComponent" path="ui.state">
              <state id="island" enable="@shop"/>
              <state id="sea" enable="@helm" disable="@mail"/>
              <box name="shop"/><box name="helm"/><box name="mail"/>
            </box>)");
    const auto shown = [this] { return std::vector{Shows("shop"), Shows("helm"), Shows("mail")}; };
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    tree->AddData("ui.state", "unknown");
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

TEST_F(DataBindingTest, AScaledImageDoesNotGrowWithEveryValue) {
    Injected<SpriteAtlasService>()->InitializeSpriteAtlases(Sprites::Atlases());
    tree->AddData("ui.prize", "icon_coin");
    Show(R"(<image name="prize" size="50" script="ImageBindingComponent" path="ui.prize" multiplyNativeSize="2"/>)");
    tree->AddData("ui.prize", "icon_gem").AddData("ui.prize", "");

    // The size is 50 times 2, applied once. Multiplying the current size at each value would give
    // 200 by the second. The last write switches the image off but leaves the gem as its sprite.
    EXPECT_EQ(Get("prize").Size(), (Vector2{100, 100}));
    EXPECT_EQ(Get<Image>("prize").GetSprite(), Sprites::Get("icon_gem"));
    EXPECT_FALSE(Get<Image>("prize").Enabled());
}

// The first 1 arrives on subscribing. Setting 1 again changes nothing, 2 is heard, and 3 comes
// after the subscription has ended.
TEST_F(DataBindingTest, ABindablePropertyTellsOnlyOfChanges) {
    BindableProperty<int> level = 1;
    const Lifetime owner;
    std::vector<int> seen;
    level.SubscribeToChanged(owner, [&](int value) { seen.push_back(value); });
    level.SetValue(1);
    level.SetValue(2);
    level.UnsubscribeFromChanged(owner);
    level.SetValue(3);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

}  // namespace

}  // namespace brinehold

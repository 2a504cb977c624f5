/*
 * Checks helpers that place, fade and show scene nodes. Each test builds a small layout from
 * markup, calls one or two helpers on it and reads the state back from the nodes.
 */
#include "app/base/utils/NodeExtensions.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using NodeExtensionsTest = WidgetTest;

TEST_F(NodeExtensionsTest, PlacesABoxByAnyCorner) {
    Show(R"(<image name="box" color="#ffffff" width="200" height="100"/>)");
    RectTransform& box = Get("box");
    // The pivot is off centre, so the position depends on it. For the left top corner it is 10 +
    // 0.25 * 200 = 60 and 20 - 0.5 * 100 = -30; for the right bottom one, 10 - 0.75 * 200 = -140
    // and 20 + 0.5 * 100 = 70.
    ExtensionMethods::SetPivotAndAnchors(box, {0.25f, 0.5f});

    ExtensionMethods::SetLeftTopPosition(box, {10, 20});
    EXPECT_EQ(box.GetNode().LocalPosition().XY(), (Vector2{60, -30}));
    ExtensionMethods::SetRightBottomPosition(box, {10, 20});
    EXPECT_EQ(box.GetNode().LocalPosition().XY(), (Vector2{-140, 70}));
}

TEST_F(NodeExtensionsTest, ARecursiveAlphaReachesHiddenImages) {
    Show(R"(<image name="outer" color="#ffffff"><image name="inner" color="#ffffff" active="false"/></image>)");

    // Without recursion the child keeps its alpha of 1. With it, even an inactive child is
    // changed.
    ExtensionMethods::SetAlpha(Get("outer").GetNode(), 0.5f, false);
    EXPECT_EQ(Get<Image>("inner").Alpha(), 1);
    ExtensionMethods::SetAlpha(Get("outer").GetNode(), 0.25f, true);
    EXPECT_EQ(Get<Image>("inner").Alpha(), 0.25f);
}

TEST_F(NodeExtensionsTest, ARowShowsItsFirstNodesWhateverTheCount) {
    Show(R"(<node name="row"><image name="a"/><image name="b" active="false"/><image name="c"/></node>)");
    const std::vector<Handle<Node>> row = {&Get("a").GetNode(), &Get("b").GetNode(), &Get("c").GetNode()};
    const auto shown = [&row] {
        std::string marks;
        for (const Handle<Node>& node : row) {
            marks += node->ActiveSelf() ? '*' : '.';
        }
        return marks;
    };
    // Only the first entry names the pair type, and the others take it over. The counts run on the
    // same row, so nodes must be switched on as well as off; counts below zero or past the end act
    // like none and all.
    for (const auto& [count, marks] : {std::pair{2, "**."}, {0, "..."}, {-1, "..."}, {5, "***"}}) {
        ExtensionMethods::ShowFirst(row, count);
        EXPECT_EQ(shown(), marks) << count;
    }
}

}  // namespace
}  // namespace brinehold

/*
 * Checks how template text becomes nodes and scripts: how fields are filled from attributes,
 * children and entries, how clones are bound, how kits and styles are expanded, and how faults are
 * reported. TestShelf and TestLamp declare fields of several kinds and are registered under the
 * names that the XML uses. The tests add a text under an address or instantiate it directly, then
 * read the fields of the scripts that come out.
 */
#include "platform/scene/Templates.h"

#include "platform/core/Errors.h"
#include "platform/scene/Scene.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

// Declared early because TestShelf names it in a field before its definition.
class TestLamp;

// An entry is no script and gets no node. It is filled from an element inside its owner's element
// and can still point to nodes with a path.
struct TestPivot : FieldOwner {
    Setting<std::string> id{this, "id"};
    Child<Node> pivot{this, "pivot"};
};

// Only the lamp has to be there: a shelf without one is refused, while the other fields accept
// that nothing matches. Each field takes its owner and the name under which the XML supplies it.
class TestShelf : public Script {
public:
    Child<TestLamp> lamp{this, "lamp"};
    OptionalChild<Node> extra{this, "extra"};
    ChildList<Node> books{this, "book"};
    Entries<TestPivot> pivots{this, "pivot"};
    Prototype spare{this, "spare", Prototype::Optional};
};

class TestLamp : public Script {
public:
    Setting<float> power{this, "power", 1};
    Setting<Color> tint{this, "tint", Color::White};
    Setting<std::string> note{this, "note", "none"};
    OptionalChild<Node> neighbour{this, "neighbour"};
};

REGISTER_SCRIPT(TestShelf);
// Gives the script a tag of its own, so that <testLamp> makes a node that already carries it.
REGISTER_ELEMENT("testLamp", TestLamp);

class TemplatesTest : public ApplicationTest {};

TEST_F(TemplatesTest, FieldsGetTheirValuesAndNodes) {
    // Two lamps and two books share a name on purpose, and the deeper ones come first in the text.
    // This shows which one a single child takes and that a list gathers both.
    Templates::Add("test/shelf", R"(
        <node script="TestShelf" labels="test_furniture" position="1 2 3" layer="Furniture">
          <pivot id="top" pivot="@deep/book"/>
          <node name="deep">
            <testLamp name="lamp" power="9"/>
            <node name="book" scale="2"/>
          </node>
          <testLamp name="lamp" power="2.5" tint="#F00 0.5" neighbour="@deep" active="false"/>
          <node name="book"/>
          <testLamp prototype="spare" power="7"/>
        </node>)");

    const auto shelf = Templates::Instantiate<TestShelf>("test/shelf");

    // A root without a name is called after the last part of its address.
    EXPECT_EQ(shelf->GetNode().name, "shelf");
    // Counts deep, lamp and book. The pivot is an entry and the spare lamp a prototype, so neither
    // is a child.
    EXPECT_EQ(shelf->GetNode().ChildCount(), 3);
    // The shelf's own child wins over the lamp inside deep, whose power is 9.
    EXPECT_EQ(*shelf->lamp->power, 2.5f);
    EXPECT_EQ(*shelf->lamp->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(shelf->lamp->neighbour->name, "deep");
    EXPECT_FALSE(shelf->lamp->GetNode().ActiveSelf());
    // The lamp gives neither a position nor a layer, so both values come down from the shelf.
    EXPECT_EQ(shelf->lamp->GetNode().Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(shelf->lamp->GetNode().Layer(), Layers::NameToLayer("Furniture"));
    EXPECT_FALSE(shelf->extra);
    // An empty optional child can be tested like a pointer, but using it throws instead of
    // reaching through null.
    EXPECT_THROW(shelf->extra->Destroy(), NullReferenceError);
    EXPECT_EQ(shelf->books.size(), 2u);
    // The path @deep/book leads to the book with scale 2, not to the shelf's direct child of the
    // same name.
    EXPECT_EQ(shelf->pivots.at(0)->pivot->LocalScale(), Vector3::One * 2);
    EXPECT_EQ(*shelf->spare.Instantiate<TestLamp>(&shelf->GetNode())->power, 7);
    EXPECT_THAT(Templates::WithLabel("test_furniture"), testing::ElementsAre("test/shelf"));
}

TEST_F(TemplatesTest, ACloneBindsToItsOwnChildrenAndKeepsTheirState) {
    const auto original = Templates::InstantiateText(R"(<node script="TestShelf"><testLamp name="lamp"/></node>)");
    // Changed after building, so the clone can only know it from the live node and not from the
    // template.
    original->Find("lamp")->SetActive(false);

    const auto clone = original->Clone(nullptr)->GetScript<TestShelf>();
    // The original goes first: a clone still bound to the original's lamp would now hold an empty
    // reference.
    original->Destroy();

    ASSERT_TRUE(clone->lamp);
    EXPECT_FALSE(clone->lamp->GetNode().ActiveSelf());
}

TEST_F(TemplatesTest, KitsTakeParametersSlotsAndStyles) {
    // The first kit has the tag of the element it wraps; the testLamp inside it means the script's
    // own element, not the kit again. The style darker builds on dark and replaces its power of 3
    // with 4, but keeps its tint. The braces in ${kind}en mark where the parameter's name ends,
    // which turns oak into oaken.
    Templates::Add("test/parts", R"(
        <templates>
          <color name="testInk" value="#000"/>
          <style for="testLamp" name="dark" tint="testInk" power="3"/>
          <style for="testLamp" name="darker" style="dark" power="4"/>
          <kit tag="testLamp" kind=""><testLamp note="$kind"/></kit>
          <kit tag="testCase" kind="oak" lid="">
            <node>
              <testLamp name="lamp" style="darker" kind="${kind}en"/>
              <node name="lid" if="$lid"/>
              <node name="inside"><slot/></node>
              <slot name="foot"><node name="plainFoot"/></slot>
            </node>
          </kit>
          <testLamp name="bare"/>
        </templates>)");

    // The script and the pivot go to the kit's root. The bare lamp names no slot and lands in the
    // unnamed one under inside, while claw asks for foot and replaces the plainFoot that the slot
    // holds by default.
    const auto node = Templates::InstantiateText(R"(
        <testCase name="case" script="TestShelf">
          <pivot id="a" pivot="@bare"/>
          <use template="test/bare" power="5"/>
          <node name="claw" slot="foot"/>
        </testCase>)");

    const auto shelf = node->GetScript<TestShelf>();
    EXPECT_EQ(*shelf->lamp->note, "oaken");
    EXPECT_EQ(*shelf->lamp->power, 4);
    EXPECT_EQ(*shelf->lamp->tint, Color::Black);
    EXPECT_EQ(shelf->pivots.size(), 1u);
    // An attribute on the use element reaches the template's root.
    EXPECT_EQ(*node->Find("inside/bare")->GetScript<TestLamp>()->power, 5);
    EXPECT_EQ(*node->Find("inside/bare")->GetScript<TestLamp>()->note, "none");
    EXPECT_TRUE(node->Find("claw"));
    EXPECT_FALSE(node->Find("plainFoot"));
    EXPECT_FALSE(node->Find("lid"));
}

TEST_F(TemplatesTest, FaultsNameFileAndLineAndLeaveNothingBehind) {
    // Each pair is a faulty element and a part of the message it must cause. The prototype is
    // there because its fault has to be found although nobody instantiates it.
    const std::pair<std::string, std::string> cases[] = {
        {"<nod/>", "unknown element <nod>"},
        {"<node size='1'/>", "unknown attribute \"size\""},
        {"<node script='Nobody'/>", "unknown script \"Nobody\""},
        {"<testLamp power='much'/>", "\"much\" is not a valid power"},
        {"<node position='1 2 3 4'/>", "not a valid position"},
        {"<TestShelf/>", "named \"lamp\""},
        {"<testLamp neighbour='@nobody'/>", "\"@nobody\" names no Node"},
        {"<node>words</node>", "takes no text"},
        {"<node prototype='row' size='1'/>", "unknown attribute \"size\""},
        {"<use template='test/nowhere'/>", "no template \"test/nowhere\""},
        {"<node name=x/>", "malformed XML"},
    };
    int number = 0;
    for (const auto& [xml, message] : cases) {
        const std::string address = "test/bad" + std::to_string(++number);
        // The element stands on the second line, so a report of the file's start would not pass
        // for the right one.
        const std::string file = "<node>\n" + xml + "\n</node>";
        // Adding and checking stand together, so a fault may surface in either call.
        const auto load = [&] {
            Templates::Add(address, file);
            Templates::Check(address);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                              testing::AllOf(testing::HasSubstr(address + ".xml:2"), testing::HasSubstr(message))));
        // A failed build must not leave half-made nodes in the scene.
        EXPECT_EQ(Scene::Current().Top().ChildCount(), 0);
    }
    // An attribute that a style or a kit gave is named where the style or the kit wrote it.
    const std::tuple<std::string, std::string, std::string> givenElsewhere[] = {
        {"<style for='node' name='wide' size='1'/>", "<node name='styled' style='wide'/>", "test/styled"},
        {"<kit tag='testBox'><node size='1'/></kit>", "<testBox name='kitted'/>", "test/kitted"},
    };
    for (const auto& [giver, user, used] : givenElsewhere) {
        // The number runs on from the cases above, so each text gets a fresh address.
        const std::string address = "test/given" + std::to_string(++number);
        Templates::Add(address, "<templates>\n" + giver + "\n\n" + user + "\n</templates>");
        EXPECT_THAT([&] { Templates::Check(used); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::HasSubstr(address + ".xml:2"), testing::HasSubstr("unknown attribute \"size\""))))
            << giver;
    }
    // A template that uses itself would be expanded without end; it must end in an error instead.
    Templates::Add("test/loop", "<node><use template='test/loop'/></node>");
    EXPECT_THROW(Templates::Instantiate("test/loop"), ContentError);
}

}  // namespace
}  // namespace brinehold

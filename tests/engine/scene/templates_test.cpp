/*
 * Loads small XML templates and checks the trees built from them, then the faults reported for bad
 * ones. Two components declare in Bind the names that markup may use for fields, links, signals
 * and handlers. The format tests build nodes by template name and read the results through those
 * members. The fault test instantiates nothing: it loads one bad template at a time and asks
 * CheckAll() for the report.
 */
#include "engine/scene/templates.h"

#include "engine/scene/binder.h"
#include "engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TemplateFormat = CoreTest;

struct TestKnob : Component {
    void Bind(Binder& binder) override {
        binder.Field("size", size);
        binder.Field("label", label);
        binder.Signal("turn", OnTurn);
    }

    int size = 0;
    std::string label;
    Event<int> OnTurn;
};
QS_COMPONENT(TestKnob);

struct TestRadio : Component {
    void Bind(Binder& binder) override {
        binder.Link("dial", dial);
        binder.Link("presets", presets);
        // A radio without an aerial is valid and leaves the reference null, whereas one without a
        // dial is reported as a fault.
        binder.OptionalLink("aerial", aerial);
        binder.Handler("Tune", &TestRadio::Tune);
    }
    // Markup that names the handler alone passes on the signal's own value; markup with an
    // argument, as in Tune(20), replaces that value.
    void Tune(int station) { stations.push_back(station); }

    Ref<TestKnob> dial;
    std::vector<Ref<TestKnob>> presets;
    Ref<Node> aerial;
    std::vector<int> stations;
};
QS_COMPONENT(TestRadio);

TEST_F(TemplateFormat, MacrosStylesAndRepeatsBuildALinkedTree) {
    Templates::Get().LoadText(R"x(<Templates>
        <Constant name="huge" value="9"/>
        <Style name="small" size="1" label="plain"/>
        <Style name="large" base="small" size="@huge"/>
        <Define name="Radio" presets="1" label="" aerial="">
          <Node component="TestRadio">
            <TestKnob style="large" label="$label" bind="dial" turn="Tune"/>
            <Repeat count="$presets" from="1"><TestKnob size="$i" bind="presets" turn="Tune(${i}0)"/></Repeat>
            <Node if="$aerial" bind="aerial"/>
            <Node name="Lid"><Children slot="lid"/></Node>
          </Node>
        </Define>
        <Radio name="Kitchen" presets="2" pos="3 4"><Node name="Sticker" slot="lid"/></Radio>
        <Node name="House">
          <Include template="Kitchen" name="Spare" link.aerial="Roof"/><Node name="Roof"/>
        </Node></Templates>)x");

    const Ref<TestRadio> radio = Instantiate<TestRadio>("Kitchen");
    EXPECT_EQ(radio->Position(), base::Vec2(3.f, 4.f));
    // The style "large" overrides the 1 of its base "small" with the constant 9, while the label
    // "plain" is inherited from "small".
    EXPECT_EQ(radio->dial->size, 9);
    EXPECT_EQ(radio->dial->label, "plain");
    EXPECT_FALSE(radio->aerial);
    EXPECT_TRUE(radio->GetNode()->Find("Lid/Sticker"));
    ASSERT_EQ(radio->presets.size(), 2u);
    radio->dial->OnTurn.Dispatch(7);
    // The repeat counts 1, 2, so the second knob is wired to Tune(20): the braces in ${i}0 end the
    // variable's name before the zero. The dispatched 7 is dropped in favour of that 20.
    radio->presets[1]->OnTurn.Dispatch(7);
    EXPECT_THAT(radio->stations, ElementsAre(7, 20));

    // Roof comes after the Include in the markup, so the link can only be resolved once the later
    // sibling is known.
    EXPECT_EQ(Instantiate("House")->Find("Spare")->GetComponent<TestRadio>()->aerial->Name(), "Roof");
}

// A macro may hold the same slot in two places that exclude each other; the children go to the one that stays.
TEST_F(TemplateFormat, ChildrenGoToTheSlotThatAConditionKeeps) {
    Templates::Get().LoadText(R"x(<Templates>
        <Define name="Crate" padding="">
          <Node>
            <Node if="$padding" name="Padding" scale="$padding"><Children/></Node>
            <Children unless="$padding"/>
            <Repeat values="false" var="off"><Node unless="$off" name="Side"><Children slot="side"/></Node></Repeat>
          </Node>
        </Define>
        <Crate name="Bare"><Node name="Cargo"/></Crate>
        <Crate name="Padded" padding="2"><Node name="Cargo"/><Node name="Label" slot="side"/></Crate>
        </Templates>)x");

    const Ref<Node> bare = Instantiate("Bare");
    // The slot that stays has no node of its own, so the cargo sits directly under the crate.
    EXPECT_EQ(bare->Child(0)->Name(), "Cargo");
    EXPECT_FALSE(bare->Find("Padding"));

    const Ref<Node> padded = Instantiate("Padded");
    ASSERT_TRUE(padded->Find("Padding/Cargo"));
    EXPECT_EQ(padded->Find("Padding")->LocalScale(), base::Vec2(2.f));
    // Padding and Side are the two children. Cargo lies one level down, and the slot that was
    // ruled out leaves no node behind.
    EXPECT_EQ(padded->ChildCount(), 2);
    // A condition on a repeat's variable is decided by the repeat, which keeps the side and its label.
    EXPECT_TRUE(padded->Find("Side/Label"));
}

TEST(TemplateFaults, GiveFileLineAndName) {
    // Each pair holds the markup to load and a fragment of the expected message. The misspelt
    // names are the faults under test, so correcting one breaks its case.
    const std::pair<std::string, std::string> cases[] = {
        {"<Knbo/>", "no component or macro 'Knbo'"},
        {"<TestKnob szie='1'/>", "attribute 'szie'"},
        {"<TestKnob size='big'/>", "size=\"big\" is not a valid int"},
        {"<TestKnob turn='Nothing'/>", "handler 'Nothing'"},
        {"<TestKnob bind='dail'/>", "link 'dail'"},
        {"<TestKnob style='fancy'/>", "no style 'fancy'"},
        {"<TestRadio/>", "bind=\"dial\""},
        {"<TestRadio><Node bind='dial'/></TestRadio>", "'dial' needs a TestKnob"},
        {"<Include template='Broken'/>", "refer to themselves"},
    };
    for (const auto& [xml, reason] : cases) {
        const Engine engine;
        Templates::Get().LoadText("<Node name='Broken'>\n" + xml + "\n</Node>", "screen.xml");
        // A single matcher in ElementsAre also demands exactly one fault, so a follow-up error or
        // one left from an earlier case would fail here.
        EXPECT_THAT(Templates::Get().CheckAll(), ElementsAre(AllOf(HasSubstr("screen.xml:2"), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace engine

/*
 * Checks that named costs are counted: scopes, templates being instantiated and the engine's own
 * phases report to one FrameCosts service, and Clear starts the count afresh.
 */
#include "engine/frame_costs.h"

#include "engine/scene/probe.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using FrameCostsTest = CoreTest;

std::vector<std::pair<std::string, int>> Counted(const FrameCosts& costs) {
    std::vector<std::pair<std::string, int>> counted;
    // SIZE_MAX puts no limit on the list, and the tests compare it in any order, since what costs
    // more can differ between runs.
    for (const FrameCosts::Cost& cost : costs.Costliest(SIZE_MAX)) counted.emplace_back(cost.what, cost.count);
    return counted;
}

TEST_F(FrameCostsTest, NamesWhatAFrameSpentItsTimeOn) {
    Templates::Get().LoadText("<Node name='Crate'><Node name='Lid'/></Node>");
    {
        // Until the service is first asked for, a scope records nothing and does not create it, so
        // Nothing is missing from the counts below.
        const CostScope unmeasured("make", "Nothing");
        EXPECT_EQ(FrameCosts::Find(), nullptr);
    }

    FrameCosts& costs = Engine::Service<FrameCosts>();
    Instantiate("Crate");
    Instantiate("Crate");
    {
        const CostScope save("save");
    }
    EXPECT_THAT(Counted(costs), UnorderedElementsAre(Pair("make Crate", 2), Pair("build Crate", 2), Pair("save", 1)));
    EXPECT_EQ(costs.Costliest(1).size(), 1u);

    costs.Clear();
    EXPECT_THAT(Counted(costs), IsEmpty());
    engine.Step();
    // Tasks and routines are counted 8 times each, as many as the phases listed.
    EXPECT_THAT(Counted(costs),
                UnorderedElementsAre(Pair("phase Input", 1), Pair("phase Physics", 1), Pair("phase Update", 1),
                                     Pair("phase Animation", 1), Pair("phase LateUpdate", 1),
                                     Pair("phase AfterLateUpdate", 1), Pair("phase Draw", 1),
                                     Pair("phase EndOfFrame", 1), Pair("tasks", 8), Pair("routines", 8)));
}

}  // namespace
}  // namespace engine

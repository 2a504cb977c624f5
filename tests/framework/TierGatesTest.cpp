/*
 * Signals reach the gates in different orders, and each loader appends its tiers' digits to one
 * string, so that string shows which tiers opened, how often and in what order.
 */
#include "framework/app/TierGates.h"

#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class TierGatesTest : public ApplicationTest {
protected:
    void LoadTiers2And3() {
        loaded += "2";
        Invoke(duringTier3);
        loaded += "3";
    }

    std::string loaded;
    Action<> duringTier3;
    TierGates gates{Logger::Global(), [this] { LoadTiers2And3(); }, [this] { loaded += "4"; }};
};

TEST_F(TierGatesTest, LateSignalsOpenEachGateOnce) {
    gates.Tier1Loaded();
    EXPECT_EQ(loaded, "");

    gates.CoreComplianceReady();
    gates.TrackingAnswered();
    EXPECT_EQ(loaded, "23") << "an answer on tracking does not stand in for the consent checks";

    gates.ConsentChecksCompleted();
    gates.CoreComplianceReady();
    gates.ConsentChecksCompleted();
    EXPECT_EQ(loaded, "234");
}

TEST_F(TierGatesTest, EarlySignalsWaitForTheTierThatIsLoading) {
    // The consent signal lands between "2" and "3"; tier 4 must still wait for the running loader
    // to return, or the result would be "243".
    duringTier3 = [this] { gates.ConsentChecksCompleted(); };
    gates.CoreComplianceReady();
    EXPECT_EQ(loaded, "");

    gates.Tier1Loaded();
    EXPECT_EQ(loaded, "234");
}

}  // namespace
}  // namespace brinehold

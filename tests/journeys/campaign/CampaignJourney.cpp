#include "journeys/campaign/Captain.h"

namespace brinehold {
namespace {

/// From a fresh install through the whole story, by touches alone, with restarts on the way.
class CampaignJourney : public Captain {};

TEST_F(CampaignJourney, FromAFreshInstallToBrinehold) {
    PlayTheOpening();
}

}  // namespace
}  // namespace brinehold

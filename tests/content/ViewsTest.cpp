#include "platform/scene/Templates.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class ViewsTest : public ApplicationTest {};

TEST_F(ViewsTest, EveryTemplateGivesItsScriptsWhatTheyNeed) {
    for (const std::string& address : Templates::Addresses()) {
        EXPECT_NO_THROW(Templates::Check(address));
    }
}

}  // namespace
}  // namespace brinehold

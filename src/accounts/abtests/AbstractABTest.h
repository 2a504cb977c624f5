#pragma once

#include <string>
#include <utility>

#include "platform/core/Ref.h"

namespace brinehold {

struct ABTestInstanceData;

/// The game's side of one A/B test: it is told when the player joins the test and when they leave it.
// TODO(accounts): derive from IABTest.
class AbstractABTest {
public:
    explicit AbstractABTest(std::string testSlug) : slug(std::move(testSlug)) {}
    virtual ~AbstractABTest() = default;

    virtual std::string TestSlug() const { return slug; }
    virtual void RegisterSuccessHandler(const Ref<ABTestInstanceData>& testInstanceData) = 0;
    virtual void ExitTestHandler(const std::string& testKey, const std::string& testSlug) = 0;

private:
    std::string slug;
};

}  // namespace brinehold

#pragma once

#include <string>
#include <utility>

#include "accounts/abtests/IABTest.h"

namespace brinehold {

/// An A/B test whose slug is fixed when it is made.
class AbstractABTest : public IABTest {
public:
    explicit AbstractABTest(std::string testSlug) : slug(std::move(testSlug)) {}

    std::string TestSlug() const override { return slug; }

private:
    std::string slug;
};

}  // namespace brinehold

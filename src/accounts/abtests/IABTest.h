#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct ABTestInstanceData;

/// The game's side of one A/B test: it is told when the player joins the test and when they leave it.
class IABTest {
public:
    virtual ~IABTest() = default;

    virtual std::string TestSlug() const = 0;
    virtual void RegisterSuccessHandler(const Ref<ABTestInstanceData>& testInstanceData) = 0;
    virtual void ExitTestHandler(const std::string& testKey, const std::string& testSlug) = 0;
};

}  // namespace brinehold

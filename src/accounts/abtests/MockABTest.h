/*
 * Answers the notices of joining and leaving with a debug log line each, so that the service's
 * flow can be followed without a variant touching the save.
 */
#pragma once

#include <string>

#include "accounts/abtests/ABTestInstanceData.h"
#include "accounts/abtests/AbstractABTest.h"
#include "framework/logging/Logger.h"

namespace brinehold {

/// A test that changes nothing, for trying out the service.
class MockABTest : public AbstractABTest {
public:
    MockABTest() : AbstractABTest("mock_test_impl_key") {}

    // Unlike ABTestSystem, neither handler compares the slug with its own, so whatever test is
    // passed in gets logged.
    void RegisterSuccessHandler(const Ref<ABTestInstanceData>& testInstanceData) override {
        logger->Debug("AB TEST REGISTERED [key {0}, slug: {1}]", testInstanceData->testKey, testInstanceData->testSlug);
    }

    void ExitTestHandler(const std::string& testKey, const std::string& testSlug) override {
        logger->Debug("AB TEST LEFT [key {0}, slug: {1}]", testKey, testSlug);
    }

private:
    Ref<Logger> logger = Logger::Factory::Create("Orvanto.Framework.Services.MockABTest");
};

}  // namespace brinehold

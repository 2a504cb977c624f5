#pragma once

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "support/platform/ReportWatcher.h"
#include "support/platform/TemporaryFolder.h"

namespace brinehold {

/// The fixture of unit tests: an empty application on a fresh data folder. A test fails on every error report that it
/// does not take from `reports`. The fixture is an owner, so a test can pass `this` when it listens.
class ApplicationTest : public testing::Test, public virtual LifetimeOwner {
protected:
    ApplicationTest();
    ~ApplicationTest() override;

    /// Ends the application and starts another with `options` as they now stand.
    void Restart();

    TemporaryFolder dataFolder;
    ApplicationOptions options;
    ReportWatcher reports;

private:
    std::unique_ptr<Application> application;
};

}  // namespace brinehold

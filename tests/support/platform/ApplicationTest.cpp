#include "support/platform/ApplicationTest.h"

namespace brinehold {

ApplicationTest::ApplicationTest() {
    options.dataFolder = dataFolder.Path();
    Restart();
}

ApplicationTest::~ApplicationTest() {
    // The members of the derived fixture are gone by now, so its listeners must not hear of the shutdown.
    EndLifetime();
}

void ApplicationTest::Restart() {
    application.reset();
    application = std::make_unique<Application>(options);
    reports.Watch();
}

}  // namespace brinehold

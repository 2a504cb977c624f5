/*
 * Sets up the debug console in two steps: each options class is registered under a name, then the
 * view is installed with the tabs that refer to those names.
 */
#include "debug/DebugConsole.h"

#include "analytics/errors/ErrorReporting.h"
#include "debug/FunctionalityOptions.h"
#include "debug/GraphicQualityOptions.h"
#include "debug/PlatformOptions.h"
#include "debug/QAOptions.h"
#include "debug/ResourceOptions.h"
#include "debug/ServerOptions.h"
#include "platform/debug/DebugConsoleView.h"
#include "platform/debug/DebugOptionsRegistry.h"

namespace brinehold {

void DebugConsole::Start() {
    // The name given here has to match the second string of a tab below, letter for letter; the
    // first string there is the tab's title.
    DebugOptionsRegistry::Register<FunctionalityOptions>("FunctionalityOptions");
    DebugOptionsRegistry::Register<ResourceOptions>("ResourceOptions");
    DebugOptionsRegistry::Register<QAOptions>("QAOptions");
    DebugOptionsRegistry::Register<ServerOptions>("ServerOptions");
    DebugOptionsRegistry::Register<PlatformOptions>("PlatformOptions");
    DebugOptionsRegistry::Register<GraphicQualityOptions>("GraphicQualityOptions");
    // The callback passes errors from the console on to the game's own error reporting.
    DebugConsoleView::Install(
        {
            {"Functionality", "FunctionalityOptions"},
            {"Resources", "ResourceOptions"},
            {"QA", "QAOptions"},
            {"Server", "ServerOptions"},
            {"Platform", "PlatformOptions"},
            {"Quality", "GraphicQualityOptions"},
        },
        [](const std::string& name, const std::string& message) { ErrorReporting::RecordException(name, message); });
}

}  // namespace brinehold

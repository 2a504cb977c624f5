#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "app/composition/ComposeGame.h"
#include "backend/LocalBackend.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Reports.h"
#include "platform/device/DataFolder.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/ContentCheck.h"
#include "platform/engine/Engine.h"

namespace brinehold {

namespace {

void Play(const CommandLine& commandLine) {
    const std::filesystem::path folder = commandLine.dataFolder ? *commandLine.dataFolder : DataFolder::Default();
    const DataFolder claim(folder);
    std::optional<backend::LocalBackend> localBackend;
    if (!commandLine.backendUrl) {
        localBackend.emplace(backend::BackendOptions{.dataFolder = folder / "backend"});
    }

    std::atomic<int> faults = 0;
    const Application application(
        {.dataFolder = folder, .backendUrl = localBackend ? localBackend->Url() : *commandLine.backendUrl});
    Reports::Listen(&application, [&faults](const Report& report) { faults += report.kind != ReportKind::Recorded; });
    CheckContent();
    Engine engine("Brinehold", commandLine.size);
    Sounds::OpenDevice();
    ComposeGame();
    engine.Run(commandLine.quitAfterSeconds);

    if (commandLine.quitAfterSeconds && faults > 0) {
        throw Error(fmt::format("{} errors went uncaught.", faults.load()));
    }
}

void Run(const CommandLine& commandLine) {
    if (commandLine.showHelp) {
        fmt::print("Brinehold, a pirate merge-and-sail game.\n\n{}", CommandLine::Usage());
    } else if (commandLine.showVersion) {
        fmt::print("Brinehold {}\n", BuildInfo::Version());
    } else {
        Play(commandLine);
    }
}

}  // namespace

}  // namespace brinehold

int main(int argc, char** argv) {
    try {
        brinehold::Run(brinehold::CommandLine::Parse({argv + 1, argv + argc}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brinehold: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Parses the command line, then prints the help, prints the version or plays the game, and turns
 * an escaping std::exception into a message on stderr and a failing exit code. Play creates its
 * objects in order of dependence; as locals are destroyed in reverse, the engine goes first and
 * the claim on the data folder outlasts the backend.
 */
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/composition/ComposeGame.h"
#include "backend/LocalBackend.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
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
    // A given URL means no local backend, so below backendUrl is dereferenced only when it holds a
    // value.
    if (!commandLine.backendUrl) {
        localBackend.emplace(backend::BackendOptions{.dataFolder = folder / "backend"});
    }

    // Declared before application, and so destroyed after it, because the listener registered
    // under application's address writes to this counter by reference.
    std::atomic<int> faults = 0;
    const Application application(
        {.dataFolder = folder, .backendUrl = localBackend ? localBackend->Url() : *commandLine.backendUrl});
    Reports::Listen(&application, [&faults](const Report& report) { faults += report.kind != ReportKind::Recorded; });
    ContentCheck contentCheck;
    Engine engine("Brinehold", commandLine.size);
    Sounds::OpenDevice();
    contentCheck.Finish();
    ComposeGame();
    engine.Run(commandLine.quitAfterSeconds);

    // Only a timed run fails on faults: with a time limit and 2 faults this throws, and main
    // returns EXIT_FAILURE.
    if (commandLine.quitAfterSeconds && faults > 0) {
        throw Error(Format("{0} errors went uncaught.", faults.load()));
    }
}

void Run(const CommandLine& commandLine) {
    if (commandLine.showHelp) {
        std::fputs(Format("Brinehold, a pirate merge-and-sail game.\n\n{0}", CommandLine::Usage()).c_str(), stdout);
    } else if (commandLine.showVersion) {
        std::fputs(Format("Brinehold {0}\n", BuildInfo::Version()).c_str(), stdout);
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
        std::fputs(brinehold::Format("brinehold: {0}\n", error.what()).c_str(), stderr);
        return EXIT_FAILURE;
    }
}

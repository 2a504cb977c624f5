/*
 * Runs the local backend as a console program until it is interrupted or terminated. `Main` turns
 * the arguments into options, `ServeUntilStopped` holds the backend for as long as it waits for a
 * signal, and an exception on the way becomes a message on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>

#include "backend/LocalBackend.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold::backend {
namespace {

constexpr char Usage[] = R"(Usage: brinehold-backend [--port N] [--data-dir DIR]

Plays every remote peer of Brinehold on this machine. Join it with `./play --backend URL`.

  --port N         the port to listen on (default 7350; 0 picks a free one)
  --data-dir DIR   where the peers keep their state (default: "shared-backend" in the game's data folder)
)";
constexpr int DefaultPort = 7350;
constexpr int HighestPort = 65535;

// Accepts 0 to 65535. "65536", "-1" and "abc" all end in the same error.
int ParsePort(const std::string& text) {
    const std::optional<int> port = Numbers::TryParseInt(text);
    if (!port || *port < 0 || *port > HighestPort) {
        throw ArgumentError(Format("\"{0}\" is not a port", text));
    }
    return *port;
}

BackendOptions ParseOptions(const std::vector<std::string>& arguments) {
    BackendOptions options{.port = DefaultPort};
    // Options come as pairs of name and value, hence the step of two. When one is repeated, the
    // last value counts.
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string& name = arguments.at(index);
        if (name != "--port" && name != "--data-dir") {
            throw ArgumentError(Format("Unknown option {0}; try --help", name));
        }
        if (index + 1 == arguments.size()) {
            throw ArgumentError(Format("{0} needs a value", name));
        }
        if (name == "--port") {
            options.port = ParsePort(arguments.at(index + 1));
        } else {
            options.dataFolder = arguments.at(index + 1);
        }
    }
    if (options.dataFolder.empty()) {
        options.dataFolder = DataFolder::Default() / "shared-backend";
    }
    return options;
}

void ServeUntilStopped(const BackendOptions& options) {
    // Blocked before the server's thread starts, so that only `sigwait` receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the mask of its creator. With the signals left unblocked, their
    // default action would end the process before the backend's destructor runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalBackend backend(options);
    std::fputs(Format("Listening on {0}\n", backend.Url()).c_str(), stdout);
    // Output to a pipe or a file is buffered in blocks, so without this a program waiting for the
    // line would not see it.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

int Main(const std::vector<std::string>& arguments) {
    // Recognised only as the sole argument; next to others, `ParseOptions` rejects it as unknown.
    if (arguments == std::vector<std::string>{"--help"}) {
        std::fputs(Usage, stdout);
        return EXIT_SUCCESS;
    }
    try {
        ServeUntilStopped(ParseOptions(arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fputs(Format("brinehold-backend: {0}\n", error.what()).c_str(), stderr);
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace brinehold::backend

int main(int count, char** arguments) {
    return brinehold::backend::Main({arguments + 1, arguments + count});
}

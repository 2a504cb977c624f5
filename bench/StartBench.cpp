/*
 * Measures the start of the game from outside, in fresh processes, since neither a launch time nor
 * a peak of memory can be taken cleanly in a process that has already done other work. BenchStart
 * first has a child prepare a player's folder, and then starts the game on that folder several
 * times, passing on the moment of each start. The peak memory of the game is then set against that
 * of an empty window. LaunchToFirstFrame and BareWindow are the work done inside such children,
 * and they report back through their output and exit code.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Benches.h"
#include "Figures.h"
#include "app/composition/ComposeGame.h"
#include "app/startup/BootstrapService.h"
#include "backend/LocalBackend.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Application.h"
#include "platform/device/DataFolder.h"
#include "platform/engine/ContentCheck.h"
#include "platform/engine/Engine.h"
#include "platform/inject/Injected.h"
#include "support/platform/TemporaryFolder.h"

namespace brinehold {

namespace {

namespace fs = std::filesystem;

constexpr int Width = 1280;
constexpr int Height = 720;
/// Seconds that the game is played, past the slowest of the measured starts, while its peak memory is taken.
constexpr double PlayAfterStart = 3;

// On Linux this clock is shared by all processes, so a child can subtract a reading that its
// parent took.
long long SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct ChildRun {
    std::string output;
    /// Kilobytes.
    long peakResident = 0;
};

/// Runs the program without a desktop and waits for it. Its complaints go to `log`.
ChildRun RunChild(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& log) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        throw std::runtime_error("No pipe to a child.");
    }
    // Made before the fork, since the child of a threaded process may only do what is safe in a signal handler.
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen"};
    // Copies the parent's environment except its own choice of video driver, so that the variable
    // appears once, with the value set above.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("SDL_VIDEODRIVER=")) {
            environment.emplace_back(*entry);
        }
    }
    // Builds the null-terminated array that execve expects. It points into the strings, so they
    // must stay alive and unchanged until the child has started.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) {
            list.push_back(text.data());
        }
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argv = pointers(words);
    const std::vector<char*> envp = pointers(environment);
    // Appending lets all the children share one log. The descriptor itself closes on execve, while
    // the copy made by dup2 stays open as the child's standard error.
    const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);

    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        close(pipe[0]);
        execve(argv.front(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the parent's exit handlers and buffered
        // output, which the child has copies of, and 127 makes the parent throw.
        _exit(127);
    }
    close(errors);
    // The parent must give up its writing end, or the loop below would never see the end of the
    // output.
    close(pipe[1]);
    ChildRun run;
    char buffer[256];
    // Reads to the end before waiting: a child that fills the pipe would otherwise block on
    // writing while the parent blocks on its exit.
    for (ssize_t read = 0; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(read));
    }
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    // Unlike waitpid, wait4 also hands over the resources of this one child, and so its peak
    // memory.
    wait4(child, &status, 0, &usage);
    // A child ended by a signal has not exited in this sense, so it counts as a failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed; see {}", program.filename().string(), log.string()));
    }
    run.peakResident = usage.ru_maxrss;
    return run;
}

}  // namespace

void BenchStart(Figures& figures) {
    // The bench's own executable, which is started again with other arguments, so the helpers need
    // no program of their own.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const TemporaryFolder temporary;
    const fs::path folder = temporary.Path() / "player";
    const fs::path log = temporary.Path() / "children.log";
    const double played = TimeMs([&] { RunChild(self, {"--prepare", folder.string()}, log); }) / 1e3;
    Tell(fmt::format("the returning player was played through the opening in {:.0f} s", played));

    std::vector<double> launches;
    for (int launch = 0; launch < 3; ++launch) {
        // The clock is read just before the child is made, so the time includes creating and
        // loading the process. The child's output is the bare number of seconds, and stod throws
        // if there is none.
        launches.push_back(
            std::stod(RunChild(self, {"--launch", folder.string(), std::to_string(SteadyNanoseconds())}, log).output));
    }
    figures.Aim("launch_to_first_frame_seconds", Median(launches), 1);

    // The game's peak is taken over its whole start and the first seconds of play, since the first level is what
    // fills the memory: it runs for as long as the slowest start took, and then some. In turns, as for the times.
    const double seconds = *std::max_element(launches.begin(), launches.end()) + PlayAfterStart;
    std::vector<double> games;
    std::vector<double> bares;
    for (int round = 0; round < 3; ++round) {
        // With a slowest launch of 1.4 s, the game is told to quit after 4.4 s.
        games.push_back(static_cast<double>(
            RunChild(self.parent_path() / "brinehold",
                     {"--data-dir", folder.string(), "--quit-after", fmt::format("{:.1f}", seconds)}, log)
                .peakResident));
        bares.push_back(static_cast<double>(
            RunChild(self, {"--bare-window", std::to_string(Width), std::to_string(Height)}, log).peakResident));
    }
    Tell(fmt::format("peak memory: {:.1f} MB for the game's first {:.1f} s, {:.1f} MB for a bare window",
                     Median(games) / 1e3, seconds, Median(bares) / 1e3));
    // Both medians are in kilobytes, so the units cancel: a bare window of 100 MB allows the game
    // 170 MB.
    figures.Limit("peak_memory_ratio", Median(games) / Median(bares), 1.7);
}

int LaunchToFirstFrame(const fs::path& folder, long long startNanoseconds) {
    const DataFolder claim(folder);
    backend::LocalBackend localBackend(backend::BackendOptions{.dataFolder = folder / "backend"});
    const Application application({.dataFolder = folder, .backendUrl = localBackend.Url()});
    ContentCheck contentCheck;
    Engine engine("Brinehold", {Width, Height});
    Sounds::OpenDevice();
    contentCheck.Finish();
    ComposeGame();
    const Lifetime lifetime;
    Slot<FrameLoop>().On(FramePhase::EndOfFrame, lifetime, [&] {
        // The second condition keeps the time from being printed again if another frame ends after
        // the quit was requested.
        if (Injected<BootstrapService>()->HasFinished() && !Slot<FrameLoop>().IsQuitRequested()) {
            fmt::print("{:.3f}\n", static_cast<double>(SteadyNanoseconds() - startNanoseconds) / 1e9);
            Slot<FrameLoop>().RequestQuit();
        }
    });
    engine.Run(60);
    // A loop that ends with no quit requested gives 1, which the parent treats as a failed launch.
    return Slot<FrameLoop>().IsQuitRequested() ? 0 : 1;
}

int BareWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        return 1;
    }
    // Sixty frames with a pause of 16 ms after each take about a second.
    for (int frame = 0; frame < 60; ++frame) {
        SDL_Event event;
        // Empties the event queue on every frame; the events themselves are ignored.
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace brinehold

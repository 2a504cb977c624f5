/*
 * Runs copies of the soak as child processes and reads what can be learned about them from
 * outside: how they ended, how much processor time they have used, and the end of their log. The
 * pid from a start goes to the wait, which also reaps the child, so each pid is to be awaited
 * once.
 */
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Soak.h"
#include "platform/device/Files.h"

namespace brinehold {

pid_t StartSoakProcess(const Soak& soak, std::vector<std::string> arguments, const std::filesystem::path& logFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so standard error joins the log only because
    // the log is already open on standard output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string program = soak.program.string();
    // The program's name goes in before any pointer is taken, because `words` points into these
    // strings and changing the vector afterwards could leave the pointers dangling.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> words;
    for (std::string& word : arguments) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        throw std::runtime_error(fmt::format("{} cannot be started", program));
    }
    return child;
}

std::optional<int> AwaitProcess(pid_t child, std::chrono::steady_clock::time_point deadline) {
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // With WNOHANG the call returns 0 while the child still runs, so the loop looks again
        // every 20 ms.
        if (waitpid(child, &status, WNOHANG) == child) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    // Reaps the killed child, which would otherwise stay behind as a zombie.
    waitpid(child, &status, 0);
    return std::nullopt;
}

double ProcessorSeconds(pid_t process) {
    const std::string stat = Files::ReadIfExists(fmt::format("/proc/{}/stat", process)).value_or("");
    // The name in brackets may hold spaces; the fields after it are numbered from the state, the third.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        // The time in user mode and in the kernel.
        if (number == 14 || number == 15) {
            ticks += std::stod(field);
        }
    }
    // The fields count clock ticks: 250 in user mode and 50 in the kernel, at 100 ticks a second,
    // make 3 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string LogTail(const std::filesystem::path& file) {
    constexpr std::size_t Shown = 1500;
    const std::string text = Files::ReadIfExists(file).value_or("");
    return text.size() > Shown ? text.substr(text.size() - Shown) : text;
}

}  // namespace brinehold

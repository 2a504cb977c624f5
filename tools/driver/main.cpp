/*
 * Plays the game from a script without a display and prints to standard error what went wrong.
 * ParseArguments turns the command line into a request. Drive builds the game or an empty scene,
 * runs the script against it, quits and gathers the problems, and main turns the outcome into the
 * exit code. A request with an empty script stands for arguments that could not be understood, and
 * main answers it with the usage text.
 */
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "app/composition/ComposeGame.h"
#include "data/loader/DataLoader.h"
#include "platform/device/Files.h"
#include "support/LegalNotice.h"
#include "support/platform/driver/Driver.h"
#include "support/platform/driver/DriverScript.h"

namespace brinehold {

namespace {

constexpr std::string_view Usage = R"(Usage: tools/drive [--data-dir DIR] [--size WxH] [--empty] [--notice] SCRIPT

Plays the game without a display. SCRIPT is a file, or - for standard input. With --empty the scene starts empty
instead of holding the game. The legal notice is accepted before the script begins, unless --notice leaves it to the
script.

)";

struct DriveRequest {
    InstallationOptions options;
    bool empty = false;
    bool keepsNotice = false;
    std::string script;
};

DriveRequest ParseArguments(const std::vector<std::string>& arguments) {
    DriveRequest request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& word = arguments.at(index);
        // An option without its value matches no branch below and ends in the usage text, as
        // "--size" does when it is the last word.
        const bool hasValue = index + 1 < arguments.size();
        if (word == "--data-dir" && hasValue) {
            request.options.dataFolder = std::filesystem::absolute(arguments.at(++index));
            // A kept folder may also be played for real, so its clock starts at the true time.
            request.options.startTime =
                DateTime::FromUnixSeconds(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
        } else if (word == "--size" && hasValue) {
            request.options.screen = WindowSize::Parse(arguments.at(++index));
        } else if (word == "--empty") {
            request.empty = true;
        } else if (word == "--notice") {
            request.keepsNotice = true;
        } else if (request.script.empty() && !word.starts_with("--")) {
            request.script = word;
        } else {
            return {};
        }
    }
    return request;
}

void ComposeWithoutPauses() {
    // The pace has to be set before ComposeGame, so that the game is composed with it in place.
    Slot<DataLoaderPace>().pausePerTable = {};
    ComposeGame();
}

/// Prints everything that went wrong, and says whether all went well.
bool Drive(const DriveRequest& request) {
    // For standard input this stream stays empty and is not read.
    std::istringstream file(request.script == "-" ? "" : Files::Read(request.script));
    Driver driver(request.empty ? [] {} : ComposeWithoutPauses, request.options);
    std::vector<std::string> failures;
    // Only a DriverError is held back here, so that the driver still quits and its reports are
    // still printed. Other exceptions go up to main, which prints just their message.
    try {
        if (!request.empty && !request.keepsNotice) {
            PassLegalNotice(driver);
        }
        RunDriverScript(driver, request.script == "-" ? std::cin : file, std::cout);
    } catch (const DriverError& error) {
        failures.emplace_back(error.what());
    }
    // Quitting comes before the reports are taken, so that trouble while quitting counts as well.
    driver.Quit();
    std::vector<std::string> problems = driver.reports.TakeAll();
    // The script's own failure is printed last, after the reports that may explain it.
    problems.insert(problems.end(), failures.begin(), failures.end());
    for (const std::string& problem : problems) {
        fmt::print(stderr, "drive: {}\n", problem);
    }
    return problems.empty();
}

}  // namespace

}  // namespace brinehold

int main(int argc, char** argv) {
    try {
        const brinehold::DriveRequest request = brinehold::ParseArguments({argv + 1, argv + argc});
        if (request.script.empty()) {
            fmt::print(stderr, "{}{}", brinehold::Usage, brinehold::DriverScriptHelp());
            return EXIT_FAILURE;
        }
        return brinehold::Drive(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

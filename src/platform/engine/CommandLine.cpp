/*
 * Turns the program's arguments into a settings struct, going through them once from left to
 * right. Each option that takes a value consumes the next argument, and small parsers check
 * addresses, seconds and window sizes. The first bad argument throws, so no half-filled result
 * gets out.
 */
#include "platform/engine/CommandLine.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

namespace brinehold {

namespace {

constexpr int SmallestSide = 180;
constexpr int LargestSide = 8192;

std::string ParseBackendUrl(std::string url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw ArgumentError(fmt::format("\"{}\" is not an http or https address.", url));
    }
    if (url.ends_with('/')) {
        url.pop_back();
    }
    return url;
}

double ParseSeconds(std::string_view text) {
    // Text that is no number becomes -1 and fails the same test as a negative one. The test is
    // negated so that it also refuses NaN, which `seconds < 0` would let through.
    const double seconds = Numbers::TryParseDouble(text).value_or(-1);
    if (!(seconds >= 0)) {
        throw ArgumentError(fmt::format("\"{}\" is not a number of seconds.", text));
    }
    return seconds;
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        // Zero lies below the smallest side, so a side that does not parse is refused by the range
        // check.
        const int pixels = Numbers::TryParseInt(digits).value_or(0);
        if (pixels < SmallestSide || pixels > LargestSide) {
            throw ArgumentError(fmt::format("\"{}\" is not a size such as 1280x720, with sides from {} to {}.", text,
                                            SmallestSide, LargestSide));
        }
        return pixels;
    };
    const std::size_t cross = text.find('x');
    // For "1280x720" the cross is at 4, which gives "1280" and "720". Without the test for npos,
    // npos + 1 would wrap to 0 and "800" would pass as 800 by 800.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& option = arguments.at(index);
        // Moves the loop's own index on to the value, so it may be called only once for an option.
        // For "--size 800x600" it goes from 0 to 1, and the loop then continues at 2. An empty
        // value counts as a missing one.
        const auto value = [&] {
            if (++index == arguments.size() || arguments.at(index).empty()) {
                throw ArgumentError(fmt::format("{} needs a value.", option));
            }
            return arguments.at(index);
        };
        if (option == "--data-dir") {
            parsed.dataFolder = std::filesystem::absolute(value());
        } else if (option == "--backend") {
            parsed.backendUrl = ParseBackendUrl(value());
        } else if (option == "--size") {
            parsed.size = WindowSize::Parse(value());
        } else if (option == "--quit-after") {
            parsed.quitAfterSeconds = ParseSeconds(value());
        } else if (option == "--version") {
            parsed.showVersion = true;
        } else if (option == "--help") {
            // Parsing goes on after this, so a bad option later in the line still throws.
            parsed.showHelp = true;
        } else {
            throw ArgumentError(fmt::format("There is no option \"{}\"; --help lists them.", option));
        }
    }
    return parsed;
}

std::string_view CommandLine::Usage() {
    return R"(Options:
  --data-dir DIR        keep the save in DIR instead of the user's data folder
  --backend URL         play against that server instead of the built-in one
  --size WxH            the size of the window, such as 1920x1080
  --quit-after SECONDS  quit unasked, and fail if an error went uncaught by then
  --version             print the version
  --help                print this text
)";
}

}  // namespace brinehold

/*
 * Turns the command line into one call of MakeGallery, or into a list of entry names, and prints
 * the result. The --size pair is taken out first, wherever it stands, so that the first word left
 * is the folder or an option and the rest are entries. Wrong usage and exceptions go to standard
 * error with a failing exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/Gallery.h"
#include "support/platform/driver/Installation.h"

namespace {

constexpr std::string_view Usage = R"(Usage: tools/gallery [--size WxH] DIR [ENTRY...]
       tools/gallery --list

Plays a game with things in it and writes a picture of every kind of level, every panel and every HUD that an object
on those levels carries, as DIR/level/ID.png, DIR/panel/ID.png and DIR/hud/ID.png. An ENTRY such as panel/shop_panel
or level/zone takes just that one. At the end it lists the faults it saw (such as clipped text), and what it could not show and why.
--size takes the pictures in a window of that size (1920x1080 by default), such as 1280x720 or 1024x768.
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace brinehold;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    WindowSize screen{1920, 1080};
    // The size may come before or after the folder: after it, it was once taken for two entries, and nothing was drawn.
    if (const auto size = std::ranges::find(arguments, "--size"); size != arguments.end()) {
        // The option was the last word, so there is no value to read or to erase below.
        if (std::next(size) == arguments.end()) {
            fmt::print(stderr, "gallery: --size wants a size, such as 1280x720\n{}", Usage);
            return EXIT_FAILURE;
        }
        try {
            screen = WindowSize::Parse(*std::next(size));
        } catch (const std::exception& error) {
            fmt::print(stderr, "gallery: {}\n{}", error.what(), Usage);
            return EXIT_FAILURE;
        }
        // Removes the option and its value together: --size 1280x720 out level/zone leaves out
        // level/zone. The check above ensures that both exist.
        arguments.erase(size, std::next(size, 2));
    }
    // Checked after the erase, so a size with no folder also ends here.
    if (arguments.empty()) {
        fmt::print(stderr, "{}", Usage);
        return EXIT_FAILURE;
    }
    // Help that was asked for goes to standard output and succeeds, unlike the same text after a
    // mistake.
    if (arguments.front() == "--help" || arguments.front() == "-h") {
        fmt::print("{}", Usage);
        return EXIT_SUCCESS;
    }
    // A folder is named as it is; a word with a dash in front is an option mistyped, not a folder to fill.
    if (arguments.front().starts_with("-") && arguments.front() != "--list") {
        fmt::print(stderr, "gallery: there is no option {}\n{}", arguments.front(), Usage);
        return EXIT_FAILURE;
    }
    try {
        if (arguments.front() == "--list") {
            const Installation empty([] {});
            for (const GalleryEntry& entry : GalleryEntries()) {
                fmt::print("{}\n", entry.Name());
            }
            return EXIT_SUCCESS;
        }
        // With no words after the folder the list of entries is empty. Standard error is handed
        // over as the stream, which leaves standard output to the summary and lists below.
        const GalleryResult result =
            MakeGallery(arguments.front(), {arguments.begin() + 1, arguments.end()}, std::cerr, screen);
        fmt::print("{} pictures written, {} with faults, {} entries not shown\n", result.written.size(),
                   result.faults.size(), result.missed.size());
        for (const std::string& fault : result.faults) {
            fmt::print("fault: {}\n", fault);
        }
        for (const std::string& missed : result.missed) {
            fmt::print("not shown: {}\n", missed);
        }
        // Faults and missed entries do not change the exit code; a caller has to read them from
        // the output.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinehold {

struct WindowSize {
    /// Reads "1280x720". Throws `ArgumentError` for anything else, and for a size that no window can have.
    static WindowSize Parse(std::string_view text);

    int width = 1280;
    int height = 720;
};

/// What the player asked for when starting the game.
struct CommandLine {
    /// Takes the arguments after the program's name. Throws `ArgumentError` with a line for the player.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string_view Usage();

    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::string> backendUrl;
    WindowSize size;
    std::optional<double> quitAfterSeconds;
    bool showVersion = false;
    bool showHelp = false;
};

}  // namespace brinehold

#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/engine/CommandLine.h"

namespace brinehold {

class Player;

/// One picture of the gallery: `kind/id`, as in "panel/settings_panel", "level/zone" or "hud/timer_hud".
struct GalleryEntry {
    std::string kind;
    std::string id;

    std::string Name() const { return kind + "/" + id; }
};

/// What the gallery did: the files it wrote, each entry it could not show with the reason, and the error reports
/// (such as clipped text) that came up while a picture was taken.
struct GalleryResult {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> missed;
    std::vector<std::string> faults;
};

/// Plays one game with things in it and takes a picture of every kind of level, every panel template and every HUD
/// that an object on those levels carries, into `folder/<kind>/<id>.png`. With `only`, just those entries. Progress
/// goes to `log`. The pictures are of a window of `screen`.
GalleryResult MakeGallery(const std::filesystem::path& folder, const std::vector<std::string>& only, std::ostream& log,
                          WindowSize screen = {1920, 1080});

/// Is given the gallery's player on one kind of level, by the name of its picture ("zone", "battle", ...).
using LevelVisit = std::function<void(Player& player, const std::string& levelKind)>;

/// Plays the gallery's game and brings it to every kind of level in turn, handing it to `visit` on each and then
/// taking it home. With `kinds`, only those kinds are visited. Returns, for each kind that could not be reached, why.
std::vector<std::string> TourLevels(const LevelVisit& visit, std::ostream& log,
                                    const std::vector<std::string>& kinds = {});

/// The kinds of level that a tour visits, in its order.
std::vector<std::string> TourLevelKinds();

/// Every entry that the gallery knows of, in the order in which it takes them.
std::vector<GalleryEntry> GalleryEntries();

}  // namespace brinehold

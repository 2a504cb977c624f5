#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace brinehold {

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
/// goes to `log`.
GalleryResult MakeGallery(const std::filesystem::path& folder, const std::vector<std::string>& only, std::ostream& log);

/// Every entry that the gallery knows of, in the order in which it takes them.
std::vector<GalleryEntry> GalleryEntries();

}  // namespace brinehold

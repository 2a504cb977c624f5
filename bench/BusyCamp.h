#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Vector2.h"
#include "support/IslandTest.h"

namespace brinehold {

/// The camp, cleared and then filled with logs, and with twelve workers who never finish their harvest, each under
/// the HUD of their work.
class BusyCamp : public IslandTest {
public:
    static constexpr int Workers = 12;

    explicit BusyCamp(int objects);

    /// To be compared with what was asked for, since a full grid takes no more.
    int Objects();

    void Step() { player.Step(); }

    void PickUpALog();
    /// One frame, in which the carried log crosses to another cell.
    void Wave();
    void Drop();

    /// Sails to the level, and waits until it has opened.
    void Visit(const std::string& levelId) { GoTo(levelId); }

    const std::filesystem::path& Folder() const { return player.Folder(); }

    template <class T>
    T& Service() {
        return Get<T>();
    }

private:
    void TestBody() override {}

    Vector2 start;
    /// Pixels.
    float side = 160;
};

}  // namespace brinehold

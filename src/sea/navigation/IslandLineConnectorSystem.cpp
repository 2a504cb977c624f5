/*
 * Joins map entities into a chain of pooled lines. BuildLines gathers the viewed islands, camps
 * and strongholds, sorts them by level and stretches one line between each neighbouring pair. A
 * line and its route are recorded together, and both lists are emptied through
 * DisableAllLineConnectors on a rebuild or teardown.
 */
#include "sea/navigation/IslandLineConnectorSystem.h"

#include <algorithm>
#include <cmath>

#include "app/base/constants/TemplateIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/FactoryPool.h"
#include "platform/core/Maths.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

/// The connector's mesh is this much shorter than one unit of scale.
constexpr float LengthScale = 3.1f;

constexpr Matcher Stops = GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData)
                              .AnyOf(GameMatcher::ZoneIsland, GameMatcher::ZoneCamp, GameMatcher::Stronghold);

}  // namespace

void IslandLineConnectorSystem::RebuildLines() {
    // BuildLines only appends, so the old lines have to go first or stretches would be drawn
    // twice.
    DisableAllLineConnectors();
    BuildLines();
}

void IslandLineConnectorSystem::DisableAllLineConnectors() {
    GameUtils::ReleaseComponents(lineConnectors);
    routes.clear();
}

void IslandLineConnectorSystem::BuildLines() {
    const auto found = Contexts::sharedInstance().game.GetEntities(Stops);
    std::vector<Ref<GameEntity>> stops(found.begin(), found.end());
    std::ranges::stable_sort(stops, {}, [](const Ref<GameEntity>& stop) { return stop->objectData().level; });
    const std::string path = dataProviderSystem->GetAssetPath(Constants::TEMPLATE_ISLAND_LINE_CONNECTOR);
    // Adding to the index instead of subtracting from the unsigned size keeps an empty list from
    // wrapping around.
    for (std::size_t at = 0; at + 1 < stops.size(); ++at) {
        const Ref<GameEntity>& from = stops.at(at);
        const Ref<GameEntity>& to = stops.at(at + 1);
        // Checking `from` is enough, since the sort gives `to` a level at least as high. Levels
        // -1, 0 and 2 give one line, from 0 to 2.
        if (from->objectData().level < 0) {
            continue;
        }
        const Vector3 a = from->position();
        const Vector3 b = to->position();
        const float dx = b.x - a.x;
        const float dz = b.z - a.z;
        const float length = std::sqrt(dx * dx + (b.y - a.y) * (b.y - a.y) + dz * dz);
        const Handle<Node> line = FactoryPool::GetPooled(path);
        line->SetActive(true);
        line->SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
        // Turn about the vertical so that the local -x axis runs from `from` to `to`.
        line->SetEulerAngles({0, std::atan2(dz, -dx) * Maths::Rad2Deg, 0});
        const Vector3 scale = line->LocalScale();
        // The x scale is set outright, not multiplied, so a stretch left on a pooled line does not
        // build up. A length of 10 gives 31.
        line->SetLocalScale({LengthScale * length, scale.y, scale.z});
        // The stretch would draw one chevron from island to island, as thin as a thread; a row of them is a route.
        for (const Handle<SpriteRenderer>& piece : line->GetScriptsInChildren<SpriteRenderer>()) {
            const Vector2 size = piece->Size();
            if (size.y > 0) {
                // Whole repeats, at least one: a 2 by 1 piece on a line of length 10 gets 2 * 3.1
                // * 10 / 1 = 62.
                piece->tiling = Vector2{std::max(1.0f, std::round(size.x * LengthScale * length / size.y)), 1};
            }
        }
        lineConnectors.push_back(line);
        routes.push_back({from, to});
    }
}

}  // namespace brinehold

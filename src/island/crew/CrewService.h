#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class CrewControlSystem;
class CrewObjectLoaderSystem;
class CrewXPTierSystem;
class DataProviderSystem;
class DatabaseService;
class EntityFactory;
class RuntimeCrewDataService;
class RuntimeShipDataService;
class SceneSystem;
class SpriteAtlasService;
struct CrewFusionData;
struct CrewMemberData;
struct CrewSkillData;
struct RuntimePlayerCrewMemberData;

/// Makes up new pirates, and fuses them: one goes up a level at the price of others who bring enough stars.
/// Fusion levels are stored from 0 and shown from 1. A star level without a fusion row cannot be fused.
class CrewService {
public:
    using Member = Ref<RuntimePlayerCrewMemberData>;
    using Members = std::vector<Member>;

    static constexpr char CrewFusionGridObjectId[] = "crew_fusion_building_0";

    /// These two make a pirate who is the player's at once.
    Member CreateRuntimeCrewMember(const Ref<CrewMemberData>& crewObject);
    Member CreateRuntimeCrewMember(const std::string& crewMemberDataId);
    /// Notes a pirate whom the player has met but not hired, once.
    void CreateRuntimeCrewMember(const std::string& objectId, std::uint64_t uniqueId, const std::string& description,
                                 const std::string& name, int age);
    std::string GenerateCrewName();
    std::string GetIcon(const std::string& crewMemberDataId);
    /// Flies the pirate's picture from a point of the world to the crew button.
    void ShowJoining(const CrewMemberData& crewMemberData, Vector3 position);

    bool IsCrewFusionUnlocked();
    /// A refusal is reported and changes nothing. The arguments may come from the crew's own lists.
    void FuseCrewMembers(Member targetCrewMember, Members crewToFuse);
    bool ValidateFusionRules(const Member& targetCrewMember, const Members& crewToFuse,
                             const Ref<CrewFusionData>& targetCrewFusionData);
    bool ValidStarsForFuse(const Member& targetCrewMember, const Members& crewToFuse,
                           Ref<CrewFusionData> targetCrewFusionData = {});
    static int GetStarsRequired(const Ref<CrewFusionData>& targetCrewFusionData, int fusionLevel);
    int GetMaxFusionLevel(int starLevel);
    static std::string FormatFusionLevel(int fusionLevel);
    /// Such as "1/5".
    std::string GetCurrentAndMaxFusionLevel(const Member& crewMember);
    bool IsCrewAtMaxFusionLevel(const Member& crewMember);

    /// Writes the speed and the harvest time of that level into the record, so pass a copy of the table's row.
    void ApplyCharacterFusionLevelBuff(const Ref<CrewMemberData>& crewMemberData, int fusionLevel);
    static float CalculateBuffedValue(float baseValue, float fusionBonusValue, int fusionLevel);
    static float CalculateBuffedValueForSkill(const Ref<CrewSkillData>& crewSkillData,
                                              const Ref<CrewFusionData>& crewFusionData, int fusionLevel);

    void RemoveCrewMemberFromLists(Member crewMember);
    /// Makes every list hold this very record of the pirate.
    void UpdateCrewMemberFromLists(Member updatedCrewMember);

private:
    int StarsOf(const Member& crewMember);
    /// Empty when the fusion is allowed.
    std::string FusionRefusal(const Member& target, const Members& crewToFuse, const Ref<CrewFusionData>& fusion);
    static void UpdateList(Members& list, const Member& updatedCrewMember);

    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<CrewObjectLoaderSystem> crewObjectLoaderSystem;
    Injected<CrewControlSystem> crewControlSystem;
    Injected<CrewXPTierSystem> crewXPTierSystem;
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> atlasService;
    Injected<CommandSystem> commandSystem;
    Injected<EntityFactory> entityFactory;
    Injected<DatabaseService> database;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold

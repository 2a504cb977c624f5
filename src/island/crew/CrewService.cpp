/*
 * Creates crew members, names them, and raises their fusion level at the cost of others. The
 * records live in the lists of RuntimeCrewData, and one member may stand in several, so a change
 * or removal goes through all of them. FuseCrewMembers is the main path: the rules are checked
 * first, then the lists are changed, then the figure on the ship, the tier and the boosts follow,
 * and last come the save and the report. Fusion levels count from 0 in the records, while maximums
 * and displayed levels count from 1.
 */
#include "island/crew/CrewService.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/Utils.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/NamingConfig.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/enums/ShipBoostUpdateType.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/factory/EntityFactory.h"
#include "island/crew/CrewControlSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"

namespace brinehold {

namespace {

// Pointers to the members that hold crew, so that removing and updating can loop over them. A list
// left out here would keep fused pirates and outdated records.
constexpr std::array CrewLists = {&RuntimeCrewData::newCrewMembers, &RuntimeCrewData::activeCrewMembers,
                                  &RuntimeCrewData::availableCrewMembers, &RuntimeCrewData::discoveredCrewMembers,
                                  &RuntimeCrewData::depotCrewMembers};

// Picks the bonus per fusion level for a skill. The damage kinds for pierce, blast and impact
// share one number, and so do the three resists. For Hp the skill's own isPercentage decides
// between the percent and the flat bonus, as the two are on different scales.
float FusionBonus(const CrewSkillData& skill, const CrewFusionData& fusion) {
    using enum CrewSkillType;
    switch (skill.type) {
        case Damage:
            return fusion.bonusGlobalDamage;
        case Resist:
            return fusion.bonusGlobalResist;
        case Reload:
            return fusion.bonusReloadTime;
        case PierceDamage:
        case BlastDamage:
        case ImpactDamage:
            return fusion.bonusTypeDamage;
        case PierceResist:
        case BlastResist:
        case ImpactResist:
            return fusion.bonusTypeResist;
        case Hp:
            return skill.isPercentage ? fusion.bonusHpPercent : static_cast<float>(fusion.bonusHpFlat);
        case LifeSteal:
            return fusion.lifeSteal;
        case MovementSpeed:
            return fusion.shipMovementSpeed;
    }
    throw ArgumentError(Format("The type of the crew skill {0} is out of range.", skill.id));
}

}  // namespace

// Makes a pirate who is the player's at once: the same record goes into the discovered, new and
// available lists, so a later change to it shows in all three. CrewHireService is not involved,
// and its AddToCrew will turn this pirate away as already available.
CrewService::Member CrewService::CreateRuntimeCrewMember(const Ref<CrewMemberData>& crewObject) {
    const std::uint64_t uniqueId = Utils::GenerateUniqueId(*database);
    const std::string description = GameUtils::GenerateCrewMemberDescription(dataProvider->GetNamingConfig());
    const std::string name = GenerateCrewName();
    const int age = GameUtils::GetCrewMemberAge();
    const auto member = MakeRef<RuntimePlayerCrewMemberData>(crewObject->objectId, uniqueId, description, name, age,
                                                             GameUtils::BuildSkillsFromPool(crewObject), 0);
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    crew->discoveredCrewMembers.push_back(member);
    crew->newCrewMembers.push_back(member);
    crew->availableCrewMembers.push_back(member);
    return member;
}

CrewService::Member CrewService::CreateRuntimeCrewMember(const std::string& crewMemberDataId) {
    return CreateRuntimeCrewMember(dataProvider->GetCrewMemberData(crewMemberDataId));
}

// Records a pirate the player has met but not hired: discovered and new, yet not available, which
// leaves the way open for a hire. Id, name, description and age come from the caller, and a second
// call for the same pirate does nothing.
void CrewService::CreateRuntimeCrewMember(const std::string& objectId, std::uint64_t uniqueId,
                                          const std::string& description, const std::string& name, int age) {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    if (crew->HasDiscoveredCrewMember(objectId, uniqueId)) {
        return;
    }
    const std::vector<std::string> skills = GameUtils::BuildSkillsFromPool(dataProvider->GetCrewMemberData(objectId));
    const auto member = MakeRef<RuntimePlayerCrewMemberData>(objectId, uniqueId, description, name, age, skills, 0);
    crew->discoveredCrewMembers.push_back(member);
    crew->newCrewMembers.push_back(member);
}

namespace {

bool IsFirstName(const std::string& word, const NamingConfig& names) {
    return Lists::Contains(names.ladsDisplayNames, word) || Lists::Contains(names.lassesDisplayNames, word);
}

/// What a crew name wears besides the first name: "the Sly" of "Cleo the Sly", "Salty" of "Salty Abe".
std::string Epithet(const std::string& name, const NamingConfig& names) {
    // Only the first matching word is removed. A name without any listed first name comes back
    // whole, and one that is nothing else gives an empty epithet.
    std::vector<std::string> words = Strings::Split(name, ' ');
    const auto first =
        std::find_if(words.begin(), words.end(), [&](const auto& word) { return IsFirstName(word, names); });
    if (first != words.end()) {
        words.erase(first);
    }
    return Strings::Join(" ", words);
}

/// "Cleo" of "Cleo the Sly"; empty when the name has none of the lists' first names.
std::string FirstName(const std::string& name, const NamingConfig& names) {
    for (const std::string& word : Strings::Split(name, ' ')) {
        if (IsFirstName(word, names)) {
            return word;
        }
    }
    return "";
}

}  // namespace

std::string CrewService::GenerateCrewName() {
    // A crew is told apart by its names, so a new hand takes a first name and an epithet that nobody the player has
    // met wears, while the word lists have them left: the tavern once offered Barnacle Caspar, Caspar Gullbait and
    // Caspar the Damp. With the first names all worn, a fresh epithet still tells the hand apart.
    constexpr int Tries = 40;
    const Ref<NamingConfig> names = dataProvider->GetNamingConfig();
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    std::vector<std::string> wornEpithets;
    std::vector<std::string> wornFirstNames;
    if (crew) {
        for (const auto* list : {&crew->discoveredCrewMembers, &crew->availableCrewMembers, &crew->activeCrewMembers,
                                 &crew->depotCrewMembers}) {
            for (const Ref<RuntimePlayerCrewMemberData>& member : *list) {
                wornEpithets.push_back(Epithet(member->name, *names));
                wornFirstNames.push_back(FirstName(member->name, *names));
            }
        }
    }
    std::string name;
    std::string freshEpithet;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        // Each try draws afresh from the women's or the men's names, at about even odds. If "Cleo
        // the Sly" is in the crew, "Abe the Sly" is dropped for its epithet, "Cleo Gullbait" is
        // kept in reserve for its new one, and "Salty Abe" is returned at once.
        name = Random::Value() > 0.5f ? GameUtils::GenerateCrewMemberFemaleName(names)
                                      : GameUtils::GenerateCrewMemberMaleName(names);
        if (Lists::Contains(wornEpithets, Epithet(name, *names))) {
            continue;
        }
        if (!Lists::Contains(wornFirstNames, FirstName(name, *names))) {
            return name;
        }
        // Only the first name of this kind is kept; the tries go on in the hope of one that is new
        // in both parts.
        if (freshEpithet.empty()) {
            freshEpithet = name;
        }
    }
    // When every try drew a worn epithet, the last name drawn is used, so the result can repeat
    // one. The limit on tries is what ends the search once the word lists run short.
    return freshEpithet.empty() ? name : freshEpithet;
}

std::string CrewService::GetIcon(const std::string& crewMemberDataId) {
    return dataProvider->GetCrewMemberData(crewMemberDataId)->icon;
}

void CrewService::ShowJoining(const CrewMemberData& crewMemberData, Vector3 position) {
    const Ref<GameEntity> effect = entityFactory->CreateVFX(Constants::DB_KEY_COLLECT_CREW_MEMBER_VFX, position);
    if (!effect || !effect->hasView()) {
        return;
    }
    // Inactive children are searched as well, because the picture may not be switched on yet when
    // the effect has just been made. An effect without an image is shown as it is.
    if (const Handle<Image> picture = effect->viewObject()->GetScriptInChildren<Image>(/*includeInactive=*/true)) {
        picture->SetSprite(atlasService->GetSprite(crewMemberData.icon));
    }
}

bool CrewService::IsCrewFusionUnlocked() {
    return dataProvider->HasDiscovered(CrewFusionGridObjectId);
}

// Both arguments are taken by value. Members are erased from the crew's lists below, and a
// reference to one of those lists would shrink under the loop; the copy also keeps the fused
// pirates for the report at the end.
void CrewService::FuseCrewMembers(Member targetCrewMember, Members crewToFuse) {
    const Ref<CrewFusionData> fusion = dataProvider->GetCrewFusionDataByStarLevel(StarsOf(targetCrewMember));
    if (!ValidateFusionRules(targetCrewMember, crewToFuse, fusion)) {
        return;
    }
    // Read before the level goes up, since the price belongs to the level that the pirate leaves.
    // The report then pairs the new level with the price just paid.
    const int starsRequired = GetStarsRequired(fusion, targetCrewMember->fusionLevel);
    ++targetCrewMember->fusionLevel;
    for (const Member& fused : crewToFuse) {
        RemoveCrewMemberFromLists(fused);
    }
    // The factory reads the level from the lists, so they come before the new figure.
    UpdateCrewMemberFromLists(targetCrewMember);
    // Only a pirate with a figure in the scene is spawned again. The old figure is dismissed
    // first, so that two never share one uniqueId.
    if (const Ref<GameEntity> figure = sceneSystem->GetCrewMemberWithUniqueId(targetCrewMember->uniqueId)) {
        crewControlSystem->Dismiss(figure);
        crewObjectLoaderSystem->SpawnCrewMemberOnShip(targetCrewMember);
    }
    // Tier and boosts are worked out from the changed lists, and the save is triggered once all of
    // this is in place.
    crewXPTierSystem->RefreshCrewTier();
    runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::CrewUpdated);
    commandSystem->Execute({}, MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_TRIGGER_CLOUD_SAVE}),
                           nullptr);

    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    AnalyticTracker::TrackCrewFuseConfirmed(targetCrewMember->id, std::to_string(targetCrewMember->fusionLevel),
                                            std::to_string(starsRequired), crewToFuse, crew->activeCrewMembers,
                                            crew->availableCrewMembers);
}

// An empty refusal means that the fusion is allowed, so each rule in FusionRefusal has to return
// some text. A refused attempt is reported as an error, not shown to the player from here.
bool CrewService::ValidateFusionRules(const Member& targetCrewMember, const Members& crewToFuse,
                                      const Ref<CrewFusionData>& targetCrewFusionData) {
    const std::string refusal = FusionRefusal(targetCrewMember, crewToFuse, targetCrewFusionData);
    if (!refusal.empty()) {
        ErrorReporting::RecordException("[CrewFusion] Invalid Fusion Attempt", refusal);
    }
    return refusal.empty();
}

// Returns the first rule that is broken, or an empty text. The target may be active on the ship,
// but those who are used up may not, and neither side may be in a depot.
std::string CrewService::FusionRefusal(const Member& target, const Members& crewToFuse,
                                       const Ref<CrewFusionData>& fusion) {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // Missing fusion data is treated like the highest level. The + 1 turns the level counted from
    // 0 into one counted from 1: with a maximum of 5, a stored 3 may still rise to 4, and a stored
    // 4 is refused.
    if (!fusion || target->fusionLevel + 1 >= fusion->maxFusionLevel) {
        return Format("Target crew member {0} is already at max level fusion {1}.", target->id,
                      target->fusionLevel + 1);
    }
    if (Lists::Any(crewToFuse, [&](const Member& each) { return *each == *target; })) {
        return "Target crew member " + target->id + " is also in the list of crew members trying to be fused.";
    }
    if (const Member active =
            Lists::FindFirst(crewToFuse, [&](const Member& each) { return crew->IsCrewMemberActive(each); })) {
        return "Trying to use crew member in fusion who is currently active on the ship.  Crew Id: " + active->id;
    }
    if (!ValidStarsForFuse(target, crewToFuse, fusion)) {
        return "Insufficient number of stars for fusion.";
    }
    if (crew->IsCrewMemberInDepot(target)) {
        return "Target crew member " + target->id + " is also in a depot.";
    }
    if (const Member posted =
            Lists::FindFirst(crewToFuse, [&](const Member& each) { return crew->IsCrewMemberInDepot(each); })) {
        return "Fusing crew member " + posted->id + " is in a depot.";
    }
    return {};
}

// The fused pirates pay with the star levels from their data; their own fusion levels add nothing.
// The fusion data may be null, in which case it is looked up by the target's stars, and if there
// is none the answer is false.
bool CrewService::ValidStarsForFuse(const Member& targetCrewMember, const Members& crewToFuse,
                                    Ref<CrewFusionData> targetCrewFusionData) {
    if (!targetCrewFusionData) {
        targetCrewFusionData = dataProvider->GetCrewFusionDataByStarLevel(StarsOf(targetCrewMember));
    }
    const int stars = Lists::Sum(crewToFuse, [this](const Member& each) { return StarsOf(each); });
    return targetCrewFusionData && stars >= GetStarsRequired(targetCrewFusionData, targetCrewMember->fusionLevel);
}

// The extra stars are looked up per level, not added up. With a base of 3 and extras of {1, 2},
// level 0 needs 3 stars, level 1 needs 4 and level 2 needs 5. Beyond the end of the list the last
// extra goes on counting, so level 6 needs 5 too; an empty list leaves just the base.
int CrewService::GetStarsRequired(const Ref<CrewFusionData>& targetCrewFusionData, int fusionLevel) {
    const std::vector<int>& extras = targetCrewFusionData->extraStarsPerLevel;
    const int step = std::min(fusionLevel, static_cast<int>(extras.size()));
    return targetCrewFusionData->baseStarsRequired + (step > 0 ? extras.at(step - 1) : 0);
}

int CrewService::GetMaxFusionLevel(int starLevel) {
    const Ref<CrewFusionData> fusion = dataProvider->GetCrewFusionDataByStarLevel(starLevel);
    // Without fusion data the maximum is 1, which a new pirate at level 0 has already reached, so
    // the pirate counts as fully fused.
    return fusion ? fusion->maxFusionLevel : 1;
}

std::string CrewService::FormatFusionLevel(int fusionLevel) {
    return std::to_string(fusionLevel + 1);
}

// A stored level of 2 with a maximum of 5 reads "3/5".
std::string CrewService::GetCurrentAndMaxFusionLevel(const Member& crewMember) {
    return Format("{0}/{1}", FormatFusionLevel(crewMember->fusionLevel), GetMaxFusionLevel(StarsOf(crewMember)));
}

bool CrewService::IsCrewAtMaxFusionLevel(const Member& crewMember) {
    return crewMember->fusionLevel + 1 >= GetMaxFusionLevel(StarsOf(crewMember));
}

// Fusion data is looked up by whole stars, so the star level is rounded to the nearest int first.
int CrewService::StarsOf(const Member& crewMember) {
    return Numbers::RoundToInt(dataProvider->GetCrewMemberData(crewMember->id)->starLevel);
}

// Writes into the object it is given, but only into the buffed fields. The base values stay as
// they are, so a repeated call replaces the buff instead of adding to it. Without fusion data the
// buffed values equal the base.
void CrewService::ApplyCharacterFusionLevelBuff(const Ref<CrewMemberData>& crewMemberData, int fusionLevel) {
    CrewMemberData& data = *crewMemberData;
    const Ref<CrewFusionData> fusion = dataProvider->GetCrewFusionDataByStarLevel(Numbers::RoundToInt(data.starLevel));
    data.moveSpeedBuffed = CalculateBuffedValue(data.moveSpeed, fusion ? fusion->crewMovementSpeed : 0, fusionLevel);
    data.harvestTimeBuffed = CalculateBuffedValue(data.harvestTime, fusion ? fusion->harvestTime : 0, fusionLevel);
}

// Grows in a straight line: a base of 2 with a bonus of 0.1 gives 2.3 at level 3, and the bare
// base at level 0. A value that should shrink with fusion, such as a time, needs a negative bonus
// in the data.
float CrewService::CalculateBuffedValue(float baseValue, float fusionBonusValue, int fusionLevel) {
    return static_cast<float>(fusionLevel) * fusionBonusValue + baseValue;
}

// Both pointers must be set here, unlike in ApplyCharacterFusionLevelBuff, and a skill type that
// FusionBonus does not know throws.
float CrewService::CalculateBuffedValueForSkill(const Ref<CrewSkillData>& crewSkillData,
                                                const Ref<CrewFusionData>& crewFusionData, int fusionLevel) {
    return CalculateBuffedValue(crewSkillData->value, FusionBonus(*crewSkillData, *crewFusionData), fusionLevel);
}

// Taken by value on purpose: erasing shifts the elements, and a reference to one of them would
// change in the middle of the comparison.
void CrewService::RemoveCrewMemberFromLists(Member crewMember) {
    RuntimeCrewData& crew = *runtimeCrewDataService->GetRuntimeCrewData();
    for (const auto list : CrewLists) {
        // Compares the records, not the pointers, so a separate object for the same pirate is
        // removed as well.
        std::erase_if(crew.*list, [&](const Member& each) { return *each == *crewMember; });
    }
}

// Also by value, so that replacing an element cannot touch the record that the lists are compared
// with.
void CrewService::UpdateCrewMemberFromLists(Member updatedCrewMember) {
    RuntimeCrewData& crew = *runtimeCrewDataService->GetRuntimeCrewData();
    for (const auto list : CrewLists) {
        UpdateList(crew.*list, updatedCrewMember);
    }
}

// Puts the given record in the place of its equal and keeps the order of the list. A list without
// the pirate stays as it is, so this never adds anyone.
void CrewService::UpdateList(Members& list, const Member& updatedCrewMember) {
    std::ranges::replace_if(
        list, [&](const Member& each) { return *each == *updatedCrewMember; }, updatedCrewMember);
}

}  // namespace brinehold

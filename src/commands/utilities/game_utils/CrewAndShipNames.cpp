/*
 * Makes up crew members and ships by random draws from configured word lists and skill pools. A
 * crew name joins two words, while a ship name follows a pattern drawn from a table, whose places
 * `PickWord` fills one by one. Skills are drawn by weight, pool after pool, and each draw narrows
 * what the later pools may offer.
 */
#include <array>
#include <optional>

#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/NamingConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/crew/CrewSkillPoolData.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/inject/Injected.h"

namespace brinehold {

namespace {

using Words = std::vector<std::string>;

constexpr int YoungestAge = 18;
constexpr int OldestAge = 98;

bool TossCoin() {
    return Random::Value() > 0.5f;
}

// The first draw has a statement of its own because the operands of + have no fixed order of
// evaluation; this way `first` is drawn from before `second`.
std::string PickTwo(const Words& first, const Words& second) {
    const std::string start = Random::Pick(first);
    return start + " " + Random::Pick(second);
}

// The middle list is used either way: the coin decides whether a prefix goes before the name or a
// suffix after it.
std::string PickCrewName(const Words& prefixes, const Words& names, const Words& suffixes) {
    return TossCoin() ? PickTwo(prefixes, names) : PickTwo(names, suffixes);
}

/// The places in a ship's name. `End` fills up a pattern of fewer than three words.
enum Word { End, Of, Prefix, Place, Noun, Suffix, Title, MaleTitle, FemaleTitle, Name, MaleName, FemaleName };

// Places left out of a row are zero-initialized, which makes them `End`; that enumerator must
// therefore keep the value 0. Rows hold at most three words, and a new row needs the array's size
// raised.
constexpr std::array<std::array<Word, 3>, 18> ShipNamePatterns{{
    {Place},
    {Title},
    {Name},
    {Noun},
    {MaleTitle, MaleName},
    {FemaleTitle, FemaleName},
    {Prefix, Title},
    {Prefix, Name},
    {Prefix, Noun},
    {Place, Noun},
    {Title, Noun},
    {Name, Noun},
    {Title, Suffix},
    {Name, Suffix},
    {Noun, Suffix},
    {Title, Of, Place},
    {Name, Of, Place},
    {Noun, Of, Place},
}};

std::string PickWord(const NamingConfig& lists, Word word) {
    switch (word) {
        case End:
            break;
        case Of:
            return "of";
        case Prefix:
            return Random::Pick(lists.shipsDisplayNamePrefixs);
        case Place:
            return Random::Pick(lists.shipsDisplayNamePlace);
        case Noun:
            return Random::Pick(lists.shipsDisplayNameNoun);
        case Suffix:
            return Random::Pick(lists.shipsDisplayNameSuffixs);
        case Title:
            // Tosses a coin between the two lists first, so the longer list gets no larger share.
            // `Name` does the same, with a toss of its own.
            return PickWord(lists, TossCoin() ? FemaleTitle : MaleTitle);
        case MaleTitle:
            return Random::Pick(lists.shipsDisplayNameMaleTitle);
        case FemaleTitle:
            return Random::Pick(lists.shipsDisplayNameFemaleTitle);
        case Name:
            return PickWord(lists, TossCoin() ? FemaleName : MaleName);
        case MaleName:
            return Random::Pick(lists.shipsDisplayNameMaleName);
        case FemaleName:
            return Random::Pick(lists.shipsDisplayNameFemaleName);
    }
    return {};
}

/// Skill ids and weights.
using WeightedSkills = std::vector<std::pair<std::string, int>>;

// Walks the running sum until it passes the draw. With weights 2, 0 and 3 the draw is 0 to 4: 0
// and 1 choose the first skill, 2 to 4 the third, and the weight of 0 is never chosen. An empty
// list or a total of 0 yields nothing, as no sum then exceeds the draw of 0. Weights are expected
// not to be negative.
std::optional<std::string> DrawSkill(const WeightedSkills& skills) {
    const int total = Lists::Sum(skills, &WeightedSkills::value_type::second);
    const int draw = total > 0 ? Random::Range(0, total) : 0;
    int runningSum = 0;
    for (const auto& [id, weight] : skills) {
        runningSum += weight;
        if (runningSum > draw) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace

int GameUtils::GetCrewMemberAge() {
    // The upper bound is exclusive, so the 1 added makes the oldest age possible.
    return Random::Range(YoungestAge, OldestAge + 1);
}

std::string GameUtils::GenerateCrewMemberDescription(const Ref<NamingConfig>& namingConfig) {
    return Random::Pick(namingConfig->crewMembersDescriptions);
}

std::string GameUtils::GenerateCrewMemberMaleName(const Ref<NamingConfig>& namingConfig) {
    return PickCrewName(namingConfig->ladsDisplayNamePrefixs, namingConfig->ladsDisplayNames,
                        namingConfig->ladsDisplayNameSuffixs);
}

std::string GameUtils::GenerateCrewMemberFemaleName(const Ref<NamingConfig>& namingConfig) {
    return PickCrewName(namingConfig->lassesDisplayNamePrefix, namingConfig->lassesDisplayNames,
                        namingConfig->lassesDisplayNameSuffixs);
}

std::string GameUtils::GenerateShipName(const Ref<NamingConfig>& namingConfig) {
    std::string name;
    for (const Word word : ShipNamePatterns.at(Random::Range(0, static_cast<int>(ShipNamePatterns.size())))) {
        // Skipping the filler keeps spaces off the end of short names.
        if (word != End) {
            name += (name.empty() ? "" : " ") + PickWord(*namingConfig, word);
        }
    }
    return name;
}

std::vector<std::string> GameUtils::BuildSkillsFromPool(const Ref<CrewMemberData>& crewMemberData) {
    const Injected<DataProviderSystem> dataProvider;
    std::vector<std::string> skills;
    std::vector<CrewSkillType> takenTypes;
    // Holds `takenTypes` by reference, so each pool is filtered by the types drawn up to then.
    const auto isOfNewType = [&](const auto& entry) {
        return !Lists::Contains(takenTypes, dataProvider->GetCrewSkill(entry.first)->type);
    };
    for (const std::string& poolId : crewMemberData->skills) {
        // Filtering comes before the draw, so the weights of the remaining skills share the whole
        // range and no redraw is needed. A pool with nothing left adds no skill, and the result
        // can be shorter than the list of pools. Earlier pools have first choice of a type.
        if (const auto skill = DrawSkill(Lists::Where(dataProvider->GetCrewSkillPool(poolId)->skills, isOfNewType))) {
            skills.push_back(*skill);
            takenTypes.push_back(dataProvider->GetCrewSkill(*skill)->type);
        }
    }
    return skills;
}

}  // namespace brinehold

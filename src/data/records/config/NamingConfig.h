/*
 * Groups plain lists of words under one id and declares them to the JSON layer as a single record.
 * The lists start out empty, and the record neither picks from them nor checks them, so code that
 * draws a word has to allow for an empty list.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The word lists from which the names of crew members and ships are put together.
struct NamingConfig {
    std::string id;
    std::vector<std::string> ladsDisplayNamePrefixs;
    /// First names; crew cards also use them as terms.
    std::vector<std::string> ladsDisplayNames;
    std::vector<std::string> ladsDisplayNameSuffixs;
    std::vector<std::string> lassesDisplayNamePrefix;
    std::vector<std::string> lassesDisplayNames;
    std::vector<std::string> lassesDisplayNameSuffixs;
    std::vector<std::string> shipsDisplayNamePrefixs;
    std::vector<std::string> shipsDisplayNamePlace;
    // Titles and names of ships come as a male and a female list; prefixes, places, nouns and
    // suffixes have one list each.
    std::vector<std::string> shipsDisplayNameMaleTitle;
    std::vector<std::string> shipsDisplayNameFemaleTitle;
    std::vector<std::string> shipsDisplayNameMaleName;
    std::vector<std::string> shipsDisplayNameFemaleName;
    std::vector<std::string> shipsDisplayNameNoun;
    std::vector<std::string> shipsDisplayNameSuffixs;
    std::vector<std::string> crewMembersDescriptions;

    // Members are listed by their exact spelling, so a rename above has to be repeated here.
    JSON_RECORD(NamingConfig, id, ladsDisplayNamePrefixs, ladsDisplayNames, ladsDisplayNameSuffixs,
                lassesDisplayNamePrefix, lassesDisplayNames, lassesDisplayNameSuffixs, shipsDisplayNamePrefixs,
                shipsDisplayNamePlace, shipsDisplayNameMaleTitle, shipsDisplayNameFemaleTitle, shipsDisplayNameMaleName,
                shipsDisplayNameFemaleName, shipsDisplayNameNoun, shipsDisplayNameSuffixs, crewMembersDescriptions);
};

}  // namespace brinehold

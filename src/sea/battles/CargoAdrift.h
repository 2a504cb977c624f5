#pragma once

#include <string>
#include <vector>

#include "data/records/save/Loot.h"

namespace brinehold {

/// Takes every crate still afloat in the current waters out of them, and returns what the crates hold. A battle's
/// waters are left unsaved when it ends, so that what a sunk foe spilled there, and the hold had no room for or the
/// ship never sailed over, cannot wait for a later visit as it does on the open sea.
std::vector<Loot> TakeCargoAdrift();

/// Sends the cargo to the mailbox in one letter of the template; sends nothing for none.
void MailCargoHome(const std::vector<Loot>& cargo, const std::string& letterTemplateId);

}  // namespace brinehold

#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What a crew member's skill improves.
NAMED_ENUM(CrewSkillType, Damage = 0, Resist = 1, Reload = 2, (PierceDamage = 3, "PIERCE_DAMAGE"),
           (BlastDamage = 4, "BLAST_DAMAGE"), (ImpactDamage = 5, "IMPACT_DAMAGE"), (PierceResist = 6, "PIERCE_RESIST"),
           (BlastResist = 7, "BLAST_RESIST"), (ImpactResist = 8, "IMPACT_RESIST"), Hp = 9,
           (LifeSteal = 10, "LIFE_STEAL"), (MovementSpeed = 11, "MOVEMENT_SPEED"));

}  // namespace brinehold

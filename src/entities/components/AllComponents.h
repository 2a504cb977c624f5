#pragma once

// For the few files that deal with every kind of entity. Others include only the topics that they read.

#include "entities/components/AIComponents.h"
#include "entities/components/AudioComponents.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/CombatComponents.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/EffectComponents.h"
#include "entities/components/FlagComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OpponentComponent.h"
#include "entities/components/OrderListComponent.h"
#include "entities/components/PhysicsComponents.h"
#include "entities/components/ZoneComponents.h"

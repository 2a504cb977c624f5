#pragma once

// The keys and ids that the whole game shares, all in `namespace Constants`. A text constant behaves as a
// string literal does.

#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"

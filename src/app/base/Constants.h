#pragma once

// The keys and ids that the whole game shares, all in `namespace Constants`. A text constant behaves as a
// string literal does.
//
// Code includes the header of the family that it uses, and a panel's id from ui/panel_ids/: this header gathers them
// all, so that whatever includes it rebuilds whenever a panel is added. It stays for code written before the split.

#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "ui/PanelIds.h"

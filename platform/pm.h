// The window-system layer as the program sees it: its part without a
// display (platform/system/pm_system.h) and its windows
// (platform/window/pm_window.h). Program code includes this header (and
// pm_resources.h) to reach windows, painting, dialogs, files, the profile
// and loadable modules.
#pragma once

#include "platform/system/pm_system.h"
#include "platform/window/pm_window.h"

#pragma once

#include "platform/window/pm_resources.h"

// The whole resource set of the program, for PmRegisterResources.
const PmResourceSet* programResources();

#pragma once

#include "platform/pm_resources.h"

// The whole resource set of the program, for PmRegisterResources.
const PmResourceSet* programResources();

// Placeholder until its subsystem is built.
#include "views/nine_records.h"

void buildNineIndex(NineIndex& index) { index = NineIndex{}; }

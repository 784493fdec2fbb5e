#include "apps/crystal-lanes/BuiltInContent.h"

// Defined for this file only, so that no other object depends on the path.
const char* builtInContentDir() { return CL_CONTENT_DIR; }

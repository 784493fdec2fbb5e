#pragma once
// The content folder this program was built from (the source tree, or the
// CL_CONTENT_DIR the build was configured with): the last place the program
// looks for Text/ and assets/.
const char* builtInContentDir();

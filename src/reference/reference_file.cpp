#include "reference/reference_file.h"

// The reference file is not read yet: no text is found.
bool FindTopicText(const ShortText&, const ShortText&) { return false; }

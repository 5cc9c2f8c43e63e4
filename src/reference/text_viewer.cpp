#include "reference/text_viewer.h"

// The viewer is not built yet.
void QuickInfo(const ShortText&, const ShortText&) {}

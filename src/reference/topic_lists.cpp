#include "reference/topic_lists.h"

// The lists are not built yet.
void ShowElementList() {}
void ShowGlossaryList() {}
void ShowDefinitionList() {}

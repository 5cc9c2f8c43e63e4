#include "table/element_catalogue.h"

// The catalogue is not filled in yet.
void BuildElementList() {}

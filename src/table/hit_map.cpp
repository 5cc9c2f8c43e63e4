#include "table/hit_map.h"

// The hit map is not built yet: nothing is clickable on the table.
void SetHitOrigin(int, int) {}
void HitTestTable() {}

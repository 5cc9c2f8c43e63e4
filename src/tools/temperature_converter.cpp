#include "tools/temperature_converter.h"

// The converter is not built yet.
void RunTemperatureConverter(int, int, int, int) {}

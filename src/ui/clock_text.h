#pragma once
// The time of day as text, "09:05:03.7": two digits each for hours, minutes
// and seconds, the hundredths without a leading zero. Its tenth character
// (the first digit of the hundredths) paces every blink.

#include "platform/text/short_text.h"

ShortText ClockText();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of day as text, "09:05:03.7": two digits each for hours, minutes
// and seconds, the hundredths without a leading zero. Its tenth character
// (the first digit of the hundredths) paces every blink.

#include <optional>

#include "platform/text/short_text.h"

ShortText ClockText();

// The phase of every blink, from the tenth character of ClockText: "9"
// shows (true), "4" hides (false), any other leaves things as they are.
std::optional<bool> BlinkPhase();

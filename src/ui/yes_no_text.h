// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text/short_text.h"

// "Yes" when the flag is set, else "No".
ShortText YesNoText(bool flag);

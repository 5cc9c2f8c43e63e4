// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows' own texts are UTF-16: host paths and messages pass between them
// and the program's UTF-8 here.

#include <string>
#include <string_view>

namespace platform {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code pages a data file may come in, and what their bytes stand for.

#include <optional>
#include <string_view>

enum class CodePage { kMazovia, kUtf8, kWindows1250, kIso8859_2 };

// The page named on a command line: mazovia, utf-8, windows-1250, iso-8859-2
// (in capitals or small letters).
std::optional<CodePage> CodePageNamed(std::string_view name);
// Its name in messages: "Mazovia", "UTF-8", "Windows-1250", "ISO 8859-2".
std::string_view CodePageName(CodePage page);

// The character a byte stands for in a one-byte page; 0 for a byte that the
// page leaves undefined (none below 80 hex, which is ASCII in each).
char32_t CharacterOf(CodePage page, unsigned char byte);

// Whether the byte is one of the 18 Polish letters in a one-byte page.
bool IsPolishLetter(CodePage page, unsigned char byte);

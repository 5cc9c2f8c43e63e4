// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz file "KX-TEST.PTC": two header lines, "Pyt:" (the question count
// P) and "Odp:" (the test length N), their values in columns 5-6, and
// question records: a line holding the question number, then the
// compound's name, its formula and a line not used. Every lookup reads the
// file from its first line to the first empty line; a line matches a key
// when it begins with it, letters a-z compared as capitals.

#include <string_view>

#include "platform/text/short_text.h"

inline constexpr std::string_view kQuizFile = "KX-TEST.PTC";

// The first line that begins with the key, in capitals; empty when none.
ShortText FindKeyLine(const ShortText& file_name, const ShortText& key);
// Columns 5-6 of the header lines (empty when there is none).
ShortText QuestionCountText();
ShortText TestLengthText();
// A header's value: the two characters with their leading blanks skipped,
// read as a decimal number from 1 to 99; 0 for anything else.
int HeaderValue(const ShortText& columns);
// Reads the three lines after the record's key line, as they stand, into
// TextPage lines 0 to 2; false, and the page unchanged, when there is no
// record of that number.
bool LoadQuizRecord(const ShortText& file_name, const ShortText& number);

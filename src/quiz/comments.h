// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quizzes' voice: a comment of praise or scorn typed out at the foot of
// the quiz window beside a smiling or frowning face.

#include <array>
#include <string_view>

#include "platform/text/short_text.h"

extern const std::array<std::string_view, 15> PraiseList;
extern const std::array<std::string_view, 15> ScornList;

enum class Mood { kSmiling, kFrowning };

// A comment of the list, every one of the fifteen possible.
ShortText PickComment(Mood mood);
// The face centred at (cx, cy); erase = true then covers it in light grey.
void DrawFace(bool erase, Mood mood, int cx, int cy);
// Types out the first 59 characters at the comment line, in black to show
// them (show = true) or in light grey to wipe them.
void ShowCommentLine(bool show, const ShortText& text);
// The reactions: comment, face, 999 ms, both wiped; the score counts it.
void PraiseAnswer();
void ScornAnswer();

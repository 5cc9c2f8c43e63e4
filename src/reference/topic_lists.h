// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alphabetical element list, the glossary and the laws and definitions:
// each a topic list window whose chosen item opens its text.

#include <span>
#include <string_view>

void ShowElementList();
void ShowGlossaryList();
void ShowDefinitionList();

// The items of the three lists, in their order (Mazovia).
std::span<const std::string_view> ElementListItems();
std::span<const std::string_view> GlossaryItems();
std::span<const std::string_view> DefinitionItems();

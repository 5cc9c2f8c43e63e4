#pragma once
// The alphabetical element list, the glossary and the laws and definitions.

void ShowElementList();
void ShowGlossaryList();
void ShowDefinitionList();

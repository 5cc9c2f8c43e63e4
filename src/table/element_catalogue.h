#pragma once
// The 110 elements the table shows.

// Writes the element lines into TextPage lines 1 to 110.
void BuildElementList();

#pragma once
// The map from a left click on the table to the topic it opens.

void SetHitOrigin(int x, int y);
// Reads MouseState and opens the information window for the element, period
// or group under a left click.
void HitTestTable();

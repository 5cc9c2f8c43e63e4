// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/topic_keys.h"

#include <algorithm>

#include "reference/topic_lists.h"
#include "table/hit_map.h"
#include "table/legend.h"

// Gathers the keys of the table's rectangles, the legend and the three lists through one helper
// that skips a key already present, so the eight "Przejściowe" rectangles leave one key, at its
// first place.
std::vector<ShortText> ProgramTopicKeys() {
  std::vector<ShortText> keys;
  const auto add = [&](const ShortText& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  };
  for (const HitRectangle& rectangle : HitRectangles()) add(rectangle.Topic);
  for (const LegendRow& row : kLegendRows) add(row.Topic);
  for (const auto items : {ElementListItems(), GlossaryItems(), DefinitionItems()})
    for (const std::string_view item : items) add(item);
  return keys;
}

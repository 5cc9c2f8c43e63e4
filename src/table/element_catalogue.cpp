// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/element_catalogue.h"

#include "platform/text/text_page.h"

namespace {

// Appends the field and blanks up to the given column.
void AppendPadded(ShortText& line, const ShortText& field, std::size_t end_column) {
  line.Append(field);
  while (line.Size() < end_column) line.Append(' ');
}

}  // namespace

ShortText ElementLine(const Element& element) {
  ShortText line;
  AppendPadded(line, element.Name, 14);
  AppendPadded(line, element.Symbol, 19);
  line.Append(element.LatinName);
  return line;
}

void BuildElementList() {
  for (const Element& element : kElements) text_page.SetLine(element.Number, ElementLine(element));
}

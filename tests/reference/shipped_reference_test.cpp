// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped reference file: every topic the program looks up loads, with a
// text of its own.
#include <filesystem>
#include <string>

#include "platform/text/mazovia.h"
#include "platform/text/utf8.h"
#include "reference/topic_lists.h"
#include "table/hit_map.h"
#include "table/legend.h"
#include "tests/reference/reference_fixture.h"

namespace reference_test {
namespace {

class ShippedReference : public ReferenceScreen {
 protected:
  void SetUp() override {
    ReferenceScreen::SetUp();
    std::filesystem::copy_file(ALEMBO_REFERENCE_FILE, "KOLBEX.PTC", std::filesystem::copy_options::overwrite_existing);
  }
  // Loads the key over a page that is not its text.
  void ExpectText(const ShortText& key) {
    SCOPED_TRACE(mazovia::ToUtf8(key));
    for (int l = 0; l <= TextPage::kLastLine; ++l) text_page.SetLine(l, "stale");
    ASSERT_EQ(LoadTopic(key), TopicLoad::kLoaded);
    EXPECT_GE(reference.TopicLineCount, 2) << "an empty text";
    EXPECT_FALSE(text_page.Line(1).Empty());
    EXPECT_NE(text_page.Line(1).View(), "stale");
    ++loaded_;
  }
  int loaded_ = 0;
};

TEST_F(ShippedReference, EveryTopicOfTheProgramLoadsWithAText) {
  for (const HitRectangle& rectangle : HitRectangles()) ExpectText(rectangle.Topic);
  for (const LegendRow& row : kLegendRows) ExpectText(row.Topic);
  for (const auto items : {ElementListItems(), GlossaryItems(), DefinitionItems()})
    for (const std::string_view item : items) ExpectText(item);
  EXPECT_EQ(loaded_, 133 + 4 + 237);
}

}  // namespace
}  // namespace reference_test

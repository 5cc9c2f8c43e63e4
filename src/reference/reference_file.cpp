// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/reference_file.h"

#include "app/file_exists.h"
#include "app/opening_screens.h"
#include "app/shell_state.h"
#include "platform/dos/text_file.h"
#include "platform/text/text_page.h"
#include "reference/former_headings.h"

namespace {

// Copies a topic from the reference file into the shared TextPage and records its length in
// reference.TopicLineCount. LoadTopic tries the heading as given and, only when that is not found,
// its former spelling; LoadHeading does the reading for both. FindTopicText only scans, and leaves
// the page and the count alone.
constexpr std::string_view kTerminator = "*END";

// Reads the topic under the first line equal to the heading.
TopicLoad LoadHeading(const ShortText& heading) {
  platform::TextFile file;
  platform::ResetTextFile(file, kReferenceFile);
  if (!platform::ScanToLine(file, [&](std::string_view line) { return EqualIgnoringCase(line, heading); }))
    return TopicLoad::kNotFound;
  for (int l = 1; l <= TextPage::kLastLine; ++l) {
    const ShortText line = platform::ReadLine(file);
    text_page.SetLine(l, line);
    if (line.View().starts_with(kTerminator)) {
      // The terminator's own line is counted: three body lines put it at l = 4, so the count is 4.
      reference.TopicLineCount = static_cast<std::uint8_t>(l);
      // Blanking starts at l itself because the terminator has already been stored there, and goes
      // on to clear what an earlier topic left.
      for (int rest = l; rest <= TextPage::kLastLine; ++rest) text_page.SetLine(rest, "");
      return TopicLoad::kLoaded;
    }
  }
  return TopicLoad::kUnterminated;
}

}  // namespace

TopicLoad LoadTopic(const ShortText& key) {
  if (shell.WaitBoxOnLoad) ShowWaitBox(165, 165);
  const TopicLoad load = LoadHeading(key);
  const ShortText former = FormerHeading(key);
  // An unterminated topic counts as found, so it does not lead to a second try.
  if (load != TopicLoad::kNotFound || former.Empty()) return load;
  return LoadHeading(former);
}

bool FindTopicText(const ShortText& file_name, const ShortText& text) {
  if (text.Empty() || !FileExists(file_name)) return false;
  platform::TextFile file;
  platform::ResetTextFile(file, file_name);
  return platform::ScanToLine(file, [&](std::string_view line) { return StartsWithIgnoringCase(line, text); })
      .has_value();
}

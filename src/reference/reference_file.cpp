#include "reference/reference_file.h"

#include "app/file_exists.h"
#include "app/opening_screens.h"
#include "app/shell_state.h"
#include "platform/dos/text_file.h"
#include "platform/text/text_page.h"

namespace {

// A 32-bit line counter guards every scan.
constexpr std::int32_t kMostLinesCompared = 2'147'483'645;

constexpr std::string_view kTerminator = "*END";

// Reads the file's lines until one passes the test; false at an empty line.
template <typename LineTest>
bool ScanTo(platform::TextFile& file, LineTest matches) {
  for (std::int32_t compared = 0; compared < kMostLinesCompared; ++compared) {
    const std::string_view line = platform::NextLine(file);
    if (line.empty()) return false;
    if (matches(line)) return true;
  }
  return false;
}

}  // namespace

TopicLoad LoadTopic(const ShortText& key) {
  if (shell.WaitBoxOnLoad) ShowWaitBox(165, 165);
  platform::TextFile file;
  platform::ResetTextFile(file, kReferenceFile);
  const bool found = ScanTo(file, [&](std::string_view line) { return EqualIgnoringCase(line, key); });
  if (!found) return TopicLoad::kNotFound;
  for (int l = 1; l <= TextPage::kLastLine; ++l) {
    const ShortText line = platform::ReadLine(file);
    text_page.SetLine(l, line);
    if (line.View().starts_with(kTerminator)) {
      reference.TopicLineCount = static_cast<std::uint8_t>(l);
      for (int rest = l; rest <= TextPage::kLastLine; ++rest) text_page.SetLine(rest, "");
      return TopicLoad::kLoaded;
    }
  }
  return TopicLoad::kUnterminated;
}

bool FindTopicText(const ShortText& file_name, const ShortText& text) {
  if (text.Empty() || !FileExists(file_name)) return false;
  platform::TextFile file;
  platform::ResetTextFile(file, file_name);
  return ScanTo(file, [&](std::string_view line) { return StartsWithIgnoringCase(line, text); });
}

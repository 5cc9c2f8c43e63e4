// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference file "KOLBEX.PTC": topics of a heading line whose whole text
// is the topic's key, up to 109 body lines and a line beginning "*END".
// Both readers open the file anew on every call and scan it from its first
// line; an empty line (or the end of the file) ends every scan, and lines
// are compared after upper-casing a-z only.

#include <cstdint>

#include "platform/text/short_text.h"

inline constexpr std::string_view kReferenceFile = "KOLBEX.PTC";

struct ReferenceState {
  // The TextPage line at which the last topic loaded had its terminator:
  // its body lines plus one, 1 to 110; 0 until a topic is loaded.
  std::uint8_t TopicLineCount = 0;
};

inline ReferenceState reference;

enum class TopicLoad {
  kNotFound,      // no heading: TextPage and TopicLineCount are as they were
  kLoaded,        // TextPage lines 1 to 110 hold the body, then empty lines
  kUnterminated,  // no terminator in the 110 lines after the heading: they
                  // fill TextPage lines 1 to 110, TopicLineCount as it was
};

// Loads the topic whose heading is the key into TextPage; first shows the
// please-wait box when WaitBoxOnLoad is set. A key whose heading was once
// spelt otherwise finds the former heading when the file lacks its own.
// The file must exist.
TopicLoad LoadTopic(const ShortText& key);

// True when a line of the file, before its first empty line, begins with
// the text; false for an empty text or a missing file.
bool FindTopicText(const ShortText& file_name, const ShortText& text);

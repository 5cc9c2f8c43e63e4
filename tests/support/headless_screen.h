// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each test's screen: graphics mode entered afresh on a host of the test's,
// and the program's mouse started on it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/host.h"

namespace test_support {

// Makes the host the run's host and enters graphics mode from a fresh
// graphics state: no fonts registered, no text observer.
::testing::AssertionResult OpenHeadlessScreen(platform::Host& host);
// Leaves graphics mode and forgets the host.
void CloseHeadlessScreen();

// A fresh mouse, started as the program starts it: the driver reset and,
// when the host has one, the pointer drawn.
void StartMouse();

// Runs a window until it returns (true) or the script, or the answers of a
// test's host, run out inside it (false).
bool Returns(const std::function<void()>& window);

// Plays the script on the host from its next poll.
::testing::AssertionResult PlayScript(platform::HeadlessHost& host, const std::string& script);

}  // namespace test_support

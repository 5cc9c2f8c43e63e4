// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A KeyCode: one byte per key press, the character upper-cased (a-z only),
// or for an extended key the scan code that follows its zero byte. So F1,
// F9 and F10 share their codes with ";", "C" and "D".

#include <cstdint>

using KeyCode = std::uint8_t;

// Waits for a key and reads it by the rule above.
KeyCode ReadKeyCode();
// The same, with the character as typed: the text dialogs put it into their
// field.
KeyCode ReadTypedKeyCode();

// The codes that windows test by name. Each also stands for the other keys
// that share it (Down is "P", F1 is ";").
namespace keys {
inline constexpr KeyCode kCtrlA = 1;
inline constexpr KeyCode kCtrlC = 3;
inline constexpr KeyCode kCtrlD = 4;
inline constexpr KeyCode kCtrlE = 5;
inline constexpr KeyCode kCtrlG = 7;
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kCtrlK = 11;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kCtrlO = 15;
inline constexpr KeyCode kCtrlQ = 17;
inline constexpr KeyCode kCtrlT = 20;
inline constexpr KeyCode kCtrlV = 22;
inline constexpr KeyCode kCtrlX = 24;
inline constexpr KeyCode kEsc = 27;
inline constexpr KeyCode kSpace = 32;
inline constexpr KeyCode kF1 = 59;
inline constexpr KeyCode kF9 = 67;
inline constexpr KeyCode kF10 = 68;
inline constexpr KeyCode kUp = 72;
inline constexpr KeyCode kLeft = 75;
inline constexpr KeyCode kRight = 77;
inline constexpr KeyCode kDown = 80;
}  // namespace keys

#pragma once
// A KeyCode: one byte per key press, the character upper-cased (a-z only),
// or for an extended key the scan code that follows its zero byte. So F1,
// F9 and F10 share their codes with ";", "C" and "D".

#include <cstdint>

using KeyCode = std::uint8_t;

// Waits for a key and reads it by the rule above.
KeyCode ReadKeyCode();

#pragma once

#include <optional>

class QKeyEvent;

namespace vd {

// The character a key press types, as the code page 1251 byte that the key rules work on:
// nullopt for keys that type no character (arrows, Home, End, Delete, Insert, Tab, Alt
// combinations), 0 for a character the code page cannot hold. The clipboard and undo
// combinations type their control characters (Ctrl+C is 3, Ctrl+V is 22) even on platforms
// that deliver them without text, so that the rules can refuse them everywhere.
std::optional<unsigned char> TypedKey(const QKeyEvent& event);

}  // namespace vd

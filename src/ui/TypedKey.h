#pragma once

#include <optional>

class QKeyEvent;

namespace vd {

// The character a key press types, as the code page 1251 byte that the key rules work on. This is
// the one door through which keys reach the rules, so whatever a control would insert from the
// event's text is judged here as the character it is, whichever modifiers are held (Alt, AltGr,
// Meta, Ctrl+Alt): a control inserts nothing the rules did not see.
//
// nullopt for keys that type no character (arrows, Home, End, Delete, Insert, Tab, Escape, and
// modifier combinations without text); 0 for a character the code page cannot hold and for text
// of several characters at once, which no single key types. Backspace and Enter are 8 and 13 also
// where the platform sends them without text. The clipboard and undo combinations type their
// control characters (Ctrl+C is 3, Ctrl+V is 22) even on platforms that deliver them without text,
// so that the rules can refuse them everywhere.
std::optional<unsigned char> TypedKey(const QKeyEvent& event);

}  // namespace vd

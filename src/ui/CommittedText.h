#pragma once

class QObject;
class QInputMethodEvent;

namespace vd {

// An input method (a compose key, an on-screen keyboard) hands its text over as a commit, not as
// key presses, so the key rules would never see it. Types every committed character into target
// as a key press of its own, as if it had been typed, and leaves the event with its composition
// only: the control inserts nothing but what the rules let through.
void TypeCommittedText(QObject* target, QInputMethodEvent& event);

}  // namespace vd

#pragma once

#include <QObject>

namespace vd {

// The table's unsaved changes across an end of the program that the system asked for, where no
// window could ask about them: a logout's or shutdown's SIGTERM, a lost terminal's SIGHUP, the
// session manager's request to save. The changes are written beside sections.kdt
// (SectionTableRecovery.h) at that moment, from the event loop, and the next start offers them
// back. Nothing is written while the user edits: the copy exists only when there is something to
// offer.

// Watches the system's requests for as long as owner lives; a signal ends the run once the
// changes are kept (a copy that cannot be written keeps the program running, its box saying
// why, so that the changes can still be saved).
void KeepSectionTableAtTheSystemsEnd(QObject& owner);

// At the start: kept changes are offered; Yes opens the table with them, unsaved, No lets them
// go.
void OfferKeptSectionTable();

}  // namespace vd

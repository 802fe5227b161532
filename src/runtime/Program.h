#pragma once

namespace rt {

// Ends the program at once: every window disappears without a closing event,
// and the event loop returns with status 0; called before the loop has
// started, the loop returns as soon as it starts.
void EndProgram();

// Whether EndProgram has run (the event loop may not be running, as in tests).
bool ProgramEnded();

} // namespace rt

// Ctrl+Z and fg: the stop and continue signals noted for the host, and the stop itself.
#pragma once

namespace host {

// From now on SIGTSTP (Ctrl+Z, or sent from outside) is noted instead of stopping the
// process at once, so that the host can give the terminal back first; SIGCONT is noted too.
void catch_job_signals();
// Whether a stop was asked for since the last call.
bool stop_asked();
// Stops the process as SIGTSTP would have; returns once it is continued, or at once when it
// was continued since the stop was asked for.
void stop_until_continued();
// Whether the process was continued since the last call (after any stop: this one's, or
// SIGSTOP's from outside).
bool continued();

}  // namespace host

// Ctrl+Z and fg: the stop and continue signals noted for the host, and the stop itself.
#pragma once

namespace host::term {

// From now on SIGTSTP (Ctrl+Z, or sent from outside) is noted instead of stopping the
// process at once, so that the host can give the terminal back first; SIGCONT is noted too.
void catch_job_signals();
enum class JobEvent {
  none,
  stop_asked,  // Ctrl+Z, or SIGTSTP from outside: stop_until_continued() once ready
  continued,   // continued after a stop that was not asked (SIGSTOP's from outside)
};
// What happened since the last call, each event returned once; a stop asked for comes first.
JobEvent take_job_event();
// Stops the process as SIGTSTP would have; returns once it is continued, or at once when it
// was continued since the stop was asked for. That continuation is no event of its own.
void stop_until_continued();

}  // namespace host::term

// The signals that end the program from outside: noted, so that the host ends it in order.
#pragma once

namespace host::term {

// From now on SIGINT, SIGTERM, SIGHUP, SIGQUIT (Ctrl+\) and every other signal that would end
// the process (SIGUSR1, SIGALRM, the real-time ones, ...) but for the faults are noted instead
// of ending it at once, and a closed output pipe or a file grown past the size limit shows as
// a failed write rather than a signal.
void catch_ending_signals();
// The first ending signal that arrived, or 0.
int ending_signal();

}  // namespace host::term

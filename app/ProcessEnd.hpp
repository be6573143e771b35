#pragma once
// The launcher's way out of the process.

namespace mendora::launcher {

// Ends the process with status once the run is over and torn down. The normal exit would
// wait for an audio start that is still loading its libraries (the C library's exit takes
// the dynamic loader's lock, which that loading holds; about a tenth of a second after a
// short run): then the output is flushed and the process ends at once, without the exit
// handlers. A sanitizer build runs the leak check they would have run, once the start is over
// (the check must not scan the process while another thread loads libraries).
[[noreturn]] void endProcess(int status);

} // namespace mendora::launcher

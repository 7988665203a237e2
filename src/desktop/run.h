#pragma once

namespace desktop {

// Runs the game as its command line asks, and gives the process's exit status: EXIT_FAILURE when
// it could not start, ended in an error, was left without its automatic save or was ended at the
// time limit. A start that is refused says why on standard error, first in the words of its box.
int Run(int argc, const char* const* argv);

}  // namespace desktop

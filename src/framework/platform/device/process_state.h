#pragma once

namespace orvo {

// Puts storage, language, clock and analytics back as a new process has them, so that one process
// can run the application more than once. No worker may be running.
void ResetProcessState();

}  // namespace orvo

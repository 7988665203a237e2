#pragma once

union SDL_Event;

namespace engine {

// Queues what the event means for Input, if anything.
void QueueInputOf(const SDL_Event& event);

}  // namespace engine

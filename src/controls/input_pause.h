#pragma once
// A blocking pause that holds back the learner's input: painting and timers go on,
// while clicks and keys neither start a second action inside the first nor run once
// it is over.

namespace vimo {

// Waits milliseconds in a local event loop that handles no user input; input handed
// to a widget directly in that time is dropped.
void pause_holding_input(int milliseconds);

} // namespace vimo

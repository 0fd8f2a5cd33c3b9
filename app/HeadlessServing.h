#pragma once
// A run without windows that serves its clients (the SDK server, the portal) until it is told to
// end: by the program's Exit ("Shut Down VX") or by SIGTERM or SIGINT, which close the program as
// Exit does, except that a refused save does not keep it running. Every other run without windows
// ends on them the same way, once the work under way (a save) is done; a step that waits (a delay,
// an instrument's answer) ends at once.
namespace headless_serving
{

// From now on SIGTERM and SIGINT end the event loop's run this way, with exit code 0 for a serving
// run, else 128 plus the signal's number (as a program the signal ended). Call once, on the loop
// thread.
void EndOnSignals(bool serving);

} // namespace headless_serving

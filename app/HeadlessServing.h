#pragma once
// A run without windows that serves its clients (the SDK server, the portal) until it is told to
// end: by the program's Exit ("Shut Down VX") or by SIGTERM or SIGINT, which close the program as
// Exit does, except that a refused save does not keep it running.
namespace headless_serving
{

// From now on SIGTERM and SIGINT end the event loop's run this way. Call once, on the loop thread.
void EndOnSignals();

} // namespace headless_serving

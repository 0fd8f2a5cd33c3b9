#pragma once
// The program-wide stop request: nonzero once the operator asks the running operation to stop (the Stop
// button of a progress display). Long loops test it and end early; a command clears it before it starts work
// that it will test the flag in, and the first progress display of an operation clears it when it opens.
extern int StopNow;

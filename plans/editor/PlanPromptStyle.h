#pragma once
// What the prompts of a running plan share: the job's "QOLA" special mode, in which they show without
// caption and sizing border, and the release of the instrument's motors.
class CTDoc;
class CWnd;
class Instrument;

// The job's special plan mode is enabled with the keyword "QOLA" (compared case-sensitively).
bool IsQolaMode(const CTDoc& document);
// Removes the caption and the sizing border and applies the change of frame.
void DropCaptionAndFrame(CWnd& window);
// Asks the interface program to release the motors ("Motors Off"); the answer is not awaited.
void SendMotorsOff(Instrument& instrument);

#pragma once
// The commands whose numbers would be written into the job: a number that is not finite (NaN, an
// infinity) in one of their input arguments fails the step, naming the argument, before it runs; a result
// that overflows fails it the same way where the command computes it.
class CTDoc;
class Transform;
class Vector;
class MPArgReturn;
class MPStep;

// True for a command whose numeric input arguments must be finite.
bool TakesFiniteNumbersOnly(int commandId);
// Every number of the value is finite (true for a value that holds no numbers).
bool IsFiniteValue(const MPArgReturn& value);
// False after failing the step with "<argument>: Not a finite number" for the first input argument
// whose value is not finite; true when every one is (or the command takes any number).
bool CheckFiniteArguments(CTDoc* doc, MPStep& step);

// Every coordinate is finite.
bool IsFiniteVector(const Vector& v);
// Every entry of the matrix is finite.
bool IsFiniteTransform(const Transform& transform);
// Fails the step with "<argument>: The result overflows" (a result computed from the argument is not
// finite); 0.
int FailOverflow(CTDoc& doc, MPStep& step, int argument);

#pragma once
// The bodies of plan commands by command id. A body reads its step's arguments, acts on the job
// and reports through the step; its files register it once, for example
//     const MPCommandRegistration makeString(1000, &MakeString);
#include <functional>

class CTDoc;
class MPStep;

using MPCommandBody = std::function<int(CTDoc* document, MPStep& step)>;

// Null when no body is registered for the id.
const MPCommandBody* FindMPCommandBody(int commandId);

// The numbers a body takes in its input arguments. Finite: a step whose input holds a number that is not
// finite fails before the body runs. IEEE: the body computes plan values in IEEE doubles, NaN and the
// infinities as they come, and writes nothing into the job (the scalar math and comparisons).
enum class MPNumbers { kFinite, kIeee };

// True when the id's body was registered as taking IEEE numbers as they come.
bool TakesIeeeNumbers(int commandId);

struct MPCommandRegistration {
    MPCommandRegistration(int commandId, MPCommandBody body, MPNumbers numbers = MPNumbers::kFinite);
};

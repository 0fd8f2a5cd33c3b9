#pragma once

namespace GDTAnalysis
{

class CDatumEvaluator;
class IGDTWithDatums;

// Sets up the evaluator from the tolerance and builds the nominal and the actual datum frame,
// then the tolerance-side datum checks. A failing step sets status 3 and returns false; a pass
// that gives no frame does the same with error 3 naming the tolerance.
bool EstablishDatumFrames(IGDTWithDatums& tolerance, CDatumEvaluator& evaluator);
} // namespace GDTAnalysis

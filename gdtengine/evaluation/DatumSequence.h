#pragma once

namespace GDTAnalysis
{

class CDatumEvaluator;
class IGDTWithDatums;

// Sets up the evaluator from the tolerance and builds the nominal and the actual datum frame,
// then the tolerance-side datum checks. A failing step sets status 3; a pass that gives no frame
// leaves the tolerance not evaluated (status 0) with error 148 saying why. False in both cases.
bool EstablishDatumFrames(IGDTWithDatums& tolerance, CDatumEvaluator& evaluator);
} // namespace GDTAnalysis

#pragma once
// The two process-wide integers of the GD&T evaluation: the evaluation counter, and the mark taken
// after a check's initial stand-alone datum alignment. The features compare counter - mark with 2.
inline int GDTEvaluationCounter = 0;
inline int GDTEvaluationMark = 0;

#pragma once
// The result computations shared by the relationship kinds and the one-shot queries. With a
// relationship the result is expressed in its reporting frame and stored in it; without one, in the
// job's working frame.
#include "platform/core/Arrays.h"

class PointToPointRel;
class TargetRef;
class Vector;

// The vector from point A to point B: the lines (reporting-frame line with a relationship, then
// "dx .., dy .., dz .., dMag .."), the delta when asked for. 1; 0 without a job.
int ComputePointToPoint(const TargetRef& pointA, const TargetRef& pointB, Vector* delta, CStringArray& lines,
                        PointToPointRel* relationship);

#pragma once
// The result computations shared by the relationship kinds and the one-shot queries. With a
// relationship the result is expressed in its reporting frame and stored in it; without one, in the
// job's working frame.
#include "platform/core/Arrays.h"

class BlobRef;
class FrameToFrameRel;
class ObjectToObjectDirectionRel;
class PointToObjectRel;
class PointToPointRel;
class Transform;
class TargetRef;
class Vector;

// The vector from point A to point B: the lines (reporting-frame line with a relationship, then
// "dx .., dy .., dz .., dMag .."), the delta when asked for. 1; 0 without a job.
int ComputePointToPoint(const TargetRef& pointA, const TargetRef& pointB, Vector* delta, CStringArray& lines,
                        PointToPointRel* relationship);

// The motion from frame A to frame B: the lines (reporting-frame line with a relationship, then the
// translation and the rotation line), the relative transform inverse(A) x B when asked for. 1; 0
// without a job.
int ComputeFrameToFrame(const BlobRef& frameA, const BlobRef& frameB, Transform* relative, CStringArray& lines,
                        FrameToFrameRel* relationship);
// The angle between the two objects' directions (nominal minus it with a relationship's nominal
// angle) and the mutual perpendicular distance of their axes. 1; 0, with the reason as the only
// line, when an object has no direction.
int ComputeObjectToObjectDirection(const BlobRef& objectA, const BlobRef& objectB, CStringArray& lines,
                                   ObjectToObjectDirectionRel* relationship);
// The deviation of the point from the object: the point is projected onto the object and the
// projection raised by the point's offset along the outward normal (not when the offset is
// ignored: the relationship's flag, else the argument). Lines: reporting-frame line with a
// relationship, then "dx .., dy .., dz .., dMag <signed deviation>" (" (ignored offset)"). 0 with
// the single line "Point to Object not supported for this object type." when the object kind cannot
// project a point; the relationship is then left for its caller to clear.
int ComputePointToObject(const TargetRef& point, const BlobRef& object, Vector* delta, CStringArray& lines,
                         PointToObjectRel* relationship, bool ignoreOffset);

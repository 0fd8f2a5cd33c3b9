#pragma once
// The document's cloud filters, shared by the plan commands and the desktop.
#include "olmarek/BKWObArray.h"
#include "platform/core/CString.h"

class BlobRef;
class Collection;
class CTDoc;
class MPObjectName;
class Plane;
class TargetRef;
class TrimmedSurf;
class Vector;

// The points of the listed clouds (other objects are passed over) that pass a test against a
// reference become targets "p0", "p1", ... of a result object made in the collection (null: the
// active one), whose final name is written back.
// Each shows a progress display and ends with the tree and view redrawn; the result object is
// made even when no point passes. Each returns the number of points made unless said otherwise.
// Against a plane: with a proximity (null: none) a point farther from the plane fails; offset
// direction 2 or 3 keeps only points on the positive or negative side (the cloud's planar offset
// applied); output 1 a point group ("*" appended to a taken name), 2 a cloud (trailing number
// raised), any other nothing and 0.
int FilterCloudsToPlane(CTDoc& doc, Plane& plane, const BKWObArray<BlobRef>& clouds, CString& name, int offsetDirection,
                        int outputType, const double* proximity, Collection* collection);
// Per filter point: with a proximity, the cloud points within its absolute value, named "N-0",
// "N-1", ... after the filter point N (at most the maximum, 0 meaning 1000000000, chosen at random
// without repetition); without one, the closest point of all the clouds, named N. Returns 1.
int FilterCloudsToPoints(CTDoc& doc, const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& clouds, CString& name,
                         const double* proximity, int maximum, Collection* collection);
// Points between the minimum and the maximum distance from the line through the two points whose
// foot lies from the first point (inclusive) to the second (exclusive).
int FilterCloudsToLineSegment(CTDoc& doc, const Vector& first, const Vector& second, const BKWObArray<BlobRef>& clouds,
                              CString& name, double minimum, double maximum, Collection* collection);
// Points in the surface's box grown by the larger absolute bound whose signed distance from the
// surface lies between low and high; after the start and after each kept point the next skip
// candidates in the box are passed over, counting across the clouds.
int FilterCloudsToSurface(CTDoc& doc, TrimmedSurf& surface, const BKWObArray<BlobRef>& clouds, CString& name, double low,
                          double high, int skip, Collection* collection);
// The first listed curve within the maximum of a point decides: kept unless also within the minimum.
int FilterCloudsToBSplines(CTDoc& doc, const BKWObArray<BlobRef>& curves, const BKWObArray<BlobRef>& clouds, CString& name,
                           double minimum, double maximum, Collection* collection);
// Per vector of the groups: the points between minimum and maximum from its axis and at most the
// maximum distance along it from its base either way; with at least the minimum count (and one),
// a point named after the vector at the base plus the unit direction times their mean distance
// along. The group is made in the name's collection (found or made). Returns the points made.
int FilterCloudsToVectorGroups(CTDoc& doc, const BKWObArray<BlobRef>& vectorGroups, const BKWObArray<BlobRef>& clouds,
                               MPObjectName& name, double minimum, double maximum, double maximumFromBase,
                               int minimumCount);

#pragma once
// The job's operations that make relationships and compute points against objects.
#include "olmarek/BKWObArray.h"
#include "platform/core/CString.h"

#include <vector>

class BlobRef;
class CTDoc;
class GenVec;
class ObjectCluster;
class PointToPointRel;
class PointsToObjectsRel;
class SurfProjOpts;
class TargetRef;

// Each makes the relationship in the named collection (the active one when the name is blank, made
// when missing), appends it to the collection's list and refreshes the tree. The new relationship
// needs evaluation; names are not tested for uniqueness. 1.
int CreatePointToPointRel(CTDoc& doc, const CString& collection, const CString& name, const TargetRef& pointA,
                          const TargetRef& pointB, PointToPointRel** created);
int CreatePointsToObjectsRel(CTDoc& doc, const CString& collection, const CString& name,
                             const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& objects,
                             const SurfProjOpts& options, PointsToObjectsRel** created);
int CreateGroupsToObjectsRel(CTDoc& doc, const CString& collection, const CString& name,
                             const BKWObArray<BlobRef>& groups, const BKWObArray<BlobRef>& objects,
                             const SurfProjOpts& options, PointsToObjectsRel** created);

// One raw deviation per point from its nearest object of the index, with the point's state
// (PointsToObjectsRel::PointState). Point after point, handling waiting messages; a stop leaves
// the remaining points not reached. 0, lists untouched, when the stop flag is already set.
int ComputePointsToObjectsDeviations(CTDoc& doc, const BKWObArray<TargetRef>& points, const ObjectCluster& index,
                                     const SurfProjOpts& options, GenVec& deviations, std::vector<BYTE>& states);

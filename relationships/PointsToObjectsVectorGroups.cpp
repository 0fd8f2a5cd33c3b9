// PointsToObjectsRel: vector groups of the deviations, made or refilled through the job's
// projection of points onto objects.
#include "relationships/PointsToObjectsRel.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "relationships/RelationshipVectorGroups.h"

void PointsToObjectsRel::SwitchOffPointOutputs()
{
    // Outputs 0 to 3 produce vectors and 4 to 6 produce points. The relationship's own options are
    // changed, so the points stay off in later projections and when the document is saved.
    for (int output = 4; output < 7; ++output)
        m_projectionOptions.m_bOutput[output] = 0;
}

void PointsToObjectsRel::SetLegendRange(VectorContainer& group) const
{
    // With only one limit on there is no complete range, so the legend keeps the one it has.
    if (!m_resultTolerance.m_bHighOn || !m_resultTolerance.m_bLowOn)
        return;
    ColorObOpt& legend = group.GetColorScale().GetOptions();
    legend.m_dHighTolerance = m_resultTolerance.m_dHigh;
    legend.m_dLowTolerance = m_resultTolerance.m_dLow;
    // The colours follow from the legend's limits, so they are rebuilt after both have been set.
    group.RebuildColorValues();
}

SurfProjOpts PointsToObjectsRel::AutomaticGroupOptions() const
{
    // Works on a copy. With outputs 2 and 3 chosen, the first found wins and only 2 stays on; with
    // none of the first four chosen, output 1 is used.
    SurfProjOpts options = m_projectionOptions;
    int style = 1; // the options' own default
    for (int output = 0; output < 4; ++output) {
        if (options.m_bOutput[output]) {
            style = output;
            break;
        }
    }
    for (int output = 0; output < 7; ++output)
        options.m_bOutput[output] = output == style ? 1 : 0;
    return options;
}

void PointsToObjectsRel::FillVectorGroup(VectorContainer& group)
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    BKWObArray<TargetRef> points;
    GatherPoints(points);
    const Collection* collection = doc->GetDatabase().GetCollection(group.GetRef());
    BKWObArray<BlobRef> reuse;
    // The group's own reference is handed to the projection, so the vectors go into this group.
    reuse.Add(group.GetRef());
    doc->ProjectPointsToObjects(points, m_objects, AutomaticGroupOptions(), false,
                                collection ? collection->GetName() : CString(), &reuse, nullptr, this);
    SetLegendRange(group);
}

bool PointsToObjectsRel::MakeVectorGroupNamed(const CString& collection, const CString& group, bool showProperties)
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return false;
    // Brings the results up to date before the vectors are made from the same points.
    EvaluateIfNeeded();
    BKWObArray<TargetRef> points;
    GatherPoints(points);
    m_projectionOptions.m_strResultsPrefix = group;
    SwitchOffPointOutputs();
    BKWObArray<BlobRef> made;
    doc->ProjectPointsToObjects(points, m_objects, m_projectionOptions, showProperties, collection, &made, nullptr,
                                this);
    CollectionArray& database = doc->GetDatabase();
    for (unsigned long i = 0; i < made.GetSize(); ++i) {
        // DYNAMIC_DOWNCAST gives null for an object of another class, so only vector groups
        // receive the legend range.
        if (auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(*made.GetAt(i))))
            SetLegendRange(*vectors);
    }
    doc->UpdateTreeAndView();
    return true;
}

void PointsToObjectsRel::MakeVectorGroup()
{
    MakeVectorGroupAskingName(*this);
}

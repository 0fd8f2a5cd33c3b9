// A datum established by datum targets: the engine pattern of one point feature per target name,
// each built from the measured points nearest to that target.
#include "gdt/DatumBase.h"

#include "document/CTDoc.h"
#include "gdt/GDTFeaturePoint.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"

#include <map>
#include <vector>

namespace
{
// Entries of one name closer than this (in inches) are one target.
constexpr double kConsistentTargetInches = 0.0001;

// The nominals of the targets by name, and the names sorted.
void GroupTargetNominals(const BKWObArray<DatumTarget>& targets, std::map<CString, VectorArray>& nominals,
                         CStringArray& names)
{
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const CString& name = targets[i].GetName();
        auto [entry, added] = nominals.try_emplace(name);
        if (added)
            names.Add(name);
        entry->second.Add(targets[i].GetNominal());
    }
    StringHelper::SortStringArray(names);
}

// The index of the nominal closest to the point; the earlier one on equal distances.
unsigned long ClosestTarget(const BKWObArray<DatumTarget>& targets, const Vector& point)
{
    unsigned long closest = 0;
    double smallest = point.Distance(targets[0].GetNominal());
    for (unsigned long t = 1; t < targets.GetSize(); ++t) {
        const double distance = point.Distance(targets[t].GetNominal());
        if (distance < smallest) {
            smallest = distance;
            closest = t;
        }
    }
    return closest;
}
} // namespace

GDTAnalysis::IGDTFeature* DatumBase::BuildDatumTargetPattern(const Transform& pointTransform,
                                                             PointMotionTracker& tracker, CStringArray& messages, int)
{
    // Only the latest build's pattern is this datum's, and none when it gives none.
    m_targetPattern = nullptr;
    m_targetWorkPoints.DeleteAll();
    m_mergedTargets.DeleteAll();
    m_targetPointLists.DeleteAll();
    CTDoc* doc = GetCurrentDoc();
    if (m_targets.GetSize() == 0 || !doc)
        return nullptr;
    m_measuredPoints->GatherPoints(m_targetWorkPoints, &GetCloudThinner());

    std::map<CString, VectorArray> nominals;
    CStringArray names;
    GroupTargetNominals(m_targets, nominals, names);
    bool consistent = true;
    for (INT_PTR n = 0; n < names.GetSize(); ++n) {
        const VectorArray& entries = nominals[names[n]];
        int first = 0, second = 0;
        if (!entries.Find2FarthestPoints(first, second))
            continue;
        const double inches = entries[first].Distance(entries[second]) * doc->UnitsToInchesFactor();
        if (inches > kConsistentTargetInches) {
            CString message;
            message.Format("%s %s, %s = %.8e", BKWLang.Get("Inconsistent Nominal Points for Datum Target").GetString(),
                           names[n].GetString(), BKWLang.Get("Point Distance").GetString(), inches);
            messages.Add(message);
            consistent = false;
            continue;
        }
        auto* merged = new DatumTarget;
        merged->SetName(names[n]);
        merged->SetNominal(entries.Average());
        m_mergedTargets.Add(merged);
        m_targetPointLists.Add(new PointWithOffsetBucket);
    }
    if (!consistent) {
        m_mergedTargets.DeleteAll();
        m_targetPointLists.DeleteAll();
        return nullptr;
    }

    while (m_mergedTargets.GetSize() != 0 && m_targetWorkPoints.GetSize() != 0) {
        PointBucketPoint* point = m_targetWorkPoints.GetAt(0);
        m_targetWorkPoints.RemoveAt(0);
        m_targetPointLists[ClosestTarget(m_mergedTargets, pointTransform * point->m_position)].m_points.Add(point);
    }
    for (unsigned long t = 0; t < m_mergedTargets.GetSize(); ++t)
        if (m_targetPointLists[t].m_points.GetSize() == 0) {
            CString message;
            message.Format("%s, %s", BKWLang.Get("No measurements were associated with Datum Target").GetString(),
                           m_mergedTargets[t].GetName().GetString());
            messages.Add(message);
            return nullptr;
        }

    std::vector<GDTAnalysis::IGDTObject*> members;
    for (unsigned long t = 0; t < m_mergedTargets.GetSize(); ++t) {
        GDTFeaturePoint point;
        point.SetName(m_mergedTargets[t].GetName());
        point.SetLocation(m_mergedTargets[t].GetNominal());
        GDTAnalysis::IGDTFeature* built =
            point.BuildEngineFeature(m_targetPointLists[t].m_points, pointTransform, tracker, messages, 1, true);
        // A pattern missing a target would stand for another datum.
        if (!built)
            return nullptr;
        members.push_back(built);
    }
    auto pattern = std::make_unique<GDTAnalysis::CGDTPattern>();
    pattern->SetName(GDTAnalysis::CMyString("Pattern"));
    pattern->SetSubFeatures(members);
    void* answer = nullptr;
    GDTAnalysis::IGDTFeature* feature = pattern->QueryInterface(GDTIds::Feature, &answer) && answer
                                            ? GDTAnalysis::AsFeature(static_cast<GDTAnalysis::IGDTObject*>(answer))
                                            : nullptr;
    if (!feature)
        return nullptr;
    // The pool owns the pattern with the point features it joins; the datum keeps its address.
    m_targetPattern = pattern.release();
    CString key;
    key.Format("%s#targets@%p", m_name.GetString(), static_cast<const void*>(m_targetPattern));
    GDTFeatureBase::AddPooledFeature(key, feature);
    return feature;
}

bool DatumBase::IsTargetFeature(const GDTAnalysis::IGDTFeature* feature) const
{
    // A pattern the pool let go of is gone.
    if (!m_targetPattern || !feature || !GDTFeatureBase::PoolHoldsObject(m_targetPattern))
        return false;
    for (GDTAnalysis::IGDTObject* member : m_targetPattern->GetSubFeatures())
        if (member == feature)
            return true;
    return false;
}

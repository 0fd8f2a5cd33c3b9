/*
 * Implements the distance and angle checks, which measure features against the first one, the
 * origin. PrepareFeatureSets takes the origin and its points out of the lists,
 * PrepareEngineTolerance hands it to the engine tolerance together with the direction, and
 * RestoreFeatureSets puts both back in front. While they are out, the origin members own them, so
 * a prepare must be followed by a restore before the lists are used as a whole again.
 */
#include "gdt/GDTBetweenChecks.h"

#include "gdt/GDTFeatureBase.h"
#include "gdt/PointWithOffsetBucket.h"
#include "olmarek/BKWUnits.h"

IMPLEMENT_SERIAL(GDTCheckDistanceBetween, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckAngleBetween, GDTCheckBase, 0)

namespace
{
constexpr BYTE kDistanceCheckVersion = 1;
constexpr BYTE kAngleCheckVersion = 0;
} // namespace

template <class Engine, int TypeId> GDTBetweenCheck<Engine, TypeId>::~GDTBetweenCheck()
{
    // Set aside by an iteration that never finished: the check still owns them.
    delete m_originFeature;
    delete m_originBucket;
}

template <class Engine, int TypeId> void GDTBetweenCheck<Engine, TypeId>::ScaleLengths(double factor)
{
    GDTSizeCheck<Engine, TypeId, true>::ScaleLengths(factor);
    this->m_direction.Scale(factor);
}

template <class Engine, int TypeId> int GDTBetweenCheck<Engine, TypeId>::PrepareFeatureSets()
{
    // Both lists are tested before either is changed, so a failure leaves them intact. On success
    // features A, B with point sets a, b become origin A, a and lists B and b.
    if (this->m_features.GetSize() < 2 || this->m_featurePointSets.GetSize() < 2) {
        this->m_messages.Add(BKWLang.Get("Need at least 2 features"));
        return 0;
    }
    m_originFeature = this->m_features.GetAt(0);
    this->m_features.RemoveAt(0);
    m_originBucket = this->m_featurePointSets.GetAt(0);
    this->m_featurePointSets.RemoveAt(0);
    return 1;
}

template <class Engine, int TypeId> void GDTBetweenCheck<Engine, TypeId>::RestoreFeatureSets()
{
    // Clearing each pointer once it is back makes a second call harmless and keeps the destructor
    // from deleting what the list owns again.
    if (m_originFeature) {
        this->m_features.InsertAt(0, m_originFeature);
        m_originFeature = nullptr;
    }
    if (m_originBucket) {
        this->m_featurePointSets.InsertAt(0, m_originBucket);
        m_originBucket = nullptr;
    }
    m_originEngineFeature = nullptr;
}

template <class Engine, int TypeId> void GDTBetweenCheck<Engine, TypeId>::PrepareEngineTolerance(Engine& tolerance)
{
    if (m_originFeature && m_originBucket) {
        m_originEngineFeature = m_originFeature->BuildEngineFeature(m_originBucket->m_points, this->m_pointTransform,
                                                                    this->m_motionTracker, this->m_messages, 0, false);
        if (m_originEngineFeature)
            tolerance.SetOriginFeature(m_originEngineFeature);
    }
    // The branch is chosen at compile time because each engine type is given its direction option
    // through a different setter.
    if constexpr (TypeId == GDTIds::AngleBetweenType)
        tolerance.SetProjectionPlane(DirectionOption());
    else
        tolerance.SetDirectionMode(DirectionOption());
    // The conversion works on a copy, so m_direction stays in job units for the next run.
    Vector direction = this->m_direction;
    direction.Convert(VXJobUnitsProfile(), OstregaUnitsProfile());
    tolerance.SetDirection(GDTAnalysis::CUnitVector(direction.x, direction.y, direction.z));
}

// The template bodies live in this source file, so the two instantiations used elsewhere must be
// made here.
template class GDTBetweenCheck<GDTAnalysis::CGDTDistanceBetween, GDTIds::DistanceBetweenType>;
template class GDTBetweenCheck<GDTAnalysis::CGDTAngleBetween, GDTIds::AngleBetweenType>;

void GDTCheckDistanceBetween::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    BYTE version = kDistanceCheckVersion;
    if (ar.IsStoring()) {
        ar << version;
        m_dimension.Serialize(ar);
        m_direction.Serialize(ar);
        return;
    }
    ar >> version;
    m_dimension.Serialize(ar);
    // Version 0 data holds no direction; reading one would consume bytes of whatever follows, so
    // m_direction keeps its present value.
    if (version >= 1)
        m_direction.Serialize(ar);
}

void GDTCheckAngleBetween::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    BYTE version = kAngleCheckVersion;
    SerializeDimension(ar, kAngleCheckVersion, version);
    m_direction.Serialize(ar);
}

/*
 * Holds the state that the kinds of feature check share, and keeps it consistent while the job
 * around it changes. Notices of removed, swapped or merged items are passed on to the point
 * buckets, object references, datums, features and annotation reference concerned, so that stored
 * indexes go on designating the same items. Evaluate clears the last verdict and residuals before
 * a derived check computes its own, and UpdateAnnotation turns the verdict into text. Stored views
 * live in two parallel lists, flags and views, which must have equal length. The document is
 * reached through the owning collection, and some lookups fall back to the current document.
 */
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeaturePickers.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/files/MergeHelper.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumList.h"
#include "gdt/FeatureCheckRef.h"
#include "objects/Blob.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "surfacing/CloudThinner.h"

#include <cmath>

// The schema number stays 0; differences in the stored format are told apart by the version byte
// that Serialize writes.
IMPLEMENT_SERIAL(FeatureCheckBase, DatabaseItem, 0)

namespace
{
// A new stored field needs the next number here and its own version test in the loading half of
// Serialize, at the place where it is written.
constexpr BYTE kCheckVersion = 15;

// Replaces every element by a new copy of the other list's element of the same run-time class.
template <class T> void CopyByClass(BKWObArray<T>& to, const BKWObArray<T>& from)
{
    to.DeleteAll();
    for (unsigned long i = 0; i < from.GetSize(); ++i)
        to.Add(from[i]);
}

void CopyFeatures(BKWObArray<GDTFeatureBase>& to, const BKWObArray<GDTFeatureBase>& from)
{
    // The target is emptied before the source is read, so the two must be different lists; the
    // assignment operator ensures this by its self-assignment test.
    to.DeleteAll();
    for (unsigned long i = 0; i < from.GetSize(); ++i)
        to.Add(from[i].Clone());
}
} // namespace

FeatureCheckBase::FeatureCheckBase()
    : m_measuredPoints(std::make_unique<PointBucketArray>()), m_nominalPoints(std::make_unique<PointBucketArray>()),
      m_unassignedPoints(std::make_unique<BKWObArray<PointBucketPoint>>()),
      m_cloudThinning(std::make_unique<CloudThinner>()), m_annotationReference(std::make_unique<AnnotationRef>()),
      m_facePicker(std::make_unique<GDTCheckFeaturePicker>(*this)),
      m_objectPicker(std::make_unique<FeatureCheckBlobPicker>(*this)), m_views(std::make_unique<PresetViewArray>()),
      m_ownIndex(std::make_unique<FeatureCheckIndex>())
{
    m_annotationReference->Invalidate();
    // The default height is 0.4 inch in job units: a factor of 25.4 gives 10.16. Without a current
    // document it stays 0.
    if (const CTDoc* doc = GetCurrentDoc())
        m_textHeight = doc->InchesToUnitsFactor() * 0.4;
    // One flag and one view exist from the start, so index 0 can be used at once. The flag 0 says
    // that the slot holds no stored view yet.
    m_viewDefined.Add(0);
    m_views->AddCopy(PresetView());
}

FeatureCheckBase::~FeatureCheckBase()
{
    // Members not reset here, the two pickers among them, are destroyed afterwards in reverse
    // order of declaration.
    m_ownIndex.reset();
    m_measuredPoints.reset();
    m_unassignedPoints.reset();
    m_nominalPoints.reset();
    m_annotationReference.reset();
    m_views.reset();
    m_cloudThinning.reset();
}

FeatureCheckBase& FeatureCheckBase::operator=(const FeatureCheckBase& other)
{
    // Needed for correctness, not speed: the lists below are emptied before they are refilled, so
    // a self-assignment would lose their contents.
    if (this == &other)
        return *this;
    m_name = other.m_name;
    *m_measuredPoints = *other.m_measuredPoints;
    *m_nominalPoints = *other.m_nominalPoints;
    m_unassignedPoints->Copy(*other.m_unassignedPoints);
    m_viewDefined.RemoveAll();
    m_viewDefined.Append(other.m_viewDefined);
    m_views->CopyFrom(*other.m_views);
    m_currentView = other.m_currentView;
    m_highlighted = other.m_highlighted;
    m_pointsAssociated = other.m_pointsAssociated;
    m_messages.RemoveAll();
    m_messages.Append(other.m_messages);
    m_status = other.m_status;
    m_checkFamily = other.m_checkFamily;
    *m_annotationReference = *other.m_annotationReference;
    CopyFeatures(m_features, other.m_features);
    CopyByClass(m_featurePointSets, other.m_featurePointSets);
    m_objects.Copy(other.m_objects);
    m_pickMeasuresValue = other.m_pickMeasuresValue;
    m_pickedValue = other.m_pickedValue;
    m_measurementProfileName = other.m_measurementProfileName;
    m_useJobCloudThinning = other.m_useJobCloudThinning;
    *m_cloudThinning = *other.m_cloudThinning;
    m_auxiliaryValue = other.m_auxiliaryValue;
    return *this;
}

void FeatureCheckBase::Serialize(CArchive& ar)
{
    // The order of writing is the file format. The loading half must read the same fields in the
    // same order and widths, which is why it goes through BYTE, LONG and DWORD temporaries.
    if (ar.IsStoring()) {
        ar << kCheckVersion << m_name << LONG(m_includeInCompositeReport) << BYTE(m_highlighted ? 1 : 0);
        ar << DWORD(m_viewDefined.GetSize());
        for (INT_PTR i = 0; i < m_viewDefined.GetSize(); ++i)
            ar << LONG(m_viewDefined[i]);
        m_views->Serialize(ar);
        ar << DWORD(m_currentView);
        m_nominalPoints->Serialize(ar);
        ar << DWORD(m_checkFamily) << LONG(m_pickMeasuresValue) << m_pickedValue << m_measurementProfileName
           << LONG(m_useJobCloudThinning) << LONG(m_auxiliaryValue);
        m_measuredPoints->Serialize(ar);
        m_annotationReference->Serialize(ar);
        m_datums.Serialize(ar);
        m_features.SerializeObArray(ar);
        m_objects.SerializeObArray(ar);
        m_cloudThinning->Serialize(ar);
        return;
    }

    // The version tests follow the order of the stream, not of the numbers. A version 6 record,
    // for example, yields name, report flag, highlight, one view, one nominal bucket, family, one
    // measured bucket, annotation reference and datums, and nothing more. Fields that a record
    // lacks keep the values they had before loading.
    BYTE version;
    LONG value;
    DWORD count;
    ar >> version >> m_name >> value;
    m_includeInCompositeReport = value;
    if (version >= 1) {
        BYTE highlighted;
        ar >> highlighted;
        m_highlighted = highlighted ? 1 : 0;
    }
    if (version >= 12) {
        ar >> count;
        // Without this the constructor's own flag would stay in front and the stored flags would
        // sit one index too high.
        m_viewDefined.RemoveAll();
        for (DWORD i = 0; i < count; ++i) {
            ar >> value;
            m_viewDefined.Add(value);
        }
        m_views->RemoveAll();
        m_views->Serialize(ar);
        ar >> count;
        m_currentView = count;
    } else if (version >= 2) {
        ar >> value;
        // Versions 2 to 11 hold a single view, which overwrites the slot made by the constructor;
        // this branch relies on that slot being there.
        m_viewDefined[0] = value;
        PresetView view;
        view.Serialize(ar);
        m_views->GetAt(0)->Copy(view);
        m_currentView = 0;
    }
    if (version >= 11) {
        m_nominalPoints->Serialize(ar);
    } else if (version >= 3) {
        // Versions 3 to 10 stored one nominal bucket instead of an array.
        PointBucket bucket;
        bucket.Serialize(ar);
        m_nominalPoints->CopyFrom(bucket);
    }
    if (version >= 4) {
        ar >> count;
        m_checkFamily = count;
    }
    if (version >= 10) {
        ar >> value >> m_pickedValue;
        m_pickMeasuresValue = value;
    }
    if (version >= 13)
        ar >> m_measurementProfileName;
    if (version >= 14) {
        ar >> value;
        m_useJobCloudThinning = value;
    }
    if (version >= 15) {
        ar >> value;
        m_auxiliaryValue = value;
    }
    if (version >= 9) {
        m_measuredPoints->Serialize(ar);
    } else {
        // Measured points are in the record of every version, so this branch needs no lower limit;
        // skipping it would misread what follows.
        PointBucket bucket;
        bucket.Serialize(ar);
        m_measuredPoints->CopyFrom(bucket);
    }
    if (version >= 5)
        m_annotationReference->Serialize(ar);
    if (version >= 6)
        m_datums.Serialize(ar);
    if (version >= 7)
        m_features.SerializeObArray(ar);
    if (version >= 8)
        m_objects.SerializeObArray(ar);
    if (version >= 14)
        m_cloudThinning->Serialize(ar);
    // CheckViewIndex tests an index against the flags alone, so a shorter list of views would let
    // an index through that has no view.
    if (m_viewDefined.GetSize() != m_views->GetSize())
        ar.ThrowError(CArchiveException::badIndex, "A feature check's view flags and views differ in number.");
}

bool FeatureCheckBase::NewRef(CollectionRef*& ref)
{
    ref = new FeatureCheckRef(GetFeatureCheckRef());
    return true;
}

void FeatureCheckBase::GetTypeName(CString& name) const
{
    name = BKWLang.Get("FeatureCheckBase");
}

CTDoc* FeatureCheckBase::GetDocument() const
{
    // Each link can be missing while the check is not part of a job; the result is then null, and
    // callers have to test it.
    const Collection* collection = m_owner ? m_owner->GetCollection() : nullptr;
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

FeatureCheckRef FeatureCheckBase::GetFeatureCheckRef() const
{
    // A check without an owner gets a default collection part, but still carries its own index.
    CollectionRef collection;
    if (m_owner && m_owner->GetCollection())
        collection = m_owner->GetCollection()->GetRef();
    return FeatureCheckRef(collection, *m_ownIndex);
}

bool FeatureCheckBase::FindClosestFeaturePoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                                               int& onEdge)
{
    distance = 0.0;
    closest = normal = Vector(0, 0, 0);
    onEdge = 0;
    bool found = false;
    auto offer = [&](double d, const Vector& q, const Vector& n, int edge) {
        // Magnitudes are compared but the sign is kept, and a tie leaves the earlier offer in
        // place. After feature offers of 0.5 and -0.2, an object at 0.2 changes nothing and the
        // result stays -0.2.
        if (found && std::fabs(distance) <= std::fabs(d))
            return;
        found = true;
        distance = d, closest = q, normal = n, onEdge = edge;
    };
    for (unsigned long i = 0; i < m_features.GetSize(); ++i) {
        double d;
        Vector q, n;
        int edge;
        m_features[i].ProjectPoint(point, d, q, n, edge);
        offer(d, q, n, edge);
    }
    // Object references can only be resolved through a document, so a check outside a job uses the
    // current one. With neither, only the features are searched.
    const CTDoc* doc = GetDocument() ? GetDocument() : GetCurrentDoc();
    for (unsigned long j = 0; doc && j < m_objects.GetSize(); ++j) {
        const BlobRef& reference = m_objects[j];
        if (!doc->GetDatabase().IsValidBlobRef(reference))
            continue;
        Vector q, n;
        // Objects give no distance of their own; the one computed here is never negative, and the
        // edge flag is 0.
        if (doc->GetDatabase().GetBlob(reference)->ProjectPoint(point, q, n))
            offer(point.Distance(q), q, n, 0);
    }
    return found;
}

bool FeatureCheckBase::OnCollectionRemoved(const CollectionRef& removed)
{
    m_measuredPoints->OnCollectionRemoved(removed);
    m_nominalPoints->OnCollectionRemoved(removed);
    // The adjusting call also updates references that stay. After a deletion the next element
    // moves into position i, so the index advances only when nothing was deleted.
    for (unsigned long i = 0; i < m_objects.GetSize();)
        m_objects[i].AdjustForRemovedCollection(removed) ? m_objects.DeleteAt(i) : void(++i);
    if (m_annotationReference->IsValid() && m_annotationReference->AdjustForRemovedCollection(removed))
        m_annotationReference->Invalidate();
    m_datums.OnCollectionRemoved(removed);
    // Features need the document to follow the removal, so those of a check outside a job are left
    // as they are.
    if (CTDoc* document = GetDocument())
        for (unsigned long i = 0; i < m_features.GetSize(); ++i)
            m_features[i].OnCollectionRemoved(*document, removed);
    return false;
}

bool FeatureCheckBase::OnObjectRemoved(const BlobRef& removed)
{
    m_measuredPoints->OnObjectRemoved(removed);
    m_nominalPoints->OnObjectRemoved(removed);
    for (unsigned long i = 0; i < m_objects.GetSize();)
        m_objects[i].AdjustForRemovedItem(removed) ? m_objects.DeleteAt(i) : void(++i);
    if (CTDoc* document = GetDocument())
        for (unsigned long i = 0; i < m_features.GetSize(); ++i)
            m_features[i].OnObjectRemoved(*document, removed);
    // The label shows point counts, which the removal may have changed.
    UpdateTreeLabel();
    return false;
}

bool FeatureCheckBase::OnTargetRemoved(const TargetRemoval& removed)
{
    m_measuredPoints->OnTargetRemoved(removed);
    m_nominalPoints->OnTargetRemoved(removed);
    UpdateTreeLabel();
    return false;
}

void FeatureCheckBase::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    m_measuredPoints->OnTargetsSwapped(target, other);
    m_nominalPoints->OnTargetsSwapped(target, other);
}

void FeatureCheckBase::ReplaceDatum(const DatumRef& a, const DatumRef& b)
{
    m_datums.OnDatumsSwapped(a, b);
}

void FeatureCheckBase::RemoveDatum(const DatumRef& removed)
{
    m_datums.OnDatumRemoved(removed);
}

// This is more than a comparison: it also stores the moved index, so it must run once per removal.
// If check 2 goes, check 5 becomes 4; a second call would make it 3.
bool FeatureCheckBase::IsSameCheck(const FeatureCheckRef& removed)
{
    FeatureCheckRef own = GetFeatureCheckRef();
    const bool same = own.AdjustForRemovedCheck(removed);
    *m_ownIndex = own.GetFeatureCheckIndex();
    return same;
}

bool FeatureCheckBase::OnAnnotationRemoved(const AnnotationRef& removed)
{
    AnnotationRef& own = *m_annotationReference;
    // A reference that survives the removal may still have been adjusted in place, even though the
    // answer is false.
    if (!own.IsValid() || !own.AdjustForRemovedAnnotation(removed))
        return false;
    own.Invalidate();
    return true;
}

void FeatureCheckBase::ReplaceObjectReference(const BlobRef& from, const BlobRef& to)
{
    m_measuredPoints->ReplaceObjectReference(from, to);
    m_nominalPoints->ReplaceObjectReference(from, to);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        m_objects[i].Replace(from, to);
}

void FeatureCheckBase::RemapReferencesForMerge(MergeHelper& tables)
{
    m_measuredPoints->RemapReferencesForMerge(tables);
    m_nominalPoints->RemapReferencesForMerge(tables);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        tables.ConvertCollectionRef(m_objects[i]);
    // An invalid reference designates no annotation, so there is nothing to convert.
    if (m_annotationReference->IsValid())
        tables.ConvertCollectionRef(*m_annotationReference);
    m_datums.RemapReferencesForMerge(tables);
}


void FeatureCheckBase::ScaleLengths(double factor)
{
    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        m_features[i].ScaleLengths(factor);
}

// Derived checks have to call this before computing, since it wipes the verdict, messages and
// residuals. One that stops early then reads as incomplete instead of showing its previous
// verdict.
int FeatureCheckBase::Evaluate()
{
    m_pointsAssociated = 0;
    m_messages.RemoveAll();
    m_status = incomplete;
    for (int c = 0; c < 3; ++c)
        m_datumResidualMax[c] = m_datumResidualMean[c] = m_datumResidualStdDev[c] = 0.0;
    return 1;
}

void FeatureCheckBase::UpdateAnnotation(AnnotationTextRecord& record)
{
    // Starting from a fresh record keeps texts of an earlier update from surviving, but also
    // erases whatever a derived check filled in before this call.
    record = AnnotationTextRecord();
    record.PrimaryDatumText = m_datums.GetPrimary().GetText();
    record.SecondaryDatumText = m_datums.GetSecondary().GetText();
    record.TertiaryDatumText = m_datums.GetTertiary().GetText();
    record.StatusText = GetStatusText();
}

CString FeatureCheckBase::GetStatusText() const
{
    switch (m_status) {
    case passed:
        return BKWLang.Get("CHECK PASSED");
    case failed:
    case failedOther:
        return BKWLang.Get("CHECK FAILED");
    default:
        return BKWLang.Get("INCOMPLETE");
    }
}

void FeatureCheckBase::CheckViewIndex(UINT index) const
{
    // SetCurrentViewIndex stores its argument untested, so a bad current index shows up here, at
    // the first use of the view.
    if (index >= UINT(m_viewDefined.GetSize()))
        throw CInvalidArgException("stored view index out of range");
}

bool FeatureCheckBase::GetPresetViewAt(UINT index, PresetView& view) const
{
    CheckViewIndex(index);
    // An empty slot gives false and leaves the caller's view untouched, whereas an index out of
    // range throws.
    if (m_viewDefined[index] == 0)
        return false;
    view.Copy(*m_views->GetAt(index));
    return true;
}

void FeatureCheckBase::SetPresetViewAt(UINT index, const PresetView& view)
{
    CheckViewIndex(index);
    m_views->GetAt(index)->Copy(view);
    m_viewDefined[index] = 1;
}

void FeatureCheckBase::ClearPresetViewAt(UINT index)
{
    CheckViewIndex(index);
    // Only the flag changes. The view keeps its slot, so both lists stay equally long and the
    // indexes of later views do not shift.
    m_viewDefined[index] = 0;
}

int FeatureCheckBase::FindFeatureByIdentifier(const CString* identifier, GDTFeatureBase** feature)
{
    if (!identifier || !feature)
        return 0;
    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        if (m_features[i].GetIdentifier() == *identifier) {
            *feature = m_features.GetAt(i);
            return 1;
        }
    return 0;
}

const CloudThinner& FeatureCheckBase::GetCloudThinner() const
{
    const CTDoc* doc = GetDocument() ? GetDocument() : GetCurrentDoc();
    // Without any document the check's own settings serve, even if the flag asks for the job's.
    return m_useJobCloudThinning && doc ? *doc->m_pCloudThinner : *m_cloudThinning;
}

void FeatureCheckBase::ComputeDatumResiduals(const Transform& transform)
{
    for (int c = 0; c < 3; ++c) {
        CArray<DatumBase*> datums;
        m_datums.GetTier(c).CollectDatums(datums);
        // All datums of a compartment share one list, so each point weighs the same: with 3 points
        // on A and 9 on B, the mean is taken over 12.
        DoubleArray residuals;
        for (INT_PTR d = 0; d < datums.GetSize(); ++d) {
            DatumBase* datum = datums[d];
            const GDTFeatureBase* feature = datum->GetFeature();
            if (!feature)
                continue;
            datum->GatherPoints();
            const BKWObArray<PointBucketPoint>& points = datum->GetGatheredPoints();
            for (unsigned long i = 0; i < points.GetSize(); ++i) {
                // The points are moved and the features stay where they are, so the transform must
                // lead into the features' coordinates.
                const Vector p = transform * points[i].m_position;
                double distance;
                Vector foot, normal;
                int onEdge;
                feature->ProjectPoint(p, distance, foot, normal, onEdge);
                const double length = normal.Length();
                // The normal is scaled to the probe offset and taken off the point. With p
                // (0,0,1.3), normal (0,0,2), offset 1 and foot (0,0,0), the probe vector is
                // (0,0,1) and the residual 0.3. A zero normal gives no direction, so the point is
                // used uncorrected and a division by zero is avoided.
                const Vector probe = length > 0.0 ? normal * (points[i].m_offset1 / length) : Vector(0, 0, 0);
                residuals.Add((p - probe).Distance(foot));
            }
        }
        m_datumResidualMax[c] = residuals.AbsMax();
        m_datumResidualMean[c] = residuals.AverageAbs();
        m_datumResidualStdDev[c] = residuals.StandardDeviation();
    }
}

void FeatureCheckBase::GatherMeasuredPoints()
{
    // Points once gathered are kept. Later changes to the buckets or the thinning settings take
    // effect only after m_gatheredPoints has been emptied.
    if (m_measuredPoints->GetPointCount() == 0 || m_gatheredPoints.GetSize() != 0)
        return;
    m_measuredPoints->GatherPoints(m_gatheredPoints, &GetCloudThinner());
}

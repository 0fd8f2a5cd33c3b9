#include "gdt/DatumBase.h"
#include "gdt/FeaturePickers.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/PresetView.h"
#include "document/files/MergeHelper.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumRef.h"
#include "gdt/GDTFeatureBase.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "surfacing/CloudThinner.h"
#include "view/CTView.h"

IMPLEMENT_SERIAL(DatumBase, DatabaseItem, 0)

namespace
{
constexpr BYTE kDatumVersion = 12;
constexpr double kDefaultTextHeightInches = 0.4;
}

DatumBase::DatumBase()
    : m_measuredPoints(std::make_unique<PointBucket>()), m_nominalPoints(std::make_unique<PointBucket>()),
      m_annotationReference(std::make_unique<AnnotationRef>()), m_cloudThinning(std::make_unique<CloudThinner>()),
      m_presetView(std::make_unique<PresetView>()), m_featurePicker(std::make_unique<GDTDatumFeaturePicker>(*this))
{
    const CTDoc* document = GetCurrentDoc();
    m_textHeight = kDefaultTextHeightInches * (document ? document->InchesToUnitsFactor() : 1.0);
    m_annotationReference->Invalidate();
}

DatumBase::DatumBase(const DatumBase& other) : DatumBase()
{
    *this = other;
}

DatumBase& DatumBase::operator=(const DatumBase& other)
{
    if (this == &other)
        return *this;
    DatabaseItem::operator=(other);
    m_name = other.m_name;
    m_ownerList = other.m_ownerList;
    m_index = other.m_index;
    m_feature = other.m_feature;
    m_measuredPoints->CopyFrom(*other.m_measuredPoints);
    m_nominalPoints->CopyFrom(*other.m_nominalPoints);
    *m_annotationReference = *other.m_annotationReference;
    m_targets.DeleteAll();
    for (unsigned long i = 0; i < other.m_targets.GetSize(); ++i)
        m_targets.Add(new DatumTarget(other.m_targets[i]));
    m_includeInCompositeReport = other.m_includeInCompositeReport;
    m_highlighted = other.m_highlighted;
    m_hasPresetView = other.m_hasPresetView;
    m_presetView->Copy(*other.m_presetView);
    m_measurementProfileName = other.m_measurementProfileName;
    m_guideAutoMeasure = other.m_guideAutoMeasure;
    m_useJobThinning = other.m_useJobThinning;
    *m_cloudThinning = *other.m_cloudThinning;
    return *this;
}

DatumBase::~DatumBase() = default;

void DatumBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kDatumVersion << m_name << LONG(m_includeInCompositeReport) << BYTE(m_highlighted ? 1 : 0)
           << LONG(m_hasPresetView);
        m_presetView->Serialize(ar);
        m_nominalPoints->Serialize(ar);
        ar << m_measurementProfileName << LONG(m_useJobThinning) << LONG(m_guideAutoMeasure);
        m_measuredPoints->Serialize(ar);
        m_feature.Serialize(ar);
        m_annotationReference->Serialize(ar);
        m_targets.SerializeObArray(ar);
        m_cloudThinning->Serialize(ar);
        return;
    }
    BYTE version;
    LONG value;
    ar >> version;
    if (version > kDatumVersion) {
        CString message;
        message.Format("A GD&T datum of version %d was written by a later program; this one reads up to version %d.",
                       int(version), int(kDatumVersion));
        ar.ThrowError(CArchiveException::badSchema, message);
    }
    ar >> m_name >> value;
    m_includeInCompositeReport = value;
    if (version == 3)
        ar >> value;
    if (version >= 5) {
        BYTE highlighted;
        ar >> highlighted;
        m_highlighted = highlighted ? 1 : 0;
    }
    if (version >= 6) {
        ar >> value;
        m_hasPresetView = value;
        m_presetView->Serialize(ar);
    }
    if (version >= 7)
        m_nominalPoints->Serialize(ar);
    if (version >= 10)
        ar >> m_measurementProfileName;
    if (version >= 11) {
        ar >> value;
        m_useJobThinning = value;
    }
    if (version >= 12) {
        ar >> value;
        m_guideAutoMeasure = value;
    }
    m_measuredPoints->Serialize(ar);
    if (version == 1) {
        BKWObArray<GDTFeatureBase> dropped;
        dropped.SerializeObArray(ar);
    }
    if (version >= 2)
        m_feature.Serialize(ar);
    if (version >= 8)
        m_annotationReference->Serialize(ar);
    if (version >= 9)
        m_targets.SerializeObArray(ar);
    if (version >= 11)
        m_cloudThinning->Serialize(ar);
}

CString DatumBase::GetTreeLabel() const
{
    CString label = m_name;
    if (m_targets.GetSize() > 0) {
        CStringArray names;
        for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
            names.Add(m_targets[i].GetName());
        StringHelper::RemoveDuplicateStrings(names);
        StringHelper::SortStringArray(names);
        CString joined;
        for (int i = 0; i < int(names.GetSize()); ++i)
            joined += (i ? "," : "") + names[i];
        label += "(" + joined + ")";
    }
    // The points are counted in the open job.
    const unsigned long count = GetCurrentDoc() ? m_measuredPoints->GetPointCount() : 0;
    if (count != 0) {
        CString points;
        points.Format(" (%lu %s)", count, BKWLang.Get("meas").GetString());
        label += points;
    }
    return label;
}

void DatumBase::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree)
        return;
    tree->SetItemText(m_treeItem, GetTreeLabel());
    DatabaseItem::UpdateTreeLabel();
}

int DatumBase::InsertIntoTree(HTREEITEM parent)
{
    InsertTreeItem(parent);
    return 0;
}

void DatumBase::InsertTreeItem(HTREEITEM parent)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return;
    const int image = IsTrapTarget() ? 31 : 0;
    if (m_treeItem)
        tree->SetItemImage(m_treeItem, image, image);
    else
        m_treeItem = InsertTreeItem(parent, TVI_LAST, GetTreeLabel(), image, this, false);
}

int DatumBase::GetPresetView(PresetView& view) const
{
    if (!m_hasPresetView)
        return 0;
    view.Copy(*m_presetView);
    return 1;
}

void DatumBase::SetPresetView(const PresetView& view)
{
    m_presetView->Copy(view);
    m_hasPresetView = 1;
}

DatumRef DatumBase::GetDatumRef() const
{
    CollectionRef collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    return DatumRef(collection, m_index);
}

CTDoc* DatumBase::GetDocument() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

bool DatumBase::OnCollectionRemoved(const CollectionRef& removed)
{
    m_measuredPoints->OnCollectionRemoved(removed);
    m_nominalPoints->OnCollectionRemoved(removed);
    if (m_annotationReference->IsValid() && m_annotationReference->AdjustForRemovedCollection(removed))
        m_annotationReference->Invalidate();
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets[i].OnCollectionRemoved(removed);
    CTDoc* document = GetDocument();
    if (GDTFeatureBase* feature = GetFeature(); feature && document)
        feature->OnCollectionRemoved(*document, removed);
    UpdateTreeLabel();
    return false;
}

bool DatumBase::OnBlobRemoved(const CollectionRef& removed)
{
    if (const auto* object = dynamic_cast<const BlobRef*>(&removed)) {
        m_measuredPoints->OnObjectRemoved(*object);
        m_nominalPoints->OnObjectRemoved(*object);
        UpdateTreeLabel();
    }
    CTDoc* document = GetDocument();
    if (GDTFeatureBase* feature = GetFeature(); feature && document)
        feature->OnObjectRemoved(*document, removed);
    return false;
}

void DatumBase::ReplaceObjectReference(const BlobRef& from, const BlobRef& to)
{
    m_measuredPoints->ReplaceObjectReference(from, to);
    m_nominalPoints->ReplaceObjectReference(from, to);
}

bool DatumBase::OnTargetRemoved(const TargetRemoval& removed)
{
    m_measuredPoints->OnTargetRemoved(removed);
    m_nominalPoints->OnTargetRemoved(removed);
    UpdateTreeLabel();
    return false;
}

void DatumBase::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    m_measuredPoints->OnTargetsSwapped(target, other);
    m_nominalPoints->OnTargetsSwapped(target, other);
}

void DatumBase::RemapReferencesForMerge(MergeHelper& tables)
{
    m_measuredPoints->RemapReferencesForMerge(tables);
    m_nominalPoints->RemapReferencesForMerge(tables);
    if (m_annotationReference->IsValid())
        tables.ConvertCollectionRef(*m_annotationReference);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets[i].RemapReferencesForMerge(tables);
}

void DatumBase::OnAnnotationRemoved(const AnnotationRef& removed)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets[i].OnAnnotationRemoved(removed);
    AnnotationRef& own = *m_annotationReference;
    if (own.IsValid() && own.AdjustForRemovedAnnotation(removed))
        own.Invalidate();
}

bool DatumBase::OnDatumRemoved(const DatumRef& removed)
{
    if (GetDatumRef().CollectionRef::operator!=(removed))
        return false;
    return m_index.AdjustForRemoval(removed.GetDatumIndex());
}

void DatumBase::ApplyDatumView(DatabaseItem* item)
{
    if (item != this || !m_hasPresetView)
        return;
    if (CTView* view = GetCurrentView())
        view->ApplyPresetView(*m_presetView, TRUE, TRUE);
}
void DatumBase::ScaleLengths(double factor)
{
    if (GDTFeatureBase* feature = GetFeature())
        feature->ScaleLengths(factor);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets[i].SetNominal(m_targets[i].GetNominal() * factor);
    for (unsigned long i = 0; i < m_featurePoints.GetSize(); ++i) {
        PointBucketPoint& point = m_featurePoints[i];
        point.m_position *= factor;
        point.m_offset1 *= factor;
        point.m_offset2 *= factor;
    }
    ClearGatheredPoints();
    m_textHeight *= factor;
    m_cadPickPoints.Scale(factor);
    m_annotationPoints.Scale(factor);
    if (m_hasPresetView)
        m_presetView->ScaleUnits(factor);
}

void DatumBase::ChangeOrder(int how)
{
    if (!m_ownerList)
        return;
    const int own = m_index.GetIndex();
    switch (how) {
    case 0:
        MoveToIndex(own - 1);
        break;
    case 1:
        MoveToIndex(own + 1);
        break;
    case 2:
        MoveToIndex(0);
        break;
    case 3:
        MoveToIndex(int(m_ownerList->GetSize()) - 1);
        break;
    default:
        break;
    }
}

void DatumBase::MoveToIndex(int index)
{
    // An exchange with the datum there; the list refuses an index outside it.
    if (m_ownerList && index != -1 && index != m_index.GetIndex())
        m_ownerList->Swap(DatumIndex(m_index.GetIndex()), DatumIndex(index));
}

/*
 * Compares a nominal object with a measured one, where the measured one may first be fitted to
 * points. The setters store references, copy the document's default settings for the kind and mark
 * the relationship for evaluation. Evaluate resolves the references through the document's
 * database, runs the fit, hands the comparison to the type object and turns the criteria into
 * values and weighted residuals. Fit statistics are kept in the type object. The handlers for
 * deleted, moved and renumbered items keep the stored references in step with the job.
 */
#include "relationships/GeometryRelationship.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/files/MergeHelper.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "relationships/Criteria.h"
#include "relationships/DGeomRelReportOptions.h"
#include "relationships/RelationshipPicks.h"
#include "res/resource.h"
#include "tessagar/GeomFit.h"
#include "view/CTView.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(GeometryRelationship, Relationship, 0)

namespace
{
// A new fit of the type's fit class; none for a type without one.
std::unique_ptr<GeomFit> NewFitOfType(const GeomRelTypeBase& type)
{
    const CRuntimeClass* fitClass = type.GetFitClass();
    // A type may name no fit class, and a class not derived from GeomFit would make the cast below
    // invalid. Both cases give an empty pointer, which callers have to test.
    if (!fitClass || !fitClass->IsDerivedFrom(RUNTIME_CLASS(GeomFit)))
        return nullptr;
    return std::unique_ptr<GeomFit>(static_cast<GeomFit*>(fitClass->CreateObject()));
}
} // namespace

GeometryRelationship::GeometryRelationship()
{
    m_fitFlag = 0;
    m_trapAllowed = 1;
    // With both references invalid, GetNominalObject and GetMeasuredObject return null until a
    // setter or a fit fills them in.
    m_measured.Invalidate();
    m_nominal.Invalidate();
}

void GeometryRelationship::Serialize(CArchive& ar)
{
    // The storing and loading branches must handle the members in the same order, because nothing
    // in the stream tells them apart. A change of layout needs a new version number and a test for
    // it while loading.
    Relationship::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_fitValid;
        m_pointGroups.SerializeObArray(ar);
        m_points.SerializeObArray(ar);
        m_measured.Serialize(ar);
        m_nominal.Serialize(ar);
        m_type.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_fitValid;
    m_pointGroups.SerializeObArray(ar);
    m_points.SerializeObArray(ar);
    m_measured.Serialize(ar);
    m_nominal.Serialize(ar);
    m_type.Serialize(ar);
    // Version 0 streams carry a fit profile and criteria after the type. They are read into the
    // type object, so the type has to be loaded first.
    if (version == 0) {
        GetType().m_fitProfile.Serialize(ar);
        GetType().m_criteria.Serialize(ar);
    }
}

// ---- Set-up ----

bool GeometryRelationship::SetTypeFromObjectClass(const CRuntimeClass* objectClass)
{
    // Looks through one prototype of each kind for an exact match of run-time class, so an object
    // class derived from a listed one is not recognised. A null class or no match returns false
    // and leaves the current type as it was.
    BKWObArray<GeomRelTypeBase> kinds;
    GeomRelTypeBase::MakePrototypes(kinds);
    for (unsigned long i = 0; objectClass && i < kinds.GetSize(); ++i) {
        if (kinds[i].GetObjectClass() != objectClass)
            continue;
        // The relationship gets a new object of the matching kind, since the prototype is an
        // element of the local list. Init runs on the same object that m_type has just received.
        auto* type = static_cast<GeomRelTypeBase*>(kinds[i].GetRuntimeClass()->CreateObject());
        m_type.Set(type);
        type->Init();
        return true;
    }
    return false;
}

// Replaces both point lists with copies of the references passed in and leaves m_measured alone.
// The arguments must not be this relationship's own lists, as those are emptied before copying
// starts.
void GeometryRelationship::SetPointsAndNominal(const BKWObArray<BlobRef>& groups, const BKWObArray<TargetRef>& points,
                                               const BlobRef& nominal)
{
    m_pointGroups.DeleteAll();
    m_points.DeleteAll();
    for (unsigned long i = 0; i < groups.GetSize(); ++i)
        m_pointGroups.Add(new BlobRef(groups[i]));
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        m_points.Add(new TargetRef(points[i]));
    m_nominal = nominal;
    ApplyDocumentDefaults();
    SetNeedsEvaluation();
}

void GeometryRelationship::SetPoints(const BKWObArray<BlobRef>& groups, const BKWObArray<TargetRef>& points)
{
    // An invalid nominal means there is nothing to compare with, and the fit then comes from the
    // type's fit class.
    BlobRef none;
    none.Invalidate();
    SetPointsAndNominal(groups, points, none);
}

void GeometryRelationship::SetObjects(const BlobRef& nominal, const BlobRef& measured)
{
    // Emptying the point lists leaves nothing to fit, so the comparison is between the two objects
    // given here.
    m_pointGroups.DeleteAll();
    m_points.DeleteAll();
    m_nominal = nominal;
    m_measured = measured;
    ApplyDocumentDefaults();
    SetNeedsEvaluation();
}

void GeometryRelationship::ApplyDocumentDefaults()
{
    // Copies settings from the document's entry of exactly the same kind. Without a document or
    // such an entry the current settings stay, so the type must be chosen before the points or
    // objects are set.
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    for (unsigned long i = 0; i < doc->m_geomRelTypes.GetSize(); ++i) {
        if (doc->m_geomRelTypes[i].GetRuntimeClass() == GetType().GetRuntimeClass()) {
            GetType().CopySettingsFrom(doc->m_geomRelTypes[i]);
            return;
        }
    }
}

void GeometryRelationship::GatherPoints(BKWObArray<TargetRef>& points) const
{
    // Rebuilds the caller's list, first from the groups that still exist and then from the single
    // points. Single points are added without a check for duplicates, so one that also belongs to
    // a listed group can appear twice.
    points.DeleteAll();
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i)
        if (database.IsValidGroupRef(m_pointGroups[i]))
            database.GetTargetGroup(m_pointGroups[i])->GetTargets().GetTargetRefs(points);
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        points.Add(new TargetRef(m_points[i]));
}

bool GeometryRelationship::UsesGroupOrPoint(const CollectionRef& ref) const
{
    // Accepts a reference to a group or to a point. If only point 3 of group G is listed singly,
    // then G and point 3 match but point 4 does not; if G itself is listed, all its points match.
    const auto* object = dynamic_cast<const BlobRef*>(&ref);
    if (!object)
        return false;
    const BlobRef group(*object); // a point reference's group
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i)
        if (m_pointGroups[i] == group)
            return true;
    const auto* point = dynamic_cast<const TargetRef*>(&ref);
    for (unsigned long i = 0; i < m_points.GetSize(); ++i) {
        // A point must match exactly, while a group reference matches as soon as any single point
        // lies in that group.
        if (point ? m_points[i] == *point : BlobRef(m_points[i]) == *object)
            return true;
    }
    return false;
}

Blob* GeometryRelationship::GetNominalObject() const
{
    CTDoc* doc = GetDocument();
    return doc && m_nominal.IsValid() ? doc->GetDatabase().GetBlob(m_nominal) : nullptr;
}

Blob* GeometryRelationship::GetMeasuredObject() const
{
    CTDoc* doc = GetDocument();
    return doc && m_measured.IsValid() ? doc->GetDatabase().GetBlob(m_measured) : nullptr;
}

bool GeometryRelationship::QueryValue(int position[2])
{
    // Gives the screen position of the relationship, taken from the origin of the measured object
    // or, failing that, of the nominal one. When it returns false, position has not been written.
    CTDoc* doc = GetDocument();
    CTView* view = GetCurrentView();
    if (!doc || !view)
        return false;
    for (const BlobRef* object : {&m_measured, &m_nominal}) {
        if (object->IsValid() && doc->GetDatabase().IsValidBlobRef(*object)) {
            view->WorldToScreen(doc->GetDatabase().GetBlob(*object)->GetTransform().GetTranslation(), position);
            return true;
        }
    }
    return false;
}

// ---- Evaluation ----

int GeometryRelationship::Evaluate()
{
    // The lock keeps evaluation from being entered while it is already held; in that case 0 is
    // returned and the earlier results stay untouched.
    ProcessLocker lock(*this);
    if (!lock.Acquired())
        return 0;
    m_resultLines.RemoveAll();
    // Cleared before the fit, so that only a fit that succeeds in this run can set it again.
    m_fitValid = 0;
    if (HasPoints())
        FitPoints();
    // The objects are looked up after FitPoints, because the fit may have just created the
    // measured one. A missing object simply gets no line.
    for (const auto& [object, word] :
         {std::pair{GetNominalObject(), "Nominal"}, std::pair{GetMeasuredObject(), "Measured"}}) {
        if (!object)
            continue;
        CString line;
        line.Format("%s %s: %s", BKWLang.Get(word).GetString(), BKWLang.Get(GetType().GetName()).GetString(),
                    object->GetFullName().GetString());
        m_resultLines.Add(line);
    }
    // The order matters: Compare works with the freshly fitted object, and ComputeResiduals reads
    // the deltas from the criteria afterwards.
    GetType().Compare(*this);
    ComputeResiduals();
    Relationship::Evaluate();
    return 1;
}

void GeometryRelationship::FitPoints()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    BKWObArray<TargetRef> points;
    GatherPoints(points);
    Blob* nominal = GetNominalObject();
    // A nominal object gets the first chance to supply the fit. Without a nominal, or when it
    // supplies none, the type's fit class is used.
    std::unique_ptr<GeomFit> fit(nominal ? nominal->CreateGeomFit() : nullptr);
    const bool fromNominal = fit != nullptr;
    if (!fit)
        fit = NewFitOfType(GetType());
    if (!fit)
        return; // a type without a kind has no fit
    GetType().ApplyProfile(GetFitProfile(), *fit);
    if (int(points.GetSize()) < fit->GetMinPoints())
        m_resultLines.Add(BKWLang.Get("Not enough points for fit."));
    fit->ShowProgress(0);
    fit->SetPointOnPositiveSide(doc->GetWorkingTransform().GetTranslation());
    fit->SetOptParams(doc->m_optimizationParameters);
    fit->ScaleGuessParamsToJobUnits(doc->InchesToUnitsFactor());
    Blob* workingFrame = doc->GetWorkingFrameObject();
    // Unit codes of 5 and above use entry 4 of the name table, so a code of 7 reads entry 4 and
    // not past it. Without a working frame object the frame name is empty.
    fit->SetOutputParams(workingFrame ? workingFrame->GetFullName() : CString(), doc->GetWorkingTransform(),
                         BKWLang.Get(CTDoc::m_strUnitNames[doc->m_nUnits < 5 ? doc->m_nUnits : 4]), 1.0, "");
    // Refitting is meant for a fit that came from the nominal object; one made from the type's
    // class has no such object behind it.
    if (fromNominal)
        fit->SetRefittingMode(true);
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target* target = database.GetTarget(points[i]);
        // References whose target cannot be found are left out of the data.
        if (!target)
            continue;
        const CString name = doc->GetTargetName(points[i]);
        Vector direction;
        // The measuring direction goes along only when the document can give an average one for
        // this point.
        if (doc->GetAverageShotDirection(points[i], direction))
            fit->AddData(name, *target->GetPosition(), direction, target->GetOffset1(), target->GetOffset2());
        else
            fit->AddData(name, *target->GetPosition(), target->GetOffset1(), target->GetOffset2());
    }
    FitSummary summary;
    // A failed fit leaves here with m_fitValid still 0, before the type's statistics or the
    // measured object are changed.
    if (!fit->Fit(1, &summary))
        return;
    m_fitValid = 1;
    CString line;
    line.Format(BKWLang.Get("Fitted %d points, RMS = %.*f"), int(points.GetSize()), doc->m_nDecimalPlaces,
                summary.m_rms);
    m_resultLines.Add(line);
    // Circles are fitted in their plane, so their high and low deviations are the in-plane pair.
    GeomRelTypeBase& type = GetType();
    // Stored in the type object, where they are in place before Evaluate calls Compare.
    type.m_dRms = summary.m_rms;
    type.m_dHighDeviation = summary.m_max;
    type.m_dLowDeviation = summary.m_min;
    type.m_dFirstStatistic = summary.m_maxAbs;

    Blob* measured = GetMeasuredObject();
    // A job without an active collection (one read without any) has nowhere to keep a measured object.
    if (!measured && type.GetObjectClass() && database.IsValidCollection(database.GetActiveCollectionRef())) {
        // The first successful fit creates the measured object in the active collection. Later
        // runs find it through m_measured and update it, so evaluating again does not pile up
        // objects.
        Collection* active = database.GetActiveCollection();
        std::unique_ptr<Blob> made(static_cast<Blob*>(type.GetObjectClass()->CreateObject()));
        made->SetName(active->GetBlobs().MakeUniqueName(m_name + " Fit Obj: " + made->GetTypeNameTranslated(),
                                                        made->GetRuntimeClass(), TRUE));
        made->GetColor() = doc->m_pWorkingColor->GetNewObjectColor();
        // The plain pointer is taken before release() empties the unique_ptr; from Add onwards the
        // collection holds the object.
        measured = made.get();
        active->GetBlobs().Add(made.release());
        m_measured = measured->GetRef();
        doc->DeferTreeUpdate();
    }
    if (measured) {
        // An existing measured object is overwritten with the fit's result, and its geometry is
        // then rebuilt to match.
        measured->ApplyGeomFit(fit.get());
        measured->UpdateGeometry();
    }
}

void GeometryRelationship::ComputeResiduals()
{
    // Fills two parallel arrays, the plain numbers in m_values and the weighted ones in
    // m_residuals. CountResiduals must count one slot for each flag tested below, or k would run
    // past the arrays or leave slots unfilled.
    const CriteriaGroup& criteria = GetCriteria();
    const int count = criteria.CountResiduals();
    m_values.Create(count);
    m_residuals.Create(count);
    int k = 0;
    for (unsigned long i = 0; i < criteria.GetSize(); ++i) {
        const Criteria& criterion = criteria[i];
        // A criterion with both flags set takes two slots in a row, delta first. A delta of 0.5
        // with weight 2 is stored as value 0.5 and residual 1.0.
        if (criterion.m_bOptimizeDelta) {
            m_values[k] = criterion.GetDelta();
            m_residuals[k++] = criterion.GetDelta() * criterion.m_dDeltaWeight;
        }
        if (criterion.m_bOptimizeAmountOut) {
            CString text;
            int side = 0;
            double amount = 0.0;
            // When the tolerance gives no result the amount counts as zero, but the slot is still
            // used so that later entries keep their places.
            if (!criterion.EvaluateTolerance(text, side, amount, 6))
                amount = 0.0;
            m_values[k] = amount;
            m_residuals[k++] = amount * criterion.m_dAmountWeight;
        }
    }
}

// ---- Settings ----

bool GeometryRelationship::EditFitSettings()
{
    CTDoc* doc = GetDocument();
    BKWObArray<TargetRef> points;
    GatherPoints(points);
    // The limits start inverted, so the first target found replaces both. They mean nothing until
    // counted is above zero, which is why the texts stay empty without targets.
    double low1 = 1e9, high1 = -1e9, low2 = 1e9, high2 = -1e9;
    int counted = 0;
    for (unsigned long i = 0; doc && i < points.GetSize(); ++i) {
        const Target* target = doc->GetDatabase().GetTarget(points[i]);
        if (!target)
            continue;
        ++counted;
        low1 = std::min(low1, target->GetOffset1());
        high1 = std::max(high1, target->GetOffset1());
        low2 = std::min(low2, target->GetOffset2());
        high2 = std::max(high2, target->GetOffset2());
    }
    CString first, second;
    if (counted > 0) {
        // This fit is never run; it only supplies the unit name and factor for display. Without
        // one the offsets are shown unscaled and without a unit.
        const std::unique_ptr<GeomFit> fit = NewFitOfType(GetType());
        const double factor = fit ? fit->display_DistUnitFactor : 1.0;
        const CString unit = fit ? fit->display_DistUnitName : CString();
        auto describe = [&](double low, double high) {
            CString text;
            // Offsets of 0.5, 0.75 and 0.5 with factor 1 read as a range from high 0.750000 to low
            // 0.500000, while equal offsets are shown as one number.
            if (low != high)
                text.Format("%s%f, %s%f %s", BKWLang.Get("Range: high = ").GetString(), high * factor,
                            BKWLang.Get("low = ").GetString(), low * factor, unit.GetString());
            else
                text.Format("%s %f %s", BKWLang.Get("All set to").GetString(), low * factor, unit.GetString());
            return text;
        };
        first = describe(low1, high1);
        second = describe(low2, high2);
    }
    // Leaving without acceptance returns false before anything is evaluated again.
    if (!GetFitProfile().SetInputParams(second, first))
        return false;
    Update(true);
    if (doc)
        doc->UpdateView();
    return true;
}

void GeometryRelationship::SaveSettingsAsDefault()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    // The counterpart of ApplyDocumentDefaults. An existing entry of the same kind is overwritten,
    // so the document keeps one set of defaults for a kind; a new entry is added only when none is
    // found.
    for (unsigned long i = 0; i < doc->m_geomRelTypes.GetSize(); ++i) {
        if (doc->m_geomRelTypes[i].GetRuntimeClass() == GetType().GetRuntimeClass()) {
            doc->m_geomRelTypes[i].CopySettingsFrom(GetType());
            return;
        }
    }
    auto* entry = static_cast<GeomRelTypeBase*>(GetType().GetRuntimeClass()->CreateObject());
    entry->Init();
    entry->CopySettingsFrom(GetType());
    doc->m_geomRelTypes.Add(entry);
}

void GeometryRelationship::ApplySettingsToAllOfType()
{
    if (CTDoc* doc = GetDocument())
        doc->GetDatabase().CopyRelationshipSettingsToAll(this);
}

void GeometryRelationship::CopySettingsFrom(Relationship* other)
{
    auto* source = dynamic_cast<GeometryRelationship*>(other);
    // Settings pass only between relationships of exactly the same kind. Another kind, another
    // sort of relationship, null or the object itself is ignored without marking anything for
    // evaluation.
    if (!source || source == this || source->GetType().GetRuntimeClass() != GetType().GetRuntimeClass())
        return;
    GetType().CopySettingsFrom(source->GetType());
    SetNeedsEvaluation();
}

// ---- Items of the job tree ----

void GeometryRelationship::ShowReportOptions()
{
    DGeomRelReportOptions dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DGeomRelReportOptions::IDD);
    dialog.DoModal();
    // The dialog's result is not looked at, so the views and the tree label are refreshed even
    // after a cancel.
    if (CTDoc* doc = GetDocument())
        doc->UpdateView();
    UpdateTreeLabel();
    RefreshTextWindow();
    OnRelationshipEdited();
}

void GeometryRelationship::AddAssociation(const CollectionRef& item)
{
    const auto* point = dynamic_cast<const TargetRef*>(&item);
    // A point already listed, singly or through its group, is not added again, since it would then
    // enter the fit twice.
    if (!point || UsesGroupOrPoint(*point))
        return;
    m_points.Add(new TargetRef(*point));
    Update(true);
}

bool GeometryRelationship::GetDetailReportTable(GReportTable& table)
{
    return GetType().FillReportTable(*this, table);
}

void GeometryRelationship::HandleCommand(int& commandId)
{
    // The command is remembered only if a repick really starts; SetFromSelection uses it once the
    // picks arrive.
    if (BeginPointsAndObjectsRepick(*this, commandId))
        m_pendingCommand = commandId;
}

bool GeometryRelationship::HandleContextMenu(UINT commandId, CMenu* menu)
{
    return AttachPickMenu(menu, commandId, "Geometry");
}

bool GeometryRelationship::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    // A command of -1 means that the one remembered by HandleCommand applies.
    if (command != -1)
        m_pendingCommand = command;
    if (m_pendingCommand == int(ID_REPICK_FIRST) || m_pendingCommand == int(ID_REPICK_SECOND)) {
        // Either repick empties both lists, so picking points also drops the groups and the other
        // way round.
        m_points.DeleteAll();
        m_pointGroups.DeleteAll();
        for (const CollectionRef* pick : picks) {
            const auto* point = dynamic_cast<const TargetRef*>(pick);
            const auto* object = dynamic_cast<const BlobRef*>(pick);
            if (m_pendingCommand == int(ID_REPICK_FIRST) && point)
                m_points.Add(new TargetRef(*point));
            else if (m_pendingCommand == int(ID_REPICK_SECOND) && object && !point)
                m_pointGroups.Add(new BlobRef(*object));
        }
    }
    // Reset so that a later selection without a command does not repeat this repick.
    m_pendingCommand = -1;
    Update(true);
    return true;
}

void GeometryRelationship::ScaleLengths(double factor)
{
    Relationship::ScaleLengths(factor);
    // The type object holds lengths of its own, which have to follow the job's units along with
    // the base's.
    GetType().Scale(factor);
}

// ---- Reference upkeep ----

template <class Lost> bool GeometryRelationship::DropLost(Lost lost)
{
    // Runs lost on each stored reference, which may adjust the reference as well as report it
    // gone, so it must be called just once for each. List entries are removed, while the measured
    // and nominal references are only made invalid.
    bool dropped = false;
    // Counting down keeps the indexes still to be visited right after DeleteAt. The test comes
    // before the decrement, so an empty list is skipped without the unsigned index wrapping inside
    // the loop.
    for (unsigned long i = m_pointGroups.GetSize(); i-- > 0;)
        if (lost(m_pointGroups[i])) {
            m_pointGroups.DeleteAt(i);
            dropped = true;
        }
    for (unsigned long i = m_points.GetSize(); i-- > 0;)
        if (lost(m_points[i])) {
            m_points.DeleteAt(i);
            dropped = true;
        }
    for (BlobRef* object : {&m_measured, &m_nominal})
        if (object->IsValid() && lost(*object)) {
            object->Invalidate();
            dropped = true;
        }
    if (dropped)
        SetNeedsEvaluation();
    return dropped;
}

bool GeometryRelationship::OnCollectionDeleted(const CollectionRef& removed)
{
    Relationship::OnCollectionDeleted(removed);
    // The result is always false, even when references were dropped: the relationship outlives its
    // inputs and is only marked for evaluation.
    DropLost([&](BlobRef& ref) { return ref.AdjustForRemovedCollection(removed); });
    return false;
}

bool GeometryRelationship::OnObjectDeleted(const BlobRef& removed)
{
    Relationship::OnObjectDeleted(removed);
    DropLost([&](BlobRef& ref) { return ref.AdjustForRemovedItem(removed); });
    return false;
}

bool GeometryRelationship::OnTargetDeleted(const TargetRemoval& removed)
{
    for (unsigned long i = m_points.GetSize(); i-- > 0;) {
        // Adjust may change a point that survives, so each one is passed through it, last to first
        // because entries are deleted on the way.
        if (removed.Adjust(m_points[i])) {
            m_points.DeleteAt(i);
            SetNeedsEvaluation();
        }
    }
    // A group that loses a point keeps its reference, but its fit data has changed and must be
    // evaluated again.
    for (unsigned long k = 0; k < removed.GetCount(); ++k)
        for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i)
            if (m_pointGroups[i] == BlobRef(removed.GetAt(k)))
                SetNeedsEvaluation();
    return false;
}

void GeometryRelationship::OnTargetRenumbered(const TargetRef& group, const TargetIndex& index)
{
    // Only single points store an index, so group references need no change. The points themselves
    // stay the same, and no new evaluation is asked for.
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points[i].AdjustForSwappedTargets(group, index);
}

void GeometryRelationship::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    Relationship::OnObjectMoved(from, to);
    // A move changes where the objects are found and not their geometry, so the references are
    // replaced without marking the relationship.
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i)
        m_pointGroups[i].Replace(from, to);
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points[i].Replace(from, to);
    m_measured.Replace(from, to);
    m_nominal.Replace(from, to);
}

void GeometryRelationship::RemapReferences(MergeHelper& tables)
{
    // Each stored reference must pass through the merge tables; one left out would still point by
    // its old numbering.
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i)
        tables.ConvertCollectionRef(m_pointGroups[i]);
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        tables.ConvertCollectionRef(m_points[i]);
    tables.ConvertCollectionRef(m_measured);
    tables.ConvertCollectionRef(m_nominal);
}

void GeometryRelationship::OnObjectChanged(const BlobRef& changed)
{
    Relationship::OnObjectChanged(changed);
    // Already marked, so searching the lists could add nothing.
    if (NeedsEvaluation())
        return;
    bool uses = m_measured == changed || m_nominal == changed;
    for (unsigned long i = 0; !uses && i < m_pointGroups.GetSize(); ++i)
        uses = m_pointGroups[i] == changed;
    // A change to a group also concerns the single points taken from it, so their references are
    // compared by group.
    for (unsigned long i = 0; !uses && i < m_points.GetSize(); ++i)
        uses = BlobRef(m_points[i]) == changed;
    if (uses)
        SetNeedsEvaluation();
}

bool GeometryRelationship::UsesObject(const CollectionRef& ref)
{
    // More than a query: a match marks the relationship for evaluation. Once marked it answers
    // true for any reference, even one it does not use, and only points and groups are searched,
    // not the nominal or measured object.
    if (NeedsEvaluation())
        return true;
    if (!UsesGroupOrPoint(ref))
        return false;
    SetNeedsEvaluation();
    return true;
}

// Container: the point group's record, its targets, reference upkeep, move protocol and geometry.
#include "objects/Container.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Measurement.h"
#include "objects/DPointList.h"
#include "objects/TargetRef.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_SERIAL(Container, Blob, 0)
using MovingStuff = Container::MovingStuff;
IMPLEMENT_DYNAMIC(MovingStuff, CObject)

Container::Container() : m_targets(this) {}

void Container::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        m_weights.Serialize(ar);
        m_targets.Serialize(ar);
        SerializeExpanded(ar);
        m_reportOptions.Serialize(ar);
        return;
    }

    // Older records are read by version, in the order the fields were written. A version 2 record,
    // for example, has a transform and then the targets in the ObArray form; its weights, expanded
    // state and report options stay as the object has them.
    BYTE version;
    ar >> version;
    if (version == 0)
        ar >> m_name;
    // The transform has no use here but must be read, or the fields after it would start at the
    // wrong byte.
    if (version == 2 || version == 3) {
        Transform discarded;
        discarded.Serialize(ar);
    }
    if (version >= 3)
        m_weights.Serialize(ar);
    if (version >= 5)
        m_targets.Serialize(ar);
    else
        m_targets.SerializeObArray(ar);
    if (version >= 6)
        SerializeExpanded(ar);
    if (version >= 7)
        m_reportOptions.Serialize(ar);
}

bool Container::IsHidden()
{
    if (!IsVisible())
        return true;
    CTDoc* doc = GetDoc();
    return doc && !doc->GetShowPoints();
}

bool Container::OnCollectionRemoved(const CollectionRef& removed)
{
    Blob::OnCollectionRemoved(removed);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->OnCollectionRemoved(removed);
    return m_weights.OnCollectionRemoved(removed);
}

bool Container::OnInstrumentRemoved(const InstrumentRef& removed)
{
    bool result = Blob::OnInstrumentRemoved(removed);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->OnInstrumentRemoved(removed);
    return result;
}

void Container::OnBlobRemoved(const BlobRef& removed)
{
    Blob::OnBlobRemoved(removed);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->OnBlobRemoved(removed);
    m_weights.OnBlobRemoved(removed);
}

void Container::OnMeasurementRemoved(const MeasurementRef& removed)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->OnMeasurementRemoved(removed);
}

void Container::OnTargetRemoved(const TargetRemoval& removed)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->OnTargetRemoved(removed);
}

void Container::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    Blob::OnBlobMoved(from, to);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->OnBlobMoved(from, to);
    m_weights.OnBlobMoved(from, to);
}

void Container::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    Blob::OnInstrumentMoved(from, to);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->OnInstrumentMoved(from, to);
}

bool Container::RemapCollectionIndices(MergeHelper& tables)
{
    Blob::RemapCollectionIndices(tables);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->RemapCollectionIndices(tables);
    return m_weights.RemapCollectionIndices(tables);
}

bool Container::GetLocation(Vector&)
{
    return false;
}

void Container::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    // The box only grows, so the caller must give minimum and maximum their starting values; an
    // empty group leaves both unchanged. Points that are not shown count as well.
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        Vector q = transform.Multiply(*m_targets.GetAt(i)->GetPosition());
        minimum.SetMin(q);
        maximum.SetMax(q);
    }
}

bool Container::ProjectPoint(const Vector& point, Vector& closest, Vector& normal)
{
    closest = Vector();
    normal = Vector();
    double nearest = 0.0;
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        Vector position, direction;
        // One target that cannot project fails the whole query, and closest may then already hold
        // an earlier target's result. An empty group skips the loop and returns true.
        if (!m_targets.GetAt(i)->ProjectPoint(point, position, direction))
            return false;
        double distance = position.Distance(point);
        if (i == 0 || distance < nearest) {
            nearest = distance;
            closest = position;
            normal = direction;
        }
    }
    return true;
}

void Container::SetHighlighted(bool highlighted)
{
    Blob::SetHighlighted(highlighted);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->SetHighlighted(highlighted);
}

void Container::SetVisible(bool visible, bool noLayerRefresh)
{
    if (visible) {
        // IsHidden also asks the job's point display, so showing a group while that is off would
        // leave it hidden; the switch is therefore turned on for the whole job.
        if (CTDoc* doc = GetDoc())
            doc->SetShowPoints(true);
    }
    Blob::SetVisible(visible, noLayerRefresh);
    if (visible) {
        // Showing passes the group's state to each target, which also brings back points hidden
        // one by one. Hiding skips this and leaves the targets' own flags as they are.
        for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
            m_targets.GetAt(i)->SetShown(Blob::IsVisible());
    }
}

void Container::BeginMove()
{
    // States of an earlier move are dropped first: they are matched to targets by index, so the
    // array must hold one state per target in the same order.
    EndMove();
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        Target* target = m_targets.GetAt(i);
        auto* saved = new MovingStuff;
        saved->position = *target->GetPosition();
        saved->uncertainty = std::make_unique<TarvoUncertaintyField>(target->GetUncertaintyField());
        m_moveStates.Add(saved);
    }
}

void Container::MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    // Each call starts from the state saved by BeginMove, so motion is the total since then:
    // shifts of 1 and then 3 leave a point 3 away, not 4. States and targets pair up by index, so
    // targets must not be removed or reordered during a move. Targets appended since BeginMove
    // have no state and stay put.
    const unsigned long count = std::min(m_moveStates.GetSize(), m_targets.GetSize());
    for (unsigned long i = 0; i < count; ++i) {
        Target* target = m_targets.GetAt(i);
        const MovingStuff& saved = m_moveStates[i];
        Vector position = saved.position;
        position.ScaleFromOrigin(scale, centre);
        *target->GetPosition() = motion.Multiply(position);
        // The flag goes but the measurements are kept (true), and the test spares the label
        // refresh for points that carry no flag.
        if (target->IsMeasured()) {
            target->ClearMeasuredFlag(true);
            target->UpdateTreeLabel();
        }
        // The saved field is put back before it is transformed, otherwise each step of a drag
        // would add its motion to the last.
        target->GetUncertaintyField() = *saved.uncertainty;
        target->GetUncertaintyField().Transform(motion, true);
    }
    UpdateGeometry();
    RefreshTreeChildren();
    RefreshTargetDisplay(nullptr);
    NotifyChanged();
}

void Container::RecomputeTargets()
{
    CTDoc* document = GetDoc();
    if (!document)
        return;
    const BlobRef group = GetRef();
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        document->RecomputeTarget(TargetRef(group, TargetIndex(int(i))));
    RefreshTargetDisplay(nullptr);
    NotifyChanged();
}

void Container::CancelMove()
{
    // Puts back position and uncertainty. The saved states remain until EndMove or the next
    // BeginMove.
    const unsigned long count = std::min(m_moveStates.GetSize(), m_targets.GetSize());
    for (unsigned long i = 0; i < count; ++i) {
        Target* target = m_targets.GetAt(i);
        *target->GetPosition() = m_moveStates[i].position;
        target->GetUncertaintyField() = *m_moveStates[i].uncertainty;
    }
    NotifyChanged();
}

void Container::EndMove()
{
    m_moveStates.DeleteAll();
}

// The copy is built only when a second call sees the same edit count as the one before. With the
// count at 7 the first call notes askedAt = 7 and returns null, the second builds the copy and the
// third returns it at once; after an edit to 8 the next call drops it and returns null. The
// pointer leads into the group's own cache, so it must not be kept past a later call, which may
// empty it.
const Container::ShownPositions* Container::GetShownPositions() const
{
    ShownPositionCache& cache = m_shownCache;
    const std::uint64_t now = Target::GetEditCount();
    if (cache.made && cache.madeAt == now)
        return &cache.shown;
    if (cache.askedAt != now || cache.made) {
        // Changed since: the copy goes, and is made again only if the next call finds nothing changed.
        cache.made = false;
        cache.askedAt = now;
        cache.shown = ShownPositions();
        return nullptr;
    }
    const unsigned long count = m_targets.GetSize();
    std::vector<Vector>& positions = cache.shown.positions;
    std::vector<int>& indices = cache.shown.indices;
    positions.reserve(count);
    bool hidden = false; // indices are kept from the first hidden point on
    for (unsigned long t = 0; t < count; ++t) {
        const Target& target = *m_targets.GetAt(t);
        if (target.IsShown()) {
            positions.push_back(*target.GetPosition());
            if (hidden)
                indices.push_back(int(t));
        } else if (!hidden) {
            // The first hidden point ends the run in which slot and index agree, so the indices
            // passed so far are filled in. With points 0 to 3 and only 2 hidden, the indices
            // become 0, 1 and then 3, and IndexOf(2) gives 3.
            hidden = true;
            indices.reserve(count);
            for (unsigned long k = 0; k < t; ++k)
                indices.push_back(int(k));
        }
    }
    cache.made = true;
    cache.madeAt = now;
    return &cache.shown;
}

Blob* Container::Clone()
{
    auto copy = std::make_unique<Container>();
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        copy->m_targets.Add(m_targets.GetAt(i)->Clone());
    CopyBaseTo(*copy);
    // The name is set after CopyBaseTo so that it has the last word. A group in a list gets a name
    // unique there; one without a list passes on its own name.
    CString name = m_name;
    if (CollectionBlobs* list = GetOwnerList())
        name = list->MakeUniqueGroupName(m_name, FALSE);
    copy->SetName(name);
    copy->UpdateGeometry();
    return copy.release();
}

void Container::UpdateGeometry() {}

void Container::Scale(double factor)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->Scale(factor);
    UpdateGeometry();
    NotifyChanged();
}

void Container::Mirror(const Transform& plane)
{
    // Each point goes into the plane's frame, has its z negated and goes back. With an unrotated
    // plane at height 5, a point at z 8 has local z 3, then -3, and ends at z 2.
    const Transform inverse = plane.GetInverse();
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        Vector* position = m_targets.GetAt(i)->GetPosition();
        Vector local = inverse.Multiply(*position);
        local.z = -local.z;
        *position = plane.Multiply(local);
    }
    ClearMeasuredFlags(false);
    UpdateGeometry();
    NotifyChanged();
}

void Container::TransformTargets(const Transform& transform)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        Target* target = m_targets.GetAt(i);
        *target->GetPosition() = transform.Multiply(*target->GetPosition());
        target->GetUncertaintyField().Transform(transform, true);
    }
    NotifyChanged();
}

TargetIndex Container::AddTarget(const Vector& position, const CString& name, double offset)
{
    auto* target = new Target;
    target->SetName(name);
    *target->GetPosition() = position;
    target->SetOffsets(offset, offset);
    target->SetMeasured(false);
    TargetIndex index(int(m_targets.Add(target)));
    // The index exists only after Add, so the notification comes last, when name, position and
    // offsets are already set.
    NotifyTargetChanged(index);
    return index;
}

TargetIndex Container::AddTargetWithUniqueName(const Vector& position, const CString& name)
{
    return AddTarget(position, m_targets.MakeUniqueTargetName(name), 0.0);
}

TargetIndex Container::AddTargetCopy(const Target& source, const CString& name)
{
    auto* target = new Target;
    target->CopyValues(source);
    target->SetName(name);
    TargetIndex index(int(m_targets.Add(target)));
    NotifyTargetChanged(index);
    return index;
}

TargetIndex Container::SetOrAddTarget(const Vector& position, const CString& name)
{
    TargetIndex index;
    if (!m_targets.FindTarget(name, index))
        return AddTarget(position, name, 0.0);
    Target* target = m_targets.GetTarget(index);
    *target->GetPosition() = position;
    target->SetMeasured(false);
    NotifyTargetChanged(index);
    return index;
}

bool Container::RenameTarget(const TargetIndex& index, const CString& name)
{
    if (!m_targets.IsValidIndex(index))
        return false;
    Target* target = m_targets.GetTarget(index);
    target->SetName(name);
    // A group outside a database renames the target alone. Otherwise each linked measurement that
    // can still be found takes the new name too, unless its name already compares equal.
    if (CollectionArray* database = GetDatabase()) {
        const TargetShotList& measurements = target->GetMeasurementList();
        for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
            Measurement* measurement = database->GetMeasurement(measurements[i]);
            if (measurement && !StringHelper::NameCompare(measurement->GetTargetName(), name))
                measurement->SetTargetName(name);
        }
    }
    target->UpdateTreeLabel();
    RefreshTargetDisplay(&index);
    NotifyTargetChanged(index);
    return true;
}

void Container::NotifyTargetChanged(const TargetIndex& index)
{
    // A group that is not in a database has no one to tell, so points can be added to it without
    // notification.
    if (CollectionArray* database = GetDatabase())
        database->NotifyTargetChanged(TargetRef(GetRef(), index));
}

void Container::ClearMeasurementLinks()
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->GetMeasurementList().DeleteAll();
}

void Container::ClearUncertaintyFields()
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->GetUncertaintyField().DeleteAll();
}

void Container::ClearMeasuredFlags(bool keepMeasurements)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->ClearMeasuredFlag(keepMeasurements);
}

void Container::AddRandomTargets(int count, const Vector& corner1, const Vector& corner2)
{
    // Factors from 0 to 1 in the generator's 15-bit steps, one per axis in the order x, y, z.
    auto factor = [] { return (std::rand() % 32768) / 32767.0; };
    const CTDoc* doc = GetDoc();
    // The span is signed, so the corners may come in any order: from x 10 to x 4 it is -6, and a
    // factor of 0.5 gives 7.
    const Vector span = corner2 - corner1;
    for (int i = 0; i < count; ++i) {
        // Initialisers in one declaration run left to right, which fixes the order x, y, z; as
        // constructor arguments their order would be unspecified.
        const double fx = factor(), fy = factor(), fz = factor();
        const Vector working = corner1 + Vector(span.x * fx, span.y * fy, span.z * fz);
        Vector position = working;
        // The box lies along the working frame's axes, while targets hold world coordinates.
        // Without a document the value is taken as it is.
        if (doc)
            doc->FromWorking(working, position);
        auto* target = new Target;
        *target->GetPosition() = position;
        const unsigned long index = m_targets.Add(target);
        CString name;
        name.Format("r%lu", index);
        target->SetName(name);
    }
    NotifyChanged();
}

bool Container::CountNeighbours(double spacing, int& maximum, int& minimum) const
{
    maximum = 0;
    minimum = 1000000;
    const unsigned long count = m_targets.GetSize();
    // Without this the starting minimum of 1000000 would be returned for an empty group.
    if (count == 0) {
        minimum = 0;
        return true;
    }
    for (unsigned long a = 0; a < count; ++a) {
        const Vector& p = *m_targets.GetAt(a)->GetPosition();
        int near = 0;
        for (unsigned long b = 0; b < count; ++b) {
            // The loop meets the point itself at distance 0, hence near - 1 below; this needs a
            // spacing above zero. For points at x 0, 1 and 5 and a spacing of 4 the limit is 2:
            // near becomes 2, 2 and 1, so maximum is 1 and minimum 0.
            if (p.Distance(*m_targets.GetAt(b)->GetPosition()) < spacing / 2)
                ++near;
        }
        maximum = std::max(maximum, near - 1);
        minimum = std::min(minimum, near - 1);
    }
    return true;
}

void Container::RefreshTargetDisplay(const TargetIndex* index)
{
    Blob::UpdateTreeLabel();
    if (auto* list = dynamic_cast<DPointList*>(m_pointListTracker.GetDlg()))
        list->UpdateList(index);
}

void Container::RefreshAllGroups()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        // DYNAMIC_DOWNCAST gives null for objects of other classes, which are skipped.
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(i)))))
                group->RefreshTargetDisplay(nullptr);
    }
}

void Container::RefreshTargetDisplayByRef(const TargetRef& ref)
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    const TargetIndex index = ref.GetTargetIndex();
    doc->GetDatabase().GetTargetGroup(ref)->RefreshTargetDisplay(&index);
}

// CTDoc: points made from picked points and planes: plane section crossings, shifted copies (along a
// direction or in cylindric coordinates), plain copies, a grid, and the samples of uncertainty fields.
#include "document/CTDoc.h"

#include "document/constructions/DShiftPoint.h"
#include "document/constructions/DShiftPointsCylindric.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <cmath>

namespace
{
// Runs during static initialization and binds the command names to their methods. The names are
// plain string keys, so their spelling has to stay as it is for the binding to hold, whatever the
// methods are called.
const bool g_pointConstructionBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsPlaneSectionCrossing",
                              [](SelectionBodyCall& call) { call.doc.ConstructPlaneSectionCrossing(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsShiftPointsInADirecton",
                              [](SelectionBodyCall& call) { call.doc.ShiftPointsInDirection(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsShiftPointsInCylindricCoordinates",
                              [](SelectionBodyCall& call) { call.doc.ShiftPointsCylindric(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsFromExistingPointsCopy",
                              [](SelectionBodyCall& call) { call.doc.CopyPointsToNewGroup(); });
    SelectionBodies::Register("CTDoc::OnAnalysisCoordinateUncertaintyCreatePointGroupsFrom", [](SelectionBodyCall& call) {
        call.doc.CreateUncertaintyFieldPoints(call.doc.m_pSelection->pointPicks);
    });
    return true;
}();

// The pick as an object of the kind, or null.
template <class Kind> Kind* PickedForPoints(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    // The checks run in order: the pick exists, it refers to an object, the object is still in the
    // database, and it is of the requested kind. Failing any of them gives null, so callers cannot
    // tell the cases apart.
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref))
                                                         : nullptr;
}

// The object's direction; false, after telling the operator, when it has none.
bool ShiftDirectionOf(Blob& object, Vector& direction)
{
    if (object.GetDirection(direction))
        return true;
    CString text;
    text.Format("%s%s%s%s%s", BKWLang.Get("Feature '").GetString(), object.GetName().GetString(),
                BKWLang.Get("' of type '").GetString(), object.GetTypeNameTranslated().GetString(),
                BKWLang.Get("' is not valid because it does not have directional information.").GetString());
    AfxMessageBox(text, MB_OK);
    return false;
}

CString ShiftCountText(int count)
{
    CString text;
    text.Format(BKWLang.Get("%d shifted points will be created."), count);
    return text;
}

CString UniqueShiftGroupName(const CTDoc& doc, const char* name)
{
    return doc.GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueGroupName(BKWLang.Get(name), FALSE);
}
} // namespace

void CTDoc::ConstructPlaneSectionCrossing()
{
    // Needs the point group as the first pick and the cutting plane as the second.
    if (m_pSelection->GetSelectedCount() < 2)
        return;
    auto* source = PickedForPoints<Container>(*this, 0);
    auto* plane = PickedForPoints<Plane>(*this, 1);
    if (!source || !plane)
        return;
    CString name = BKWLang.Get("GP intersection");
    Container& crossings = *static_cast<Container*>(m_pCollections->GetActiveCollection()->GetBlobs().CreateGroup(name));
    // The points are read as an open chain in their stored order: each is joined to the one before
    // it, and the last is not joined back to the first. A group with fewer than two points yields
    // an empty result group.
    const ContainerTargetArray& points = source->GetTargets();
    int counter = 0;
    for (int i = 1; i < int(points.GetSize()); ++i) {
        const Vector a = *points.GetTarget(TargetIndex(i - 1))->GetPosition();
        const Vector b = *points.GetTarget(TargetIndex(i))->GetPosition();
        const double dA = plane->SignedDistance(a);
        const double dB = plane->SignedDistance(b);
        // The product is negative only when the two points lie strictly on opposite sides.
        // Segments on one side, or with an end exactly on the plane, are passed over, which also
        // keeps the divisor below from being zero.
        if (dA * dB >= 0.0)
            continue;
        CString pointName;
        // The counter advances for crossings alone, so names run p0, p1, p2 without gaps however
        // many segments are passed over.
        pointName.Format("%s%d", BKWLang.Get("p").GetString(), counter++);
        // Linear interpolation by the distances from the plane. With dA = 2 and dB = -6 the
        // fraction is 2 / 8 = 0.25, so the crossing lies a quarter of the way from a to b.
        crossings.AddTarget(a + (b - a) * (std::fabs(dA) / (std::fabs(dA) + std::fabs(dB))), pointName, 0.0);
    }
    UpdateTreeAndView();
}

void CTDoc::ShiftPointsInDirection()
{
    const BKWObArray<TargetRef>& picked = m_pSelection->pointPicks;
    Blob* object = PickedForPoints<Blob>(*this, 0);
    Vector direction;
    // ShiftDirectionOf comes last in the condition, so its message appears only when there are
    // points and an object to work with.
    if (picked.GetSize() == 0 || !object || !ShiftDirectionOf(*object, direction))
        return;
    Vector working;
    // The working-frame direction is for display in the dialog. The shift below uses the
    // unconverted direction, because point positions are in document coordinates.
    ToWorkingRot(direction, working);
    DShiftPoint dialog;
    dialog.m_strCount = ShiftCountText(int(picked.GetSize()));
    dialog.m_strDirection.Format("%s %f%s %f%s %f", BKWLang.Get("dX").GetString(), working.x,
                                 BKWLang.Get(", dY").GetString(), working.y, BKWLang.Get(", dZ").GetString(),
                                 working.z);
    dialog.m_strGroup = UniqueShiftGroupName(*this, "Shifted Points");
    if (!DlgFontCode::PreModalWithFont(&dialog, dialog.IDD) || dialog.DoModal() != IDOK)
        return;
    CString group = dialog.m_strGroup;
    m_pCollections->GetActiveCollection()->GetBlobs().CreateGroup(group);
    for (unsigned long i = 0; i < picked.GetSize(); ++i) {
        const Target* point = m_pCollections->GetTarget(picked[i]);
        if (!point)
            continue;
        // Copies keep the names of their source points. Picks from different groups may share a
        // name, which is why the call that makes unique names is used.
        CString name = point->GetName();
        AddPointWithUniqueNames(group, name, *point->GetPosition() + direction * DShiftPoint::s_shift, false);
    }
    UpdateTreeAndView();
}

void CTDoc::ShiftPointsCylindric()
{
    const BKWObArray<TargetRef>& picked = m_pSelection->pointPicks;
    Blob* object = PickedForPoints<Blob>(*this, 0);
    Vector direction;
    // The direction is tested but not used further: an object without one has no meaningful
    // cylinder axis. The axis actually used is the Z axis of the object's transform.
    if (picked.GetSize() == 0 || !object || !ShiftDirectionOf(*object, direction))
        return;
    DShiftPointsCylindric dialog;
    dialog.m_strCount = ShiftCountText(int(picked.GetSize()));
    dialog.m_strObject.Format(BKWLang.Get("Object: %s\n"), object->GetName().GetString());
    dialog.m_strGroup = UniqueShiftGroupName(*this, "Shifted Points (cyl)");
    if (!DlgFontCode::PreModalWithFont(&dialog, dialog.IDD) || dialog.DoModal() != IDOK)
        return;
    CString group = dialog.m_strGroup;
    m_pCollections->GetActiveCollection()->GetBlobs().CreateGroup(group);
    const Transform frame = object->GetTransform();
    // Points go into the object's frame to be shifted there and come back through frame
    // afterwards.
    const Transform toFrame = frame.GetInverse();
    BKWProgress progress(BKWLang.Get("Creating points..."));
    const long count = long(picked.GetSize());
    for (long i = 0; i < count; ++i) {
        if (const Target* point = m_pCollections->GetTarget(picked[i])) {
            Vector cylindric;
            (toFrame * *point->GetPosition()).XYZtoRTZ(cylindric);
            // A point on the axis has no defined radial direction, so a radius that rounds to zero
            // is left alone and such a point gets the planar shift alone. Otherwise a radius of 2
            // with a radial shift of 0.5 becomes 2.5 at the same angle.
            if (prec(cylindric.x, 8) != 0.0)
                cylindric.x += dialog.m_dRadialShift;
            // The planar shift runs along the object's Z axis and applies to points on the axis as
            // well.
            cylindric.z += dialog.m_dPlanarShift;
            Vector local;
            cylindric.RTZtoXYZ(local);
            CString name = point->GetName();
            AddPointWithUniqueNames(group, name, frame * local, false);
        }
        // Progress is updated outside the lookup test, so picks that no longer resolve still count
        // as handled.
        progress.Update(i, count);
    }
    UpdateTreeAndView();
}

void CTDoc::CopyPointsToNewGroup()
{
    CollectionBlobs& blobs = m_pCollections->GetActiveCollection()->GetBlobs();
    // This is just a free name to suggest; the operator may overwrite it in the prompt.
    CString name = blobs.MakeUniqueGroupName(BKWLang.Get("New"), FALSE);
    if (!AskUser(BKWLang.Get("Name for new group"), name))
        return;
    // The typed name has to be checked again, as it may belong to an existing group. Without this
    // test FindOrCreateGroup would return that group and the copies would be mixed into it.
    if (blobs.HasGroup(name)) {
        AfxMessageBox(BKWLang.Get("You must specify a new groupname"), MB_OK);
        return;
    }
    BlobIndex index = blobs.FindOrCreateGroup(name, true);
    auto& copies = static_cast<Container&>(*blobs.GetAt(index));
    BKWProgress progress(BKWLang.Get("Copying Points ..."));
    const BKWObArray<TargetRef>& picked = m_pSelection->pointPicks;
    const long count = long(picked.GetSize());
    for (long i = 0; i < count; ++i) {
        const Target* point = m_pCollections->GetTarget(picked[i]);
        // Looking up the same reference as an object gives the group that holds the point; its
        // name is needed for the copy.
        const Blob* group = m_pCollections->GetBlob(picked[i]);
        if (point && group) {
            CString copyName;
            // The group name in front keeps apart points that share a name in different groups: p1
            // of groups A and B become A-p1 and B-p1.
            copyName.Format("%s-%s", group->GetName().GetString(), point->GetName().GetString());
            copies.AddTargetCopy(*point, copyName);
        }
        progress.Update(i, count);
    }
    UpdateTreeAndView();
}

void CTDoc::LayoutPointGrid(const Transform& frame, const CString& group, const CString& prefix, double xMin,
                            double xMax, int xCount, double yMin, double yMax, int yCount)
{
    // Counts below one are raised to one, so at least one point is made and the spacings below
    // never divide by zero or by a negative number.
    xCount = std::max(xCount, 1);
    yCount = std::max(yCount, 1);
    // The range includes both ends, so n points have n - 1 gaps: from 0 to 10 with five points the
    // step is 2.5, giving 0, 2.5, 5, 7.5 and 10. A single point sits at the minimum.
    const double dx = xCount > 1 ? (xMax - xMin) / (xCount - 1) : 0.0;
    const double dy = yCount > 1 ? (yMax - yMin) / (yCount - 1) : 0.0;
    for (int i = 0; i < xCount; ++i)
        for (int j = 0; j < yCount; ++j) {
            CString name;
            // Both indices start at zero, X first, so the third point in X and the first in Y is
            // named prefix002-000.
            name.Format("%s%03d-%03d", prefix.GetString(), i, j);
            TargetRef point;
            // The grid lies in the XY plane of the given frame; the frame then carries it to its
            // place in the document.
            SetPointInActiveCollection(point, group, name, frame * Vector(xMin + i * dx, yMin + j * dy, 0.0));
        }
}

void CTDoc::CreateUncertaintyFieldPoints(const BKWObArray<TargetRef>& points)
{
    if (points.GetSize() == 0)
        return;
    CollectionBlobs& blobs = m_pCollections->GetActiveCollection()->GetBlobs();
    BKWProgress progress(BKWLang.Get("Creating points from Uncertainty Fields..."));
    const long count = long(points.GetSize());
    int skipped = 0, groups = 0, fieldPoints = 0;
    // A stop request takes effect between points, so a field that has been started is completed.
    // Points not reached are in none of the counts.
    for (long i = 0; i < count && !StopNow; ++i) {
        progress.Update(i, count);
        const Target* point = m_pCollections->GetTarget(points[i]);
        const Blob* owner = m_pCollections->GetBlob(points[i]);
        // A pick that no longer resolves is counted together with the points that have no samples,
        // so the summary reports both as skipped.
        if (!point || !owner || !point->GetUncertaintyField().HasSamples()) {
            ++skipped;
            continue;
        }
        const char* groupName = owner->GetName().GetString();
        const char* pointName = point->GetName().GetString();
        CString name;
        name.Format("%s::%s uncertainty field", groupName, pointName);
        Container& field = *static_cast<Container*>(blobs.CreateGroup(name));
        ++groups;
        const Vector position = *point->GetPosition();
        name.Format("%s::%s actual point", groupName, pointName);
        // The measured position is stored first, under its own name, so it can be told from the
        // samples around it. It is not included in fieldPoints.
        field.AddTarget(position, name, 0.0);
        const TarvoUncertaintyField& samples = point->GetUncertaintyField();
        for (int k = 0; k < samples.GetSampleCount(); ++k) {
            name.Format("FieldPt %05d", k);
            // Samples are stored as offsets, so each is added to the measured position to get a
            // point in document coordinates.
            field.AddTarget(position + samples.GetSample(k), name, 0.0);
            ++fieldPoints;
        }
    }
    // The progress display is ended before the summary box opens, which waits for the operator.
    progress.Kill();
    UpdateTreeAndView();
    CString summary;
    summary.Format(BKWLang.Get("%d points skipped (no uncertainty fields)\n%d groups created to hold fields\n%d total "
                               "field points created"),
                   skipped, groups, fieldPoints);
    AfxMessageBox(summary, MB_OK);
}

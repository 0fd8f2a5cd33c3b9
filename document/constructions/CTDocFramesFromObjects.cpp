// CTDoc: frames whose Z axis comes from a plane, circle, line or the working frame, frames at an
// object's or an instrument's placement, and lines along objects' Z axes.
#include "document/CTDoc.h"
#include "document/constructions/FrameConstructionLog.h"

#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TransformArray.h"
#include "platform/ui/CWinApp.h"

#include <cstring>
#include <memory>

namespace
{
// Below this the clock point is taken as lying on the Z axis through the origin.
constexpr double kOnAxis = 1e-9;

// The constant exists only so that this lambda runs during static initialisation and enters the
// bodies by name. Each body forwards to a CTDoc method that reads its picks from the document's
// selection, so the picks must still be there when the body is called. The instrument body alone
// also passes on the mode, because one method serves two commands there.
const bool g_framesFromObjectsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructFrameZAxisNormalToPlane",
                              [](SelectionBodyCall& call) { call.doc.FrameNormalToPlane(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameZAxisNormalToCircle",
                              [](SelectionBodyCall& call) { call.doc.FrameNormalToCircle(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameZAxisAlongLine",
                              [](SelectionBodyCall& call) { call.doc.FrameAlongLine(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOriginAnd",
                              [](SelectionBodyCall& call) { call.doc.FrameWorkingZClocked(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOrigin",
                              [](SelectionBodyCall& call) { call.doc.FrameAtOriginWorkingOrientation(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameOnAnObject",
                              [](SelectionBodyCall& call) { call.doc.FrameOnObject(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameOnInstrumentBase",
                              [](SelectionBodyCall& call) { call.doc.FrameOnInstrument(int(call.mode)); });
    SelectionBodies::Register("CTDoc::OnConstructLinesNormalToObjects",
                              [](SelectionBodyCall& call) { call.doc.AddObjectNormalLines(); });
    return true;
}();

// The kinds a frame or a normal line cannot be placed on, by class name: the kinds built elsewhere
// are recognised without this file knowing them.
bool IsKindNamed(const Blob& object, std::initializer_list<const char*> names)
{
    // The walk starts at the object's own class and climbs through its bases until the base
    // pointer is null, so an object of a class derived from a named kind matches too.
    for (const CRuntimeClass* kind = object.GetRuntimeClass(); kind; kind = kind->m_pBaseClass)
        for (const char* name : names)
            if (std::strcmp(kind->m_lpszClassName, name) == 0)
                return true;
    return false;
}

// Gives null for an index past the selection, a pick that is not a BlobRef and a ref the database
// no longer holds, so callers need only one test. A TargetRef is also a BlobRef, so a picked point
// passes the cast and the lookup goes by the blob part of its ref.
Blob* PickedObject(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? doc.GetDatabase().GetBlob(*ref) : nullptr;
}

// Returns the ref rather than the target because callers need it twice, for the position and for
// the report lines. It is null when the pick is missing, is not a point or no longer leads to a
// target.
const TargetRef* PickedPoint(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const TargetRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().GetTarget(*ref) ? ref : nullptr;
}

// The frame with Z along the direction at the origin pick, X clocked toward the clock pick; the
// operator is told when the clock point gives no X direction.
void FrameFromZAxis(CTDoc& doc, const Vector& z, int originPick, const char* title, CStringArray& lines)
{
    // The clock pick directly follows the origin pick. originPick is 1 when pick 0 was the object
    // that gave the direction, and 0 when Z came from the working frame and the selection holds
    // points only.
    const TargetRef* origin = PickedPoint(doc, originPick);
    const TargetRef* clock = PickedPoint(doc, originPick + 1);
    if (!origin || !clock)
        return;
    const Vector o = *doc.GetDatabase().GetTarget(*origin)->GetPosition();
    const Vector c = *doc.GetDatabase().GetTarget(*clock)->GetPosition();
    Vector unitZ = z;
    unitZ.Normalize();
    // With a unit Z the cross product's length is the clock point's distance from the Z axis. The
    // limit grows with the distance between the points, since rounding does too: at 1000 units it
    // is 1e-9 * 1001, about 1e-6. A clock point equal to the origin gives 0 against 1e-9 and is
    // refused by the same test.
    if (unitZ.Cross(c - o).Length() <= kOnAxis * (1.0 + (c - o).Length())) {
        AfxMessageBox(BKWLang.Get("The point to clock the X axis lies on the Z axis through the origin.\n"
                                  "No frame was made."));
        return;
    }
    // Reached only with the clock point off the axis, as otherwise there would be no direction for
    // X. z goes in at its original length; unitZ serves the test alone.
    Transform placement;
    Frame::MakeClockedTransform(z, o, c, placement);
    const BlobRef added = doc.AddNumberedFrame(placement, 0, nullptr);
    // The lines are appended to what the caller already put in, so a picked object's label and
    // name stand before the origin and the clock point.
    AddPointLines(doc, lines, "Origin:", *origin);
    AddPointLines(doc, lines, "Point to Clock X Axis:", *clock);
    RecordFrameConstruction(doc, added, BKWLang.Get(title), lines);
}

// Z from the first pick's direction: the plane's normal, the circle's axis or the line.
void FrameFromPickedDirection(CTDoc& doc, const char* label, const char* title)
{
    // Expects three picks in order: the object, the origin and the clock point. An object that
    // reports no direction ends the command without a message and with nothing made.
    Blob* object = PickedObject(doc, 0);
    Vector z;
    if (!object || !object->GetDirection(z))
        return;
    CStringArray lines;
    lines.Add(BKWLang.Get(label));
    lines.Add("   " + object->GetFullName());
    FrameFromZAxis(doc, z, 1, title, lines);
}
} // namespace

// This and the next two commands differ only in label and title. None of them checks the kind of
// the picked object; whatever reports a direction is accepted.
void CTDoc::FrameNormalToPlane()
{
    FrameFromPickedDirection(*this, "Plane:", "Constructed From Z Axis (Normal to Plane)");
}

void CTDoc::FrameNormalToCircle()
{
    FrameFromPickedDirection(*this, "Circle:", "Constructed From Z Axis (Normal to Circle)");
}

void CTDoc::FrameAlongLine()
{
    FrameFromPickedDirection(*this, "Line:", "Constructed From Z Axis (Along Line)");
}

void CTDoc::FrameWorkingZClocked()
{
    // Only the direction of the working Z axis is taken over here; the origin and the X direction
    // come from the picks. As no object is picked, the origin is pick 0 and the clock point pick
    // 1.
    Vector z;
    FromWorkingRot(Vector(0, 0, 1), z);
    CStringArray lines;
    FrameFromZAxis(*this, z, 0, "Constructed Using Working Frame Orientation", lines);
}

void CTDoc::FrameAtOriginWorkingOrientation()
{
    const TargetRef* origin = PickedPoint(*this, 0);
    Blob* working = GetWorkingFrameObject();
    if (!origin || !working)
        return;
    // The working frame's transform is copied and only its translation replaced, so the new frame
    // has the same axes at the picked point and the working frame itself stays where it is.
    Transform placement = working->GetTransform();
    placement.SetTranslation(*m_pCollections->GetTarget(*origin)->GetPosition());
    // The flag carries the working frame's handedness over to the new frame: 1 when it is
    // left-handed. The other constructions in this group pass 0.
    const BlobRef added = AddNumberedFrame(placement, IsWorkingLeftHanded() ? 1 : 0, nullptr);
    CStringArray lines;
    AddPointLines(*this, lines, "Origin:", *origin);
    RecordFrameConstruction(*this, added, BKWLang.Get("Constructed Using Working Frame Orientation"), lines);
}

void CTDoc::FrameOnObject()
{
    Blob* object = PickedObject(*this, 0);
    if (!object)
        return;
    // The refusal comes before a frame is added, so nothing has to be undone. Prop is tested by
    // class name, the container by its type.
    if (dynamic_cast<Container*>(object) || IsKindNamed(*object, {"Prop"})) {
        AfxMessageBox(
            BKWLang.Get("A frame cannot be created based on the selected object.\nTry another type of object!"), MB_OK);
        return;
    }
    Transform placement;
    object->CopyTransformTo(placement);
    const BlobRef added = AddNumberedFrame(placement, 0, nullptr);
    // The text serves twice: alone in the frame's history, and inside the step entry. For an
    // object P and a frame F the entry reads, in English, Frame "F" Constructed On Object "P".
    CString text;
    text.Format("%s \"%s\"", BKWLang.Get("Constructed On Object"), object->GetFullName());
    if (!m_pCollections->IsValidBlobRef(added))
        return; // no collection took the frame
    Blob* frame = m_pCollections->GetBlob(added);
    frame->GetHistory().AddEntry(text, LogEntry::eHistory);
    CString entry;
    entry.Format("%s \"%s\" %s", BKWLang.Get("Frame"), frame->GetFullName(), text);
    AddLogEntry(entry, LogEntry::eStep);
}

void CTDoc::FrameOnInstrument(int mode)
{
    const SelectionWrapper& selection = *m_pSelection;
    const auto* ref =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    Instrument* instrument = ref ? m_pCollections->GetInstrument(*ref) : nullptr;
    if (!instrument)
        return;
    // One method serves both commands, and the mode tells which placement is wanted. The
    // instrument is looked up first, so a missing instrument ends the command silently before the
    // mode is judged.
    const bool base = mode == int(SelectionMode::ConstructFrameOnInstrumentBase);
    const bool head = mode == int(SelectionMode::ConstructFrameOnInstrumentBase39);
    if (!base && !head) {
        AfxMessageBox(BKWLang.Get("Invalid Mode."), MB_OK);
        UpdateTreeAndView();
        return;
    }
    // The base placement is the starting value, and for the head command GetHeadTransform replaces
    // it. When that returns false the instrument offers no such transform, and the command stops
    // before a frame is added.
    Transform placement = instrument->GetPlacement();
    if (head && !instrument->GetHeadTransform(placement)) {
        AfxMessageBox(BKWLang.Get("Invalid instrument type"), MB_OK);
        return;
    }
    const BlobRef added = AddNumberedFrame(placement, 0, nullptr);
    CString text;
    text.Format("%s \"%s\" %s", BKWLang.Get("Constructed On Instrument"), instrument->GetFullName(),
                BKWLang.Get(base ? "Base" : "Scope Or Probe"));
    CString unused;
    // A developer aid: with the option set, the head command also adds a frame for each model
    // link, named "Link 0", "Link 1" and so on. The option's text is not used, only whether it was
    // found. These frames are made before the main frame's ref is tested, so they do not depend on
    // it.
    const ProgramServices* program = ProgramServices::Get();
    if (head && program && program->GetDevOption("ARMCALLOG", unused)) {
        TransformArray links;
        instrument->GetModelLinkTransforms(links);
        for (INT_PTR i = 0; i < links.GetSize(); ++i) {
            CString name;
            name.Format("Link %d", int(i));
            BlobRef link;
            AddNamedFrame(link, links[i], name);
        }
    }
    if (!m_pCollections->IsValidBlobRef(added))
        return; // no collection took the frame
    Blob* frame = m_pCollections->GetBlob(added);
    frame->GetHistory().AddEntry(text, LogEntry::eHistory);
    CString entry;
    entry.Format("%s \"%s\" %s", BKWLang.Get("Frame"), frame->GetFullName(), text);
    AddLogEntry(entry, LogEntry::eStep);
    UpdateTreeAndView();
}

void CTDoc::AddObjectNormalLines()
{
    // The lines go into the active collection, whichever collection the picked objects belong to.
    CollectionBlobs& active = m_pCollections->GetActiveCollection()->GetBlobs();
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i) {
        Blob* object = PickedObject(*this, i);
        // A pick that leads to no object is passed over silently, while an unsuitable kind gets a
        // message of its own; neither stops the loop. With a plane, a ball and a circle picked,
        // the operator sees one caution and gets two lines.
        if (!object)
            continue;
        if (dynamic_cast<Container*>(object) || dynamic_cast<Ball*>(object) || dynamic_cast<Line*>(object) ||
            IsKindNamed(*object, {"Prop", "TrimmedSurf", "BSCurve"})) {
            AfxMessageBox(BKWLang.Get("Caution: Unable to create line based on one of the selected objects.\n"
                                      "    Object type may be incompatible with this function."),
                          MB_OK);
            continue;
        }
        Transform placement;
        object->CopyTransformTo(placement);
        Vector x, y, z;
        placement.GetAxes(x, y, z);
        const Vector origin = placement.GetTranslation();
        auto line = std::make_unique<Line>();
        // The line starts at the object's origin and runs along its Z axis, as long as the Z axis
        // of a drawn frame. With origin (1, 2, 3), Z (0, 0, 1) and length 10 it ends at (1, 2,
        // 13).
        line->SetFromPoints(origin, origin + z * m_frameAxisLengths.z);
        line->GetColor() = m_pWorkingColor->GetNewObjectColor();
        line->SetArrowDrawn(true);
        line->SetName(active.MakeUniqueName(object->GetName() + BKWLang.Get("-Normal"), RUNTIME_CLASS(Line), FALSE));
        // The reference is taken before release() because the collection owns the line from Add on
        // and the unique_ptr is empty. UpdateGeometry runs once the line is in the collection.
        Line& added = *line;
        active.Add(line.release());
        added.UpdateGeometry();
    }
    // One refresh after the loop covers all the new lines; it also runs when none was made.
    UpdateTreeAndView();
}

// InstQuickSock: requests of the interface program for picked or named items (frames, planes, scan
// perimeters), the servo view, and the small senders of the same conversation.
#include "instruments/InstQuickSock.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/surfaces/ShapeManager.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/CadFace.h"
#include "objects/Frame.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPGeomPlane.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPKLXMeasure.h"
#include "olmarek/packets/VXIPRequestObject.h"
#include "olmarek/packets/VXIPScanPerimeter.h"
#include "olmarek/packets/VXIPServoView.h"
#include "olmarek/packets/VXIPWindowPos.h"
#include "platform/ui/CWinApp.h"

#include <vector>

namespace
{

// The instrument whose interface program asked for the pick, when it still exists.
Instrument* RequestingInstrument(SelectionBodyCall& call)
{
    // Both tests must pass before GetInstrument runs, so a completion whose instrument was removed
    // while the operator was picking gets null and sends nothing.
    InstrumentRef instrument;
    CollectionArray& database = call.doc.GetDatabase();
    if (!call.doc.m_pSelection->GetInstrumentRef(instrument) || !database.IsValidInstrumentRef(instrument))
        return nullptr;
    return database.GetInstrument(instrument);
}

// The completions of the picks that interface programs ask for.
const bool g_selectObjectsRegistered = [] {
    // The lambda runs once during static initialisation, and the bool exists only to give it a
    // place to run. Each body looks the instrument up anew when its pick completes instead of
    // capturing a pointer, because the instrument may be gone by then.
    SelectionBodies::Register("InstQuickSock::OnSelectPerimeter", [](SelectionBodyCall& call) {
        if (Instrument* instrument = RequestingInstrument(call))
            instrument->GetQuickSock().SendSelectedScanPerimeter();
    });
    SelectionBodies::Register("InstQuickSock::OnSelectFrame", [](SelectionBodyCall& call) {
        if (Instrument* instrument = RequestingInstrument(call))
            instrument->GetQuickSock().SendSelectedFrame();
    });
    SelectionBodies::Register("InstQuickSock::OnSelectPlane", [](SelectionBodyCall& call) {
        if (Instrument* instrument = RequestingInstrument(call))
            instrument->GetQuickSock().SendSelectedPlane();
    });
    return true;
}();

// World to instrument frame, lengths in inches.
Transform InInterfaceFrame(const Instrument& instrument, const Transform& world, double unitsToInches)
{
    // Read right to left: world takes object coordinates to the world, and the inverse placement
    // takes them on to the instrument. Both are in job units, so the conversion to inches comes
    // last. In a millimetre job with an unrotated instrument at x = 100, an object at x = 354 lies
    // at 254 locally, which becomes 10 inches.
    Transform local = instrument.GetPlacement().GetInverse() * world;
    local.Scale(unitsToInches);
    return local;
}

} // namespace

// Only starts the pick: the views receive a hint and the method returns with nothing sent to the
// interface program. The answer goes out later, from the completions registered above. Without a
// document no pick starts.
void InstQuickSock::BeginInstrumentSelection(SelectionMode mode)
{
    CTDoc* document = m_instrument.GetDocument();
    if (!document)
        return;
    InstrumentRef instrument = m_instrument.GetRef();
    // The hint and the reference it points to are locals, so a view that needs them after
    // UpdateAllViews returns has to keep its own copy.
    ViewHint::SelectionStart start(mode, &instrument);
    document->UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void InstQuickSock::OnGeomFrame(const VXIPGeomFrame& frame)
{
    m_instrument.OnGeomFramePacket(frame);
}

void InstQuickSock::OnScanPerimeterRequest(const VXIPScanPerimeter& request)
{
    // The interactive flag wins over a name. A request with neither flag set gets no answer at
    // all.
    if (request.m_interactive) {
        BeginInstrumentSelection(SelectionMode::InstQuickSockSelectPerimeter);
        return;
    }
    if (!request.m_byName)
        return;
    // A perimeter of that name in the active collection, or the not-found flag.
    VXIPScanPerimeter answer;
    CTDoc* document = m_instrument.GetDocument();
    // The search is limited to the Perimeter class, which is what makes the static_cast below
    // valid. A missing document counts as not found too, so a request by name is answered in
    // either case.
    BlobRef found;
    if (document && document->FindObjectInActiveCollection(request.m_name, RUNTIME_CLASS(Perimeter), found))
        FillPerimeter(*static_cast<Perimeter*>(document->GetDatabase().GetBlob(found)), answer);
    else
        answer.m_notFound = 1;
    SendPacket(answer);
}

void InstQuickSock::FillPerimeter(const Perimeter& perimeter, VXIPScanPerimeter& packet) const
{
    packet.m_name = perimeter.GetName();
    const Transform placement = perimeter.GetTransform();
    // The points are kept in the perimeter's own frame, so each goes through its placement to the
    // world and then to the interface frame. They are appended, so callers pass a new packet; a
    // reused one would keep its earlier points.
    for (INT_PTR i = 0; i < perimeter.GetPoints().GetSize(); ++i)
        packet.m_points.Add(m_instrument.WorldToInterface(placement * perimeter.GetPoints().GetAt(i)));
    packet.m_perimeterFlag = perimeter.IsClosed() ? 1 : 0;
}

void InstQuickSock::OnRequestObject(const VXIPRequestObject& request)
{
    // A request by name ends with a message to the operator, and no packet goes back.
    if (!request.m_interactive) {
        AfxMessageBox(BKWLang.Get("Object request from instrument not implemented by name."));
        return;
    }
    // Any other kind is ignored without a message or an answer.
    if (request.m_kind == 0)
        BeginInstrumentSelection(SelectionMode::InstQuickSockSelectFrame);
    else if (request.m_kind == 1)
        BeginInstrumentSelection(SelectionMode::InstQuickSockSelectPlane);
}

void InstQuickSock::OnServoView(const VXIPServoView& request)
{
    // A close request ends here, and its position and tolerances are not read.
    if (request.m_close) {
        m_instrument.CloseServoView();
        return;
    }
    CTDoc* document = m_instrument.GetDocument();
    const double inchesToUnits = document ? document->InchesToUnitsFactor() : 1.0;
    // The position arrives in inches in the instrument frame. It is scaled first because the
    // placement is in job units: in a millimetre job 10 inches become 254, and an unrotated
    // instrument at 100 puts the goal at 354.
    const Vector goal = m_instrument.GetPlacement() * (request.m_position * inchesToUnits);
    // On a surface the goal is the line along the surface normal there.
    Vector hit, normal;
    std::vector<CadFace> faces;
    // The order of the tests matters: the search runs only when projection is asked for and both
    // the document and its shape manager exist. Only the normal is used from the result; the goal
    // stays where the program asked for it.
    const bool onSurface = request.m_project && document && document->m_pShapeManager &&
                           document->m_pShapeManager->FindClosestPoint(goal, hit, normal, faces);
    // Tolerance and signal are lengths as well and take the same factor as the position. A null
    // normal means that there is no surface to follow. Otherwise it points to a local, valid only
    // during this call.
    m_instrument.ShowServoView(goal, request.m_text, request.m_tolerance * inchesToUnits,
                               request.m_signal * inchesToUnits, onSurface ? &normal : nullptr);
}

int InstQuickSock::SendScanPerimeter(const Perimeter* perimeter, const CString* parameterSet, const CString* group,
                                     const CString* collection)
{
    VXIPScanPerimeter packet;
    // Each null argument leaves its packet fields at their defaults, so a parameter set can be
    // sent without a perimeter and the reverse.
    if (perimeter)
        FillPerimeter(*perimeter, packet);
    if (parameterSet) {
        // The flag follows the pointer and not the text: an empty parameter set still sets it.
        packet.m_hasText = 1;
        packet.m_parameterSet = *parameterSet;
    }
    if (group)
        packet.m_group = *group;
    if (collection)
        packet.m_collection = *collection;
    return SendPacket(packet);
}

int InstQuickSock::SendGeomFrame(const Blob& object)
{
    CTDoc* document = m_instrument.GetDocument();
    const double unitsToInches = document ? document->UnitsToInchesFactor() : 1.0;
    const Transform local = InInterfaceFrame(m_instrument, object.GetTransform(), unitsToInches);
    if (object.IsKindOf(RUNTIME_CLASS(Frame))) {
        VXIPGeomFrame packet;
        packet.m_kind = VXIPGeomFrame::kMeasurement;
        packet.m_name = object.GetName();
        packet.m_notes.Append(object.GetNoteLines());
        packet.m_transform = local;
        return SendPacket(packet);
    }
    if (object.IsKindOf(RUNTIME_CLASS(Plane))) {
        VXIPGeomPlane packet;
        packet.m_name = object.GetName();
        packet.m_notes.Append(object.GetNoteLines());
        packet.m_transform = local;
        return SendPacket(packet);
    }
    // Neither a frame nor a plane. The caller gets the same 0 that SendPacket returns without a
    // connection.
    return 0;
}

const Blob* InstQuickSock::SelectedObject(const CRuntimeClass* kind) const
{
    CTDoc* document = m_instrument.GetDocument();
    // Exactly one item must be picked. With two frames selected neither is sent, and the senders
    // below return 0.
    if (!document || !kind || document->m_pSelection->GetSelectedCount() != 1)
        return nullptr;
    BlobRef* picked = document->m_pSelection->GetSelectedBlobRef(0);
    if (!picked || !document->GetDatabase().IsValidBlobRef(*picked))
        return nullptr;
    const Blob* object = document->GetDatabase().GetBlob(*picked);
    // Classes derived from the kind pass too. Callers rely on this test when they cast the result.
    return object->IsKindOf(kind) ? object : nullptr;
}

int InstQuickSock::SendSelectedScanPerimeter()
{
    const Blob* perimeter = SelectedObject(RUNTIME_CLASS(Perimeter));
    return perimeter ? SendScanPerimeter(static_cast<const Perimeter*>(perimeter), nullptr, nullptr, nullptr) : 0;
}

int InstQuickSock::SendSelectedFrame()
{
    const Blob* frame = SelectedObject(RUNTIME_CLASS(Frame));
    return frame ? SendGeomFrame(*frame) : 0;
}

int InstQuickSock::SendSelectedPlane()
{
    const Blob* plane = SelectedObject(RUNTIME_CLASS(Plane));
    // SendGeomFrame chooses the plane packet from the object's class, so frames and planes share
    // the call.
    return plane ? SendGeomFrame(*plane) : 0;
}

int InstQuickSock::SendWindowPos(LONG flags, LONG x, LONG y, LONG width, LONG height, LONG rightEdge)
{
    VXIPWindowPos packet;
    packet.m_flags = flags;
    packet.m_x = x;
    packet.m_y = y;
    packet.m_width = width;
    packet.m_height = height;
    packet.m_rightEdge = rightEdge;
    return SendPacket(packet);
}

int InstQuickSock::SendGroupTarget(const CString& group, const CString& point)
{
    VXIPGroupTarget packet;
    packet.m_group = group;
    packet.m_target = point;
    return SendPacket(packet);
}

int InstQuickSock::SendKLXMeasure(LONG code, const Vector& position)
{
    CTDoc* document = m_instrument.GetDocument();
    VXIPKLXMeasure packet;
    packet.m_value = code;
    // The position is only scaled, not moved into the instrument frame as in SendGeomFrame and
    // FillPerimeter: 25.4 mm on an axis goes out as 1 inch.
    packet.m_position = position * (document ? document->UnitsToInchesFactor() : 1.0);
    return SendPacket(packet);
}

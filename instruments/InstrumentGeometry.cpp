// Instrument: geometry, placements, group locks and the sign-on asked for by the interface program,
// and the servo guidance it drives.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DServoView.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPGeomCircle.h"
#include "olmarek/packets/VXIPGeomCylinder.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPGeomLine.h"
#include "olmarek/packets/VXIPGeomPlane.h"
#include "olmarek/packets/VXIPGeomSphere.h"
#include "olmarek/packets/VXIPInfo.h"
#include "olmarek/packets/VXIPRequestContainerLock.h"
#include "olmarek/packets/VXIPSetInstTransform.h"
#include "olmarek/packets/VXIPSignOn.h"
#include "olmarek/packets/VXIPUserName.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

#include <cstdint>
#include <memory>

namespace
{

// Stands in only when a plane packet brings fewer than three outline corners. It is multiplied by
// the packet's scale before use, so at a scale of 25.4 the square has sides of 457.2.
constexpr double kDefaultPlaneSideInches = 18.0;

// The object a geometry packet describes, placed in the world with lengths scaled; none for a class
// this program does not know.
std::unique_ptr<Blob> MakeObject(const VXIPGeom& packet, const Transform& placement, double scale)
{
    // Scales a copy of the packet's pose before the placement is applied. The placement already
    // stands in document units, so scaling the finished product would stretch the instrument's own
    // position too.
    auto placed = [&](const Transform& local) {
        Transform scaled = local;
        scaled.Scale(scale);
        return placement * scaled;
    };
    // DYNAMIC_DOWNCAST gives null for a packet of another class, so the tests fall through until
    // one matches.
    if (auto* line = DYNAMIC_DOWNCAST(VXIPGeomLine, &packet)) {
        auto object = std::make_unique<Line>();
        object->SetArrowDrawn(line->m_arrow != 0);
        // Both ends are scaled in the instrument's frame first and moved into the world second;
        // the cylinder's axis ends below follow the same order.
        object->SetFromPoints(placement * (line->m_first * scale), placement * (line->m_second * scale));
        return object;
    }
    if (auto* circle = DYNAMIC_DOWNCAST(VXIPGeomCircle, &packet)) {
        auto object = std::make_unique<Circle>();
        object->m_radius = circle->m_radius * scale;
        object->SetTransform(placed(circle->m_transform));
        return object;
    }
    if (auto* sphere = DYNAMIC_DOWNCAST(VXIPGeomSphere, &packet)) {
        auto object = std::make_unique<Ball>();
        object->m_radius = sphere->m_radius * scale;
        Transform centre;
        // The packet gives a centre and no orientation, so only the translation is set here before
        // the placement is applied.
        centre.SetTranslation(sphere->m_centre * scale);
        object->SetTransform(placement * centre);
        return object;
    }
    if (auto* cylinder = DYNAMIC_DOWNCAST(VXIPGeomCylinder, &packet)) {
        auto object = std::make_unique<Cylinder>();
        // The packet carries a radius but the object keeps a diameter: a radius of 0.5 at a scale
        // of 25.4 is stored as 25.4.
        object->m_diameter = 2.0 * cylinder->m_radius * scale;
        object->SetAxisEndPoints(placement * (cylinder->m_first * scale), placement * (cylinder->m_second * scale));
        return object;
    }
    if (auto* plane = DYNAMIC_DOWNCAST(VXIPGeomPlane, &packet)) {
        auto object = std::make_unique<Plane>();
        object->SetTransform(placed(plane->m_transform));
        // Clearing first means the count tested below covers the packet's corners alone. Those
        // corners are x and y in the plane's own frame, so they are scaled but not multiplied by
        // the placement, which the object's transform already holds.
        object->ClearOutline();
        for (INT_PTR i = 0; i < plane->m_outline.GetSize(); ++i)
            object->AddOutlineCorner(plane->m_outline[i].x * scale, plane->m_outline[i].y * scale);
        // Fewer than three corners enclose no area, so the plane gets a square to be drawn with
        // instead.
        if (object->GetOutline().size() < 3)
            object->MakeSquareOutline(kDefaultPlaneSideInches * scale);
        return object;
    }
    if (auto* frame = DYNAMIC_DOWNCAST(VXIPGeomFrame, &packet)) {
        auto object = std::make_unique<Frame>();
        object->SetTransform(placed(frame->m_transform));
        return object;
    }
    return nullptr;
}

} // namespace

// Converts the packet with MakeObject, then names, annotates and stores the result. The unique_ptr
// owns the object until Add, so an early return or an exception before that frees it.
void Instrument::OnGeometryPacket(const VXIPGeom& packet)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // Two factors are combined: inches to document units, and the instrument's own scale. With
    // 25.4 and 1.001 the scale is 25.4254, and a length of 10 in the packet becomes 254.254.
    const double scale = document->InchesToUnitsFactor() * m_scaleFactor;
    std::unique_ptr<Blob> object = MakeObject(packet, m_placement, scale);
    // Leaving here, before the collection is looked up, keeps a packet of an unknown class from
    // creating an empty collection.
    if (!object)
        return;
    object->GetColor() = document->m_pWorkingColor->GetNewObjectColor();

    CollectionArray& database = document->GetDatabase();
    // A blank collection name means the active collection; any other name is found or created.
    Collection* collection = StringHelper::IsBlank(packet.m_collection)
                                 ? database.GetActiveCollection()
                                 : database.GetCollection(database.FindOrCreateCollection(packet.m_collection));
    CollectionBlobs& objects = collection->GetBlobs();
    // The name is settled before the object is added, so the object is not itself among the names
    // it has to differ from.
    object->SetName(objects.MakeUniqueName(packet.m_name, object->GetRuntimeClass(), TRUE));
    object->GetNoteLines().Append(packet.m_notes);
    if (packet.m_notes.GetSize() > 0)
        object->GetHistory().AddEntry(BKWLang.Get("Instrument Created Geometry Notes"), packet.m_notes,
                                      LogEntry::eOperation);
    object->SetInstrumentAssociation(GetRef());
    // The reference is taken before release(), which leaves the unique_ptr null. From Add on the
    // collection owns the object, and this reference is the only way left here to reach it.
    Blob& added = *object;
    objects.Add(object.release());
    added.UpdateGeometry();
    document->SetModifiedFlag(TRUE);
    document->DeferUpdateAll();
}

// Takes a placement from the interface program and moves the instrument to it. The packet's
// transform is in inches and is scaled to document units first; without a document the factor is
// 1.0 and the values are used as they come.
void Instrument::OnSetTransformPacket(const VXIPSetInstTransform& packet)
{
    CTDoc* document = GetDocument();
    Transform placement = packet.m_transform;
    placement.Scale(document ? document->InchesToUnitsFactor() : 1.0);
    BeginMove();
    MoveAbsolute(placement);
    if (document) {
        document->SetModifiedFlag(TRUE);
        document->DeferViewUpdate();
    }
}

// Handles both taking and releasing the group lock. A release clears the lock and sends no answer;
// a request creates a group, answers with the name really used, and then locks to it.
void Instrument::OnContainerLockPacket(VXIPRequestContainerLock& packet)
{
    if (packet.m_release) {
        SetContainerLock(false, CString());
        return;
    }
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // Kept apart because the packet's group field is overwritten below, and the comparison that
    // sets m_nameChanged needs the name first asked for.
    const CString requested = packet.m_group;
    packet.m_nameChanged = 0;
    CollectionArray& database = document->GetDatabase();
    BlobRef existing;
    Collection* collection = database.GetActiveCollection();
    CString name = requested;
    // A group that already exists is not reused. The new group goes into the collection holding
    // the existing one, under a name made unique there.
    if (database.FindGroup(packet.m_collection, requested, existing)) {
        collection = database.GetCollection(existing);
        name = collection->GetBlobs().MakeUniqueGroupName(requested, TRUE);
    }
    collection->GetBlobs().FindOrCreateGroup(name, true);
    packet.m_group = name;
    // NameCompare is true for matching names, so 1 tells the interface program that it must go on
    // with the name in m_group rather than its own.
    packet.m_nameChanged = StringHelper::NameCompare(name, requested) ? 0 : 1;
    // The request packet itself travels back as the answer, so m_group and m_nameChanged have to
    // be filled in before this call.
    GetQuickSock().SendPacket(packet);
    // While the lock is held, BindMeasurementToTarget adds a new point for each measurement that
    // names this group.
    SetContainerLock(true, name);
    document->DeferTreeUpdate();
}

// Answers the interface program's user name with the state it needs to start: the sign-on first,
// then base and working data, the document's info packet when there is a document, and the network
// elements last.
void Instrument::SendSignOn(const VXIPUserName& packet)
{
    m_userName = packet.m_userName;
    VXIPSignOn signOn;
    signOn.m_instrumentIndex = WORD(m_index->GetIndex());
    if (m_ownerList && m_ownerList->GetCollection())
        signOn.m_collection = m_ownerList->GetCollection()->GetName();
    signOn.m_typeCode = m_typeCode;
    signOn.m_label = GetFullName();
    // The handle passes through uintptr_t so that it widens to the packet's 64-bit field in both
    // 32-bit and 64-bit builds.
    if (CWnd* main = AfxGetMainWnd())
        signOn.m_mainWindow = ULONGLONG(reinterpret_cast<std::uintptr_t>(main->GetSafeHwnd()));
    GetQuickSock().SendPacket(signOn);
    SendBaseAndWorking();
    if (CTDoc* document = GetDocument()) {
        VXIPInfo info;
        document->FillInfoPacket(info);
        GetQuickSock().SendPacket(info);
    }
    SendNetworkElements();
}

void Instrument::SendNetworkElements() {}

// Opens the servo window on the first call and retargets the same window on later ones, so there
// is one at most for each instrument.
void Instrument::ShowServoView(const Vector& goal, const CString& label, double tolerance, double signal,
                               const Vector* direction)
{
    if (!m_servoTracker.IsPopped()) {
        auto* window = new DServoView(&m_servoTracker);
        // When creation fails the window is still owned here and has to be deleted by hand. After
        // success it is reached through m_servoTracker.
        if (!DlgFontCode::PreModelessWithFont(window, DServoView::IDD)) {
            delete window;
            return;
        }
        window->ShowWindow(SW_SHOW);
    }
    // Fetching the window through the tracker covers both a new window and one already open.
    DServoView* window = GetServoView();
    if (!window)
        return;
    window->SetTarget(goal, label, tolerance, signal, direction);
    // Feeds in the last live point at once, so the window need not wait for the next reading to
    // show a value against the new goal.
    window->Update(m_livePoint, m_currentPlanarOffset);
}

void Instrument::CloseServoView()
{
    if (m_servoTracker.IsPopped())
        m_servoTracker.CloseDialog();
}

DServoView* Instrument::GetServoView() const
{
    // The cast gives null if the tracker holds a dialog of another type, so callers have to test
    // the result even while something is open.
    return m_servoTracker.IsPopped() ? dynamic_cast<DServoView*>(m_servoTracker.GetDlg()) : nullptr;
}

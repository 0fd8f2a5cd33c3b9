#include "app/remote/Portal.h"

#include "app/CTApp.h"
#include "app/remote/ServerLog.h"
#include "app/remote/VXSdkInterface.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPGeomCircle.h"
#include "olmarek/packets/VXIPGeomCylinder.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPGeomLine.h"
#include "olmarek/packets/VXIPGeomPlane.h"
#include "olmarek/packets/VXIPGeomSphere.h"
#include "olmarek/packets/VXIPWindowPos.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "olmarek/packets/VXPPAddInstrument.h"
#include "olmarek/packets/VXPPEstablishClient.h"
#include "olmarek/packets/VXPPFileOperations.h"
#include "olmarek/packets/VXPPForceMPTermination.h"
#include "olmarek/packets/VXPPInstPacket.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "olmarek/packets/VXPPMoveBlob.h"
#include "olmarek/packets/VXPPRunMP.h"
#include "olmarek/packets/VXPPViewControl.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "instruments/InstrumentRef.h"

#include <memory>

IMPLEMENT_DYNAMIC(PortalClient, CObject)
IMPLEMENT_DYNAMIC(Portal, QuickSock)

namespace
{

constexpr const char* kServer = "Portal";

// The most one peer's geometry packets may make in a run of the program.
constexpr std::size_t kMaxPeerObjects = 10'000;
constexpr std::size_t kMaxPeerPoints = 1'000'000;
constexpr std::size_t kMaxPeerTextBytes = std::size_t(16) << 20;

std::size_t TextBytes(const CStringArray& lines)
{
    std::size_t bytes = 0;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        bytes += std::size_t(lines[i].GetLength());
    return bytes;
}

// Takes connections only from the allowed machines.
class PortalListen : public QuickSockListen
{
public:
    PortalListen(Portal& portal, const RemotePeers& peers) : m_portal(portal), m_peers(peers) {}

protected:
    void OnAccept(int) override
    {
        CAsyncSocket connection;
        CString peer;
        if (!Accept(connection, &peer))
            return;
        if (!m_peers.IsAllowed(peer)) {
            connection.Close();
            LogRemoteRefusal(kServer, "refused a connection from " + peer + ".");
            return;
        }
        m_portal.ReadAcceptedSocket(connection);
    }

private:
    Portal& m_portal;
    const RemotePeers& m_peers;
};

Transform Scaled(const Transform& transform, double factor)
{
    Transform scaled = transform;
    scaled.Scale(factor);
    return scaled;
}

std::unique_ptr<Blob> MakeObject(const VXIPGeom& packet, double f)
{
    if (auto* line = DYNAMIC_DOWNCAST(VXIPGeomLine, &packet)) {
        auto object = std::make_unique<Line>();
        object->SetArrowDrawn(line->m_arrow != 0);
        object->SetFromPoints(line->m_first * f, line->m_second * f);
        return object;
    }
    if (auto* circle = DYNAMIC_DOWNCAST(VXIPGeomCircle, &packet)) {
        auto object = std::make_unique<Circle>();
        object->m_radius = circle->m_radius * f;
        object->SetTransform(Scaled(circle->m_transform, f));
        return object;
    }
    if (auto* sphere = DYNAMIC_DOWNCAST(VXIPGeomSphere, &packet)) {
        auto object = std::make_unique<Ball>();
        object->m_radius = sphere->m_radius * f;
        Transform centre;
        centre.SetTranslation(sphere->m_centre * f);
        object->SetTransform(centre);
        return object;
    }
    if (auto* cylinder = DYNAMIC_DOWNCAST(VXIPGeomCylinder, &packet)) {
        auto object = std::make_unique<Cylinder>();
        object->m_diameter = 2.0 * cylinder->m_radius * f;
        object->SetAxisEndPoints(cylinder->m_first * f, cylinder->m_second * f);
        return object;
    }
    if (auto* plane = DYNAMIC_DOWNCAST(VXIPGeomPlane, &packet)) {
        auto object = std::make_unique<Plane>();
        object->SetTransform(Scaled(plane->m_transform, f));
        object->ClearOutline();
        for (INT_PTR i = 0; i < plane->m_outline.GetSize(); ++i)
            object->AddOutlineCorner(plane->m_outline[i].x * f, plane->m_outline[i].y * f);
        return object;
    }
    if (auto* frame = DYNAMIC_DOWNCAST(VXIPGeomFrame, &packet)) {
        auto object = std::make_unique<Frame>();
        object->SetTransform(Scaled(frame->m_transform, f));
        return object;
    }
    return nullptr;
}

} // namespace

Portal::Portal()
    : QuickSock(1), m_turns([this](std::unique_ptr<CObject> packet, const QuickHeader* header) {
          HandlePacket(std::move(packet), header);
      })
{
    SetListeningPort(kDefaultPort);
}

Portal::~Portal()
{
    m_clients.DeleteAll();
}

void Portal::SetPeers(const RemotePeers& clients, const RemotePeers& fileClients)
{
    m_peers = clients;
    m_fileClients = fileClients;
}

bool Portal::Start(UINT port, LPCTSTR localAddress)
{
    SetListeningPort(port);
    return ListenForPackets(new PortalListen(*this, m_peers), localAddress) != FALSE;
}

PortalClient* Portal::FindClient(const CString& name) const
{
    for (unsigned long i = 0; i < m_clients.GetSize(); ++i) {
        if (StringHelper::NameCompare(m_clients.GetAt(i)->m_name, name))
            return m_clients.GetAt(i);
    }
    return nullptr;
}

int Portal::SendToClient(const CString& name, CObject& packet)
{
    const PortalClient* client = FindClient(name);
    auto* sent = DYNAMIC_DOWNCAST(VXPacket, &packet);
    if (!client || !sent)
        return 0;
    const CTApp* app = GetTheApp();
    if (const MPWrapper* plan = app ? app->GetActiveMP() : nullptr)
        m_addressed = {plan, plan->m_currentStep, client->m_address.Format()};
    QuickSock link(1);
    link.SetListeningAddress(GetListeningAddress());
    link.SetDestinationAddress(client->m_address);
    return link.SendPacket(*sent);
}

void Portal::ProcessPackets(CObArray* batch)
{
    const QuickHeader* header = ProcessPacketHeader(batch);
    const CString sender = header ? header->GetAddress().GetHost() : CString("an unnamed sender");
    if (!m_turns.Add(batch))
        LogRemoteRefusal(kServer, "batch from " + sender + " dropped: too many packets wait to be handled.");
}

void Portal::HandlePacket(std::unique_ptr<CObject> packet, const QuickHeader* header)
{
    if (SomeoneIsWaitingForThisPacket(packet.get())) {
        packet.release(); // the wait has it
        return;
    }
    CObject* object = packet.get();
    if (auto* inst = DYNAMIC_DOWNCAST(VXPPInstPacket, object))
        OnInstPacket(*inst);
    else if (auto* add = DYNAMIC_DOWNCAST(VXPPAddInstrument, object))
        OnAddInstrument(*add, header);
    else if (auto* view = DYNAMIC_DOWNCAST(VXPPViewControl, object))
        OnViewControl(*view);
    else if (auto* file = DYNAMIC_DOWNCAST(VXPPFileOperations, object))
        OnFileOperation(*file, header);
    else if (auto* move = DYNAMIC_DOWNCAST(VXPPMoveBlob, object))
        OnMoveBlob(*move);
    else if (auto* client = DYNAMIC_DOWNCAST(VXPPEstablishClient, object))
        OnEstablishClient(*client, header);
    else if (auto* machine = DYNAMIC_DOWNCAST(VXPPMachineCommand, object))
        OnMachineCommand(*machine);
    else if (auto* geom = DYNAMIC_DOWNCAST(VXIPGeom, object))
        OnGeom(*geom, header);
    else if (auto* result = DYNAMIC_DOWNCAST(MPResult, object))
        OnMPResult(*result, header);
    else if (auto* position = DYNAMIC_DOWNCAST(VXIPWindowPos, object))
        OnWindowPos(*position);
    else if (auto* state = DYNAMIC_DOWNCAST(VXIPWindowState, object))
        OnWindowState(*state);
    else if (auto* run = DYNAMIC_DOWNCAST(VXPPRunMP, object))
        OnRunMP(*run, header);
    else if (object->IsKindOf(RUNTIME_CLASS(VXPPForceMPTermination)))
        OnForceMPTermination();
}

void Portal::OnBatchDropped(const CString& peer, const CString& reason)
{
    LogRemoteRefusal(kServer, "batch from " + peer + " dropped: " + reason);
}

void Portal::OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost)
{
    LogRemoteRefusal(kServer, "batch from " + peer + ": " + olmarek::net::DescribeLostPackets(lost));
}

bool Portal::MayChangeFiles(const QuickHeader* header, const char* what) const
{
    if (header && m_fileClients.IsAllowed(header->GetAddress().GetHost()))
        return true;
    LogRemoteRefusal(kServer, CString("refused ") + what + " from " +
                                  (header ? header->GetAddress().GetHost() : CString("an unnamed sender")) + ".");
    return false;
}

void Portal::OnEstablishClient(VXPPEstablishClient& packet, const QuickHeader* header)
{
    if (!header)
        return; // no address to register or answer
    PortalClient* client = FindClient(packet.m_name);
    if (!client) {
        client = new PortalClient;
        m_clients.Add(client);
    }
    client->m_name = packet.m_name;
    client->m_address = header->GetAddress();
    SendToClient(packet.m_name, packet);
}

void Portal::OnInstPacket(VXPPInstPacket& packet)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    if (packet.m_collection < 0 || packet.m_collection >= LONG(database.GetSize()))
        return;
    CollectionInstruments& instruments = database.GetAt(static_cast<unsigned long>(packet.m_collection))->GetInstruments();
    if (packet.m_instrument < 0 || packet.m_instrument >= LONG(instruments.GetSize()))
        return;
    Instrument* instrument = instruments.GetAt(InstrumentIndex(int(packet.m_instrument)));
    CObArray packets;
    packets.Append(packet.m_packets);
    packet.m_packets.RemoveAll();
    instrument->GetQuickSock().OnPacketsReceived(&packets);
    for (INT_PTR i = 0; i < packets.GetSize(); ++i) // those a wait claimed are the waits' own
        packets.SetAt(i, nullptr);
}

void Portal::OnAddInstrument(VXPPAddInstrument& packet, const QuickHeader* header)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !header)
        return;
    CollectionArray& database = document->GetDatabase();
    if (packet.m_collection < 0 || packet.m_collection >= LONG(database.GetSize()))
        return;
    AddInstrumentOptions options;
    options.m_typeCode = packet.m_type;
    options.m_modelCode = packet.m_model;
    options.m_launchInterface = LONG(packet.m_flags & 1);
    Collection* collection = document->GetDatabase().GetCollection(CollectionRef{CollectionIndex(int(packet.m_collection))});
    InstrumentRef addedRef;
    if (!collection || !document->AddInstrument(options, addedRef, collection, nullptr, true))
        return;
    Instrument* added = document->GetDatabase().GetInstrument(addedRef);
    if (CTView* view = GetCurrentView())
        view->SetZoomToFitPending(1);
    added->SetPlacement(Scaled(packet.m_transform, document->InchesToUnitsFactor()));
    added->UpdateModelPose();
    document->DeferUpdateAll();
    packet.m_index = LONG(database.GetAt(static_cast<unsigned long>(packet.m_collection))->GetInstruments().GetSize()) - 1;
    QuickSock link(1);
    link.SetListeningAddress(GetListeningAddress());
    link.SetDestinationAddress(header->GetAddress());
    link.SendPacket(packet);
}

void Portal::OnViewControl(const VXPPViewControl& packet)
{
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    switch (packet.m_mode) {
    case 1:
        if (view) {
            view->SetZoomToFitPending(1);
            view->Render();
        }
        break;
    case 2:
        if (view)
            view->ApplyPresetViewByName(packet.m_viewName, packet.m_flag);
        break;
    case 3:
        if (view)
            view->Render();
        break;
    case 4:
        if (document)
            document->UpdateView();
        break;
    default: break;
    }
}

void Portal::OnFileOperation(const VXPPFileOperations& packet, const QuickHeader* header)
{
    CTDoc* document = GetCurrentDoc();
    CTApp* app = GetTheApp();
    if (!document || !app || !MayChangeFiles(header, "a file operation"))
        return;
    document->SetModifiedFlag(FALSE);
    switch (packet.m_operation) {
    case 1:
        if (!app->OpenDocumentFile(packet.m_path))
            AfxMessageBox(BKWLang.Get("Portal Error: Unable to open file:\n") + packet.m_path, MB_OK);
        break;
    case 2:
        if (CWnd* main = app->GetMainWindow())
            main->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
        break;
    case 3:
        if (!document->OnSaveDocument(packet.m_path))
            AfxMessageBox(BKWLang.Get("Portal Error: Unable to save file."), MB_OK);
        break;
    default: break;
    }
}

void Portal::OnMoveBlob(const VXPPMoveBlob& packet)
{
    CTDoc* document = GetCurrentDoc();
    BlobRef found;
    if (!document || !document->FindObjectInActiveCollection(packet.m_name, nullptr, found))
        return;
    Blob* object = document->GetDatabase().GetBlob(found);
    if (!object)
        return;
    const Transform moved = Scaled(packet.m_transform, document->InchesToUnitsFactor());
    Transform placement;
    switch (packet.m_mode) {
    case 1: object->SetTransform(moved); break;
    case 2:
        placement.Multiply(moved, object->GetTransform());
        object->SetTransform(placement);
        break;
    case 3:
        placement.Multiply(object->GetTransform(), moved);
        object->SetTransform(placement);
        break;
    default: break;
    }
    object->UpdateGeometry();
    document->UpdateView();
}

void Portal::OnMachineCommand(const VXPPMachineCommand& packet)
{
    packet.m_transform.Debug("Portal: machine command");
}

void Portal::OnGeom(const VXIPGeom& packet, const QuickHeader* header)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    const CString peer = header ? header->GetAddress().GetHost() : CString("an unnamed sender");
    Made& made = m_made[peer.str()];
    const std::size_t textBytes = std::size_t(packet.m_name.GetLength()) + TextBytes(packet.m_notes);
    const char* spent = made.objects >= kMaxPeerObjects              ? "objects"
                        : made.points >= kMaxPeerPoints              ? "points"
                        : made.textBytes + textBytes > kMaxPeerTextBytes ? "bytes of names and notes"
                                                                         : nullptr;
    if (spent) {
        if (!made.refusalLogged) {
            CString text;
            text.Format("refused geometry from %s: its packets have made the most %s one peer may make in a run "
                        "(%zu objects, %zu points, %zu bytes of names and notes); what it sends of them is refused.",
                        peer.GetString(), spent, kMaxPeerObjects, kMaxPeerPoints, kMaxPeerTextBytes);
            LogRemoteRefusal(kServer, text);
            made.refusalLogged = true;
        }
        return;
    }
    std::unique_ptr<Blob> object = MakeObject(packet, document->InchesToUnitsFactor());
    if (!object)
        return;
    object->GetColor() = document->m_pWorkingColor->GetWorkingColor();
    object->SetName(packet.m_name);
    object->GetNoteLines().Append(packet.m_notes);
    Blob& added = *object;
    document->GetDatabase().GetActiveCollection()->GetBlobs().Add(object.release());
    added.UpdateGeometry();
    ++made.objects;
    made.points += std::size_t(added.GetVertexCount());
    made.textBytes += textBytes;
    document->DeferUpdateAll();
}

// Only the client the running step addressed may finish it.
void Portal::OnMPResult(const MPResult& packet, const QuickHeader* header)
{
    const CTApp* app = GetTheApp();
    const MPWrapper* plan = app ? app->GetActiveMP() : nullptr;
    const CString sender = header ? header->GetAddress().Format() : CString("an unnamed sender");
    if (!plan || plan != m_addressed.plan || packet.GetStepIndex() != m_addressed.step || !header ||
        sender != m_addressed.client) {
        LogRemoteRefusal(kServer, "refused a plan result from " + sender + ": the step did not address it.");
        return;
    }
    if (CTDoc* document = GetCurrentDoc())
        document->PostMPResult(packet);
}

void Portal::OnWindowPos(const VXIPWindowPos& packet)
{
    const CTApp* app = GetTheApp();
    CWnd* main = app ? app->GetMainWindow() : nullptr;
    if (!main)
        return;
    int x = int(packet.m_x);
    const int y = int(packet.m_y) - 22;
    if (packet.m_rightEdge) {
        CRect rect;
        main->GetWindowRect(&rect);
        x = int(packet.m_x) - (rect.Width() + 3);
    }
    main->SetWindowPos(packet.m_bottom ? &CWnd::wndBottom : &CWnd::wndTopMost, x, y, int(packet.m_width),
                       int(packet.m_height), UINT(packet.m_flags));
}

void Portal::OnWindowState(const VXIPWindowState& packet)
{
    const CTApp* app = GetTheApp();
    if (CWnd* main = app ? app->GetMainWindow() : nullptr)
        main->ShowWindow(int(packet.m_state));
}

void Portal::OnRunMP(const VXPPRunMP& packet, const QuickHeader* header)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !MayChangeFiles(header, "a plan run"))
        return;
    if (packet.m_embedded == 0) {
        document->RunMPFile(packet.m_path, int(packet.m_runFlag));
        return;
    }
    CollectionRef collection;
    EmbeddedFileIndex plan;
    if (!document->GetDatabase().FindCollection(packet.m_collection, collection) ||
        !document->GetDatabase().GetCollection(collection)->GetEmbeddedMPs().FindByName(packet.m_path, plan)) {
        AfxMessageBox(BKWLang.Get("Embedded MP not found"), MB_OK);
        return;
    }
    document->RunEmbeddedMP(document->GetDatabase().GetCollection(collection)->GetEmbeddedMPs().GetAt(plan),
                            packet.m_runFlag != 0 ? 1 : 0);
}

// Ends the active plan and each plan that was active when its run started (the SDK server's plan is
// no run of its own and stays with the server).
void Portal::OnForceMPTermination()
{
    const CTApp* app = GetTheApp();
    if (MPWrapper* plan = app ? app->GetActiveMP() : nullptr)
        plan->EndAllRuns();
}

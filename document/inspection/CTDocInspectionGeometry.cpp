// CTDoc: the circle or the plane an interface program asked to inspect goes to it, in the
// instrument's frame and in inches.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Circle.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPGeomCircle.h"
#include "olmarek/packets/VXIPGeomPlane.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <memory>

namespace
{
// Sends the picked object to the quick socket of the instrument under inspection, once the
// selection body registered here has run. m_nPlanarityOption decides the packet: 1 requires a
// circle, 2 a plane or a surface that a plane can be fitted to. Both kinds are brought into the
// instrument's frame first and scaled to inches afterwards.
const bool g_inspectionBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectCircleToInspect",
                              [](SelectionBodyCall& call) { call.doc.SendInspectionGeometry(); });
    return true;
}();

// A surface flatter than this (job length units) is taken as a plane without asking.
constexpr double kPlanarTolerance = 0.001;
} // namespace

void CTDoc::SendInspectionGeometry()
{
    CollectionArray& job = GetDatabase();
    const SelectionWrapper& selection = *m_pSelection;
    const BlobRef* picked =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    // The pick and the instrument are both held as references, so each is checked against the job
    // before it is dereferenced below.
    if (!picked || !job.IsValidBlobRef(*picked) || !m_pInspectionInstrument ||
        !job.IsValidInstrumentRef(*m_pInspectionInstrument))
        return;
    Blob& object = *job.GetBlob(*picked);
    Instrument& instrument = *job.GetInstrument(*m_pInspectionInstrument);
    // The placement takes instrument coordinates to job coordinates, so its inverse takes the
    // object's transform into the instrument's frame.
    const Transform toInstrument = instrument.GetPlacement().GetInverse();
    const double k = UnitsToInchesFactor();

    if (m_nPlanarityOption == 1) {
        auto* circle = dynamic_cast<Circle*>(&object);
        if (!circle)
            return;
        VXIPGeomCircle packet;
        packet.m_name = circle->GetName();
        packet.m_transform = toInstrument * circle->GetTransform();
        packet.m_transform.Scale(k);
        // The radius is not part of the transform and needs its own scaling. In a job in
        // millimetres k is 1/25.4, so 50.8 becomes 2.
        packet.m_radius = circle->m_radius * k;
        instrument.GetQuickSock().SendPacket(packet);
        return;
    }
    if (m_nPlanarityOption != 2)
        return;

    const Plane* plane = dynamic_cast<Plane*>(&object);
    // Declared outside the block below because plane may point at the fitted plane until the
    // packet is filled.
    std::unique_ptr<Plane> fitted;
    if (!plane) {
        auto* surface = dynamic_cast<TrimmedSurf*>(&object);
        if (!surface) {
            AfxMessageBox(BKWLang.Get("You must select either a plane or a planar surface"), MB_OK);
            // The copy keeps the argument valid even if the member is replaced while the
            // inspection restarts.
            const InstrumentRef again = *m_pInspectionInstrument;
            BeginInstrumentInspection(again, m_nPlanarityOption);
            return;
        }
        fitted = std::make_unique<Plane>();
        const double deviation = surface->FitPlane(*fitted);
        // The deviation carries a sign, so its size is compared: -0.002 asks the operator, 0.0005
        // goes straight on.
        if (std::fabs(deviation) > kPlanarTolerance) {
            CString question;
            question.Format("%s %f%s", BKWLang.Get("Selected surface is not sufficiently planar.\nMax deviation ="),
                            deviation, BKWLang.Get("\nProceed with inspection anyway?"));
            if (AfxMessageBox(question, MB_YESNO) != IDYES)
                return;
        }
        plane = fitted.get();
    }
    VXIPGeomPlane packet;
    // The name comes from the picked object, since a fitted plane is only a temporary.
    packet.m_name = object.GetName();
    packet.m_transform = toInstrument * plane->GetTransform();
    packet.m_transform.Scale(k);
    instrument.GetQuickSock().SendPacket(packet);
}

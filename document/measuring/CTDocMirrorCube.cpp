// CTDoc: a frame for a mirror cube, its axes from two instruments autocollimating on its faces.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Measurement.h"
#include "instruments/dialogs/DMirrorCube.h"
#include "instruments/dialogs/DMirrorInsts.h"
#include "objects/Box.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Builds a frame, and a box standing for the mirror cube, at a measured point whose shots come
// from at least two instruments. The registered body calls the command, which works on the first
// selected object. The helpers find which instruments have active shots of the point and gather
// the shots of the chosen two for the cube dialog, which yields the orientation; the point gives
// the origin. The dialogs run first, so a cancel leaves the document as it was. After that the
// point's shots are made inactive, the point is recomputed, and the frame, the box and the log
// entries are added.
const bool g_mirrorCubeBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructFrameMirrorCube",
                              [](SelectionBodyCall& call) { call.doc.FrameFromMirrorCube(); });
    return true;
}();

// The distinct instruments with active shots of the point, in the order of its list.
void InstrumentsMeasuring(const CollectionArray& database, const Target& point, BKWObArray<InstrumentRef>& found)
{
    BKWObArray<MeasurementRef> active;
    point.GetMeasurementList().GetMeasurementRefs(database, active, true);
    for (unsigned long i = 0; i < active.GetSize(); ++i) {
        // A measurement reference converts to the instrument it belongs to, so five shots from two
        // instruments leave two entries in found.
        const InstrumentRef instrument(*active.GetAt(i));
        bool known = false;
        for (unsigned long k = 0; k < found.GetSize() && !known; ++k)
            known = *found.GetAt(k) == instrument;
        if (!known)
            found.Add(new InstrumentRef(instrument));
    }
}

// Takes the inactive shots as well, unlike the search above that looks only at active ones. The
// array receives its own copies of the references.
void ShotsOf(const Target& point, const InstrumentRef& instrument, BKWObArray<MeasurementRef>& shots)
{
    const TargetShotList& all = point.GetMeasurementList();
    for (unsigned long i = 0; i < all.GetSize(); ++i)
        if (InstrumentRef(*all.GetAt(i)) == instrument)
            shots.Add(new MeasurementRef(*all.GetAt(i)));
}
} // namespace

void CTDoc::FrameFromMirrorCube()
{
    // An empty selection or a first pick that is not a point gives null, and the command then ends
    // without a message. The pointer refers to the selection's own entry and is read again for the
    // log, so the selection must stay unchanged until then.
    const auto* pointRef =
        m_pSelection->GetSelectedCount() > 0 ? dynamic_cast<const TargetRef*>(m_pSelection->GetSelectedRef(0)) : nullptr;
    Target* point = pointRef ? m_pCollections->GetTarget(*pointRef) : nullptr;
    if (!point)
        return;
    CollectionArray& database = GetDatabase();

    BKWObArray<InstrumentRef> instruments;
    InstrumentsMeasuring(database, *point, instruments);
    if (instruments.GetSize() < 2) {
        AfxMessageBox(BKWLang.Get("At least two instruments must measure the mirror cube!"), MB_OK);
        return;
    }
    // With exactly two instruments these are the answer and no choice dialog is shown. Their order
    // is that of the point's shots, and it decides which shots go to m_shots1 and which to
    // m_shots2.
    InstrumentRef first = *instruments.GetAt(0);
    InstrumentRef second = *instruments.GetAt(1);
    if (instruments.GetSize() > 2) {
        DMirrorInsts choice;
        choice.m_pDoc = this;
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            choice.m_instruments.Add(new InstrumentRef(*instruments.GetAt(i)));
        DlgFontCode::PreModalWithFont(&choice, DMirrorInsts::IDD);
        if (choice.DoModal() != IDOK)
            return;
        first = choice.m_first;
        second = choice.m_second;
    }
    // Covers both the default pair and the pair from the dialog, before their shots are gathered.
    if (!database.GetInstrument(first) || !database.GetInstrument(second)) {
        AfxMessageBox(BKWLang.Get("Instrument selection error."), MB_OK);
        return;
    }

    DMirrorCube cube;
    cube.m_pDoc = this;
    ShotsOf(*point, first, cube.m_shots1);
    ShotsOf(*point, second, cube.m_shots2);
    DlgFontCode::PreModalWithFont(&cube, DMirrorCube::IDD);
    if (cube.DoModal() != IDOK)
        return;

    Transform placement = cube.m_orientation;
    // The position is copied into the placement before the shots are switched off and the point is
    // recomputed, so the frame stands where the point was when the cube was evaluated.
    placement.SetTranslation(*point->GetPosition());

    const TargetShotList& shots = point->GetMeasurementList();
    for (unsigned long i = 0; i < shots.GetSize(); ++i)
        if (Measurement* shot = database.GetMeasurement(*shots.GetAt(i)))
            shot->SetActive(false);
    // Must follow the loop, because the recomputation has to see the shots as inactive.
    ComputeTargetFromMeasurements(*point, nullptr, true);

    CString frameName;
    frameName.Format("%s %s", BKWLang.Get("Mirror Frame"), point->GetName());
    const BlobRef frameRef = AddFrame(placement, frameName, 0, nullptr, 1);

    CollectionBlobs& objects = database.GetActiveCollection()->GetBlobs();
    // The box has an edge of one inch, expressed in job units: 25.4 when the job is in
    // millimetres.
    const double edge = InchesToUnitsFactor();
    Transform corner = placement;
    // The offset is applied in the frame's own axes, so it turns with the cube. With an edge of
    // 25.4 the corner lies 12.7 back along each axis from the point.
    corner.SetTranslation(placement * Vector(-edge / 2, -edge / 2, -edge / 2));
    CString boxName;
    boxName.Format("%s %s", BKWLang.Get("Mirror"), point->GetName());
    auto* box = new Box;
    box->m_size = Vector(edge, edge, edge);
    box->SetTransform(corner);
    box->SetName(objects.MakeUniqueName(boxName, RUNTIME_CLASS(Box), TRUE));
    box->GetColor() = m_pWorkingColor->GetNewObjectColor();
    objects.Add(box);
    box->UpdateGeometry();

    CStringArray lines;
    lines.Add(BKWLang.Get("Mirror Cube Point:"));
    CString line;
    line.Format("   %s (%s)", GetTargetName(*pointRef), point->FormatCoordinates(*this));
    lines.Add(line);
    const CString title = BKWLang.Get("Constructed From Mirror Cube");
    // The frame is looked up again by its reference. If that finds nothing, both the history and
    // the log entry are left out, but the views are still updated.
    if (Blob* frame = database.GetBlob(frameRef)) {
        frame->GetHistory().AddEntry(title, lines, LogEntry::eHistory);
        CString entry;
        entry.Format("%s \"%s\" %s", BKWLang.Get("Frame"), frame->GetFullName(), title);
        AddLogEntryWithLines(entry, lines, LogEntry::eStep);
    }
    UpdateTreeAndView();
}

// The frame from three planes: its computation, the frame construction and the instrument locate built on it.
#include "document/CTDoc.h"
#include "document/constructions/D3PlaneFrame.h"
#include "document/constructions/FrameConstructionLog.h"
#include "document/constructions/FrameReorientation.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/Fit3PlaneFrameOrigin.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <tuple>

namespace
{
const bool g_threePlaneFrameBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructFrame3Planes",
                              [](SelectionBodyCall& call) { call.doc.ConstructFrameFrom3Planes(); });
    SelectionBodies::Register("CTDoc::OnInstrumentLocateTransformToPart3Planes",
                              [](SelectionBodyCall& call) { call.doc.LocateInstrumentBy3Planes(); });
    return true;
}();

// The picked plane of each role X, Y, Z, taken from the picks starting at the first; false when one is
// missing.
bool PickedRolePlanes(const CTDoc& doc, int first, Plane* planes[3])
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    for (int role = 0; role < 3; ++role) {
        const BlobRef* ref = selection.GetSelectedBlobRef(first + role);
        planes[role] = ref && doc.GetDatabase().IsValidBlobRef(*ref)
                           ? dynamic_cast<Plane*>(doc.GetDatabase().GetBlob(*ref))
                           : nullptr;
        if (!planes[role])
            return false;
    }
    return true;
}

// Shows the dialog and computes the frame of the planes by role; false on Cancel or when the primary and
// secondary planes are parallel (then said).
bool AskThreePlaneFrame(CTDoc& doc, Plane* planes[3], Transform& frame)
{
    D3PlaneFrame dialog(AfxGetMainWnd());
    DlgFontCode::PreModalWithFont(&dialog, D3PlaneFrame::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    const int p = dialog.RoleOfPriority(0), s = dialog.RoleOfPriority(1), t = dialog.RoleOfPriority(2);
    if (doc.ComputeFrameFrom3Planes(*planes[p], p, dialog.m_values[p], *planes[s], s, dialog.m_values[s],
                                    *planes[t], t, dialog.m_values[t], frame))
        return true;
    AfxMessageBox(BKWLang.Get("The primary and secondary planes are parallel: they define no frame."),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}
} // namespace

int CTDoc::ComputeFrameFrom3Planes(Blob& primary, int primaryRole, double primaryValue, Blob& secondary,
                                   int secondaryRole, double secondaryValue, Blob& tertiary, int tertiaryRole,
                                   double tertiaryValue, Transform& result)
{
    Vector nP, nS;
    primary.GetDirection(nP);
    secondary.GetDirection(nS);
    nP.Normalize();
    nS.Normalize();
    Vector y0 = nP.Cross(nS);
    if (y0.Length() < 1e-12)
        return 0;
    y0.Normalize();
    Vector x0 = y0.Cross(nP);
    x0.Normalize();
    Transform frame;
    frame.SetAxes(x0, y0, nP);
    Transform reorientation;
    reorientation.SetRotation(FrameReorientation(primaryRole, secondaryRole));
    frame = frame * reorientation;
    frame.Normalize();

    // Planes by role, each a copy of the placement of the plane given for it.
    Plane rolePlanes[3];
    double values[3] = {};
    const std::tuple<Blob*, int, double> given[] = {
        {&primary, primaryRole, primaryValue}, {&secondary, secondaryRole, secondaryValue},
        {&tertiary, tertiaryRole, tertiaryValue}};
    for (const auto& [object, role, value] : given) {
        Transform placement;
        object->CopyTransformTo(placement);
        rolePlanes[role].SetTransform(placement);
        values[role] = value;
    }

    Fit3PlaneFrameOrigin origin;
    for (int role = 0; role < 3; ++role)
        origin.m_planes[role] = &rolePlanes[role];
    origin.m_frame = &frame;
    origin.m_targets.Set(values[0], values[1], values[2]);
    origin.SetParameters(m_optimizationParameters, OptimizationParameters::lengthTolerance);
    origin.Prepare(3, 3);
    // An axis whose plane is parallel to it has no say in the residuals: it is held at the start, or the
    // damped steps would carry the origin off along it on rounding noise.
    for (int k = 0; k < 3; ++k) {
        origin.m_parameters[std::size_t(k)] = 0.0;
        origin.m_perturbations[std::size_t(k)] =
            origin.IsAxisParallelToPlane(k) ? 0.0 : m_optimizationParameters.m_lengthPerturbation;
    }
    origin.Solve();
    origin.SumRhs(1); // the world origin of the parameters found
    result = frame;
    result.SetTranslation(origin.m_worldOrigin);
    return 1;
}

void CTDoc::ConstructFrameFrom3Planes()
{
    EndSelectionMode();
    Plane* planes[3];
    Transform placement;
    if (!PickedRolePlanes(*this, 0, planes) || !AskThreePlaneFrame(*this, planes, placement))
        return;
    const BlobRef added = AddNumberedFrame(placement, 0, nullptr);
    CStringArray lines;
    const char* const labels[3] = {"X Plane:", "Y Plane:", "Z Plane:"};
    for (int role = 0; role < 3; ++role) {
        lines.Add(BKWLang.Get(labels[role]));
        CString line;
        line.Format("   %s", planes[role]->GetFullName().GetString());
        lines.Add(line);
    }
    CString title;
    title.Format("%s", BKWLang.Get("Constructed From 3 Planes").GetString());
    RecordFrameConstruction(*this, added, title, lines);
}

void CTDoc::LocateInstrumentBy3Planes()
{
    EndSelectionMode();
    CollectionArray& database = GetDatabase();
    const InstrumentRef* instrumentRef = m_pSelection->GetSelectedInstrumentRef(0);
    Instrument* instrument = instrumentRef && database.IsValidInstrumentRef(*instrumentRef)
                                 ? database.GetInstrument(*instrumentRef)
                                 : nullptr;
    Plane* planes[3];
    Transform measured;
    if (!instrument || !PickedRolePlanes(*this, 1, planes) || !AskThreePlaneFrame(*this, planes, measured))
        return;
    RecordLastLocated(instrument->GetRef());
    instrument->BeginMove();
    instrument->ApplyMove(GetWorkingTransform() * measured.GetInverse());
    UpdateTreeAndView();
}

// CTDoc: surfaces made from picked planes, cylinders, analytic objects, B-spline curves and point groups,
// tubes along picked curves, and a picked face bent through measured points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwTypes.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

#include <memory>
#include <set>
#include <vector>

namespace
{
// The fit tolerance (inches) of a surface skinned through picked curves.
constexpr double kSkinToleranceInches = 0.001;
// The default outer diameter (inches) of a tube along a curve.
constexpr double kTubeDiameterInches = 0.25;

// The pick as an object, or null when it is no (valid) object reference.
Blob* PickedObject(CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? doc.GetDatabase().GetBlob(*ref) : nullptr;
}
} // namespace

// Picks: a point of each group; a curve through each group's points in group order, and the surface
// skinned through those curves in pick order. The curves stay in the job.
void CTDoc::SurfaceFromGroups(const BKWObArray<BlobRef>& picks)
{
    Collection* active = GetDatabase().GetActiveCollection();
    if (!active)
        return;
    if (picks.GetSize() < 4) {
        AfxMessageBox(BKWLang.Get("You must select at least 4 groups"), MB_OK);
        return;
    }
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    for (unsigned long i = 0; i < picks.GetSize(); ++i) {
        const BlobRef& ref = picks[i];
        const Container* group = GetDatabase().IsValidBlobRef(ref) ? GetDatabase().GetTargetGroup(ref) : nullptr;
        if (!group)
            continue;
        const ContainerTargetArray& points = group->GetTargets();
        if (points.GetSize() < 4) {
            if (AfxMessageBox(BKWLang.Get("All groups must contain at least 4 points\nIgnore offending group and "
                                          "continue?"),
                              MB_YESNO) != IDYES)
                return;
            continue;
        }
        std::vector<IwVector3d> positions;
        for (int k = 0; k < int(points.GetSize()); ++k) {
            const Vector& position = *points.GetTarget(TargetIndex(k))->GetPosition();
            positions.emplace_back(position.x, position.y, position.z);
        }
        BSCurve* curve = CreateInterpolatedBSpline(positions, true, active);
        std::unique_ptr<IwBSplineCurve> world;
        if (curve)
            curve->GetPlacedKernelCurve(world);
        if (!world) {
            return;
        }
        curves.push_back(std::move(world));
    }
    if (curves.size() > 3) {
        std::vector<const IwBSplineCurve*> sections;
        for (const auto& curve : curves)
            sections.push_back(curve.get());
        SkinSurfaceThroughCurves(sections, kSkinToleranceInches * InchesToUnitsFactor(), "", active);
    } else {
        AfxMessageBox(BKWLang.Get("You must select at least 4 groups containing 4 points each"), MB_OK);
    }
}

void CTDoc::SurfaceFromPickedGroups()
{
    BKWObArray<BlobRef> picks;
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(m_pSelection->GetSelectedRef(i)))
            picks.Add(*ref);
    SurfaceFromGroups(picks);
    EndSelectionMode();
    UpdateTreeAndView();
}

// Pick: a cylinder; its tube surface with the cylinder's own normal direction, properties opened.
void CTDoc::ConvertCylinderToSurface()
{
    EndSelectionMode();
    auto* cylinder = dynamic_cast<Cylinder*>(PickedObject(*this, 0));
    if (!cylinder)
        return;
    BlobRef added;
    CreateTubeSurface("", GetDatabase().GetActiveCollection(), *cylinder, cylinder->m_normalsInward != 0, true, added);
}

// Pick: a curve; a tube of the diameter the operator gives around it.
void CTDoc::TubeAlongCurve()
{
    EndSelectionMode();
    auto* curve = dynamic_cast<BSCurve*>(PickedObject(*this, 0));
    if (!curve)
        return;
    double diameter = kTubeDiameterInches * InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get("Tube Outer Diameter:"), diameter))
        return;
    BlobRef added;
    CreateTubeAlongCurve("", GetDatabase().GetActiveCollection(), *curve, diameter, added);
}

// Pick: a plane; its surface under its own name in the active collection. The plane stays visible.
void CTDoc::SurfaceFromPlane()
{
    if (Blob* plane = PickedObject(*this, 0))
        plane->CreateSurface(plane->GetName(), GetDatabase().GetActiveCollection());
    EndSelectionMode();
    UpdateTree();
}

// Picks: B-spline curves; the surface skinned through them in pick order. Any other pick ends the
// command without making anything.
void CTDoc::SurfaceFromBSplines()
{
    CTDoc& doc = *this;
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    for (int i = 0; i < doc.m_pSelection->GetSelectedCount(); ++i) {
        auto* curve = dynamic_cast<BSCurve*>(PickedObject(doc, i));
        if (!curve)
            return;
        std::unique_ptr<IwBSplineCurve> world;
        curve->GetPlacedKernelCurve(world);
        if (!world)
            return;
        curves.push_back(std::move(world));
    }
    std::vector<const IwBSplineCurve*> sections;
    for (const auto& curve : curves)
        sections.push_back(curve.get());
    doc.SkinSurfaceThroughCurves(sections, kSkinToleranceInches * doc.InchesToUnitsFactor(), "", nullptr);
}

namespace
{
// One "\t<count>\t<label>\n" line of the summary.
CString CountLine(int count, const char* label, const char* end)
{
    CString line;
    line.Format("\t%d\t%s%s", count, (const char*)BKWLang.Get(label), end);
    return line;
}

const bool g_surfacesFromPicksRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromPlane",
                              [](SelectionBodyCall& call) { call.doc.SurfaceFromPlane(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromCylinder",
                              [](SelectionBodyCall& call) { call.doc.ConvertCylinderToSurface(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceTubularSurfaceFromABSpline",
                              [](SelectionBodyCall& call) { call.doc.TubeAlongCurve(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromBSplines",
                              [](SelectionBodyCall& call) { call.doc.SurfaceFromBSplines(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromPointGroups",
                              [](SelectionBodyCall& call) { call.doc.SurfaceFromPickedGroups(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromObjects",
                              [](SelectionBodyCall& call) { call.doc.SurfacesFromObjects(); });
    return true;
}();
} // namespace

// Picks: any objects; a surface of each that can make one (the object is then hidden), and a summary
// of what was made, what failed and which kinds cannot make surfaces.
void CTDoc::SurfacesFromObjects()
{
    CTDoc& doc = *this;
    const int picks = doc.m_pSelection->GetSelectedCount();
    if (picks == 0)
        return;
    CString summary = BKWLang.Get("Summary for Surface Construction from Objects") + "\n\n";
    summary += CountLine(picks, "Selected Objects", "\n\n");
    int unsupported = 0, failed = 0, created = 0;
    std::set<CString> kinds;
    for (int i = 0; i < picks; ++i) {
        Blob* object = PickedObject(doc, i);
        if (!object)
            continue;
        if (!object->CanCreateSurface()) {
            ++unsupported;
            kinds.insert(object->GetTypeNameTranslated());
            continue;
        }
        CString name;
        name.Format(BKWLang.Get("Surface From: %s"), (const char*)object->GetName());
        if (object->CreateSurface(name, doc.GetDatabase().GetActiveCollection())) {
            object->SetVisible(false, true);
            ++created;
        } else {
            ++failed;
        }
    }
    summary += CountLine(unsupported, "Objects do not support Surface Creation", "\n");
    summary += CountLine(failed, "Failed Surface Creation", "\n");
    summary += CountLine(created, "Surfaces Created Successfully", "\n");
    if (unsupported > 0) {
        CString names;
        for (const CString& kind : kinds)
            names += (names.IsEmpty() ? "" : ", ") + kind;
        CString line;
        line.Format("\n%s: %s", (const char*)BKWLang.Get("Unsupported Object Types"), (const char*)names);
        summary += line;
    }
    if (created > 0)
        doc.UpdateTreeAndView();
    AfxMessageBox(summary, MB_OK);
}


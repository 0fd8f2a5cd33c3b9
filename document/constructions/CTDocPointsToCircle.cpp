// CTDoc: a vector group merged from picked vector groups, and the radial, planar and combined
// deviations of points from a circle shown as vector groups.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Circle.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "relationships/DQueryPointsToCircle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
const bool g_pointsToCircleBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupFromExistingVectorGroups",
                              [](SelectionBodyCall& call) { call.doc.MergeVectorGroups(); });
    SelectionBodies::Register("CTDoc::OnQueryPointsToCircleRadialAndPlanar", [](SelectionBodyCall& call) {
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        // The circle is the first object pick, while the points come from the separate list
        // pointPicks. Here just the kind of the reference is tested; QueryPointsToCircle checks
        // that it is still valid.
        const auto* circle =
            selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
        if (circle)
            call.doc.QueryPointsToCircle(*circle, selection.pointPicks);
    });
    return true;
}();

// One deviation kind's group while the points are walked: made at its first vector.
struct DeviationGroup {
    DeviationGroup(const CString& groupName, const char* logTitle) : name(groupName), title(logTitle) {}

    CString name;
    // Holds the untranslated text, which is looked up in the language table when the history entry
    // is written.
    const char* title;
    // Stays null if no vector is ever added; the steps after the walk use this to tell which kinds
    // have a group.
    VectorContainer* group = nullptr;
    // One history line for each vector added, written to the group in one entry after the walk.
    CStringArray lines;

    void Add(CollectionBlobs& blobs, const CString& vectorName, const Vector& from, const Vector& to, bool positive,
             const CString& line)
    {
        // A blank name switches this kind off, so the caller can call Add for all three kinds
        // without testing which were asked for.
        if (StringHelper::IsBlank(name))
            return;
        if (!group)
            group = static_cast<VectorContainer*>(blobs.CreateVectorGroup(name));
        // The length between two points carries no sign, so the sign of the deviation goes along
        // as a 1 or 0 flag.
        group->AddVectorBetweenPoints(vectorName, from, to, positive ? 1 : 0);
        lines.Add(line);
    }
};
} // namespace

// Builds a new group from copies of the picked groups' vectors, in pick order, and names the
// sources in its history.
void CTDoc::MergeVectorGroups()
{
    const SelectionWrapper& selection = *m_pSelection;
    std::vector<VectorContainer*> picked;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        if (auto* group = ref && m_pCollections->IsValidBlobRef(*ref)
                              ? dynamic_cast<VectorContainer*>(m_pCollections->GetBlob(*ref))
                              : nullptr)
            picked.push_back(group);
    }
    // Returning here, before the allocation, means that no empty group is made when the picks hold
    // no vector group.
    if (picked.empty())
        return;
    // The new group is passed by pointer to the active collection below and is not deleted here.
    // An early return added between the two would leak it.
    auto* merged = new VectorContainer(this);
    merged->GetColor() = m_pWorkingColor->GetNewObjectColor();
    merged->SetVisible(true, false);
    CStringArray lines;
    for (VectorContainer* group : picked) {
        merged->CopyVectorsFrom(*group);
        CString line;
        line.Format("%s", group->GetFullName().GetString());
        lines.Add(line);
    }
    merged->GetHistory().AddEntry(BKWLang.Get("Merge Vector Containers"), lines, LogEntry::eHistory);
    m_pCollections->GetActiveCollection()->GetBlobs().Add(merged);
    merged->UpdateGeometry();
    UpdateTreeAndView();
}

// Asks for the options and hands the work to ComputePointsToCircle, which can also be called
// without the dialog.
void CTDoc::QueryPointsToCircle(const BlobRef& circleRef, const BKWObArray<TargetRef>& points)
{
    auto* circle = m_pCollections->IsValidBlobRef(circleRef) ? dynamic_cast<Circle*>(m_pCollections->GetBlob(circleRef))
                                                             : nullptr;
    if (!circle || points.GetSize() == 0)
        return;
    // A reference to the dialog's static settings, so the operator's choices are still there at
    // the next use and are read from here after DoModal.
    DQueryPointsToCircle::Settings& settings = DQueryPointsToCircle::s_settings;
    // The measurement type is preset from the circle on each call, replacing the last choice: 0
    // for inward normals, which is passed on below as inside, and 1 otherwise.
    settings.measurementType = circle->m_normalsInward ? 0 : 1;
    DQueryPointsToCircle dialog;
    if (dialog.DoModal() != IDOK)
        return;
    // An option left off gives a blank name, which DeviationGroup::Add takes as not wanted. With
    // base name "Q" and radial on, the name is "Q - radial".
    const auto name = [&](int on, const char* suffix) { return on ? settings.baseName + suffix : CString(); };
    // A percentage of 0 stands for no automatic scaling.
    if (!ComputePointsToCircle(circleRef, points, settings.measurementType == 0,
                               settings.autoScale ? settings.scalePercentage : 0, name(settings.radial, " - radial"),
                               name(settings.planar, " - planar"), name(settings.combined, " - mag")))
        AfxMessageBox(BKWLang.Get("Problem querying points to circle"), MB_OK);
}

// Returns false just when the reference does not lead to a circle. Points that no longer exist are
// skipped, so the result can be true with no group made.
bool CTDoc::ComputePointsToCircle(const BlobRef& circleRef, const BKWObArray<TargetRef>& points, bool inside,
                                  double scalePercentage, const CString& radialName, const CString& planarName,
                                  const CString& combinedName)
{
    auto* circle = m_pCollections->IsValidBlobRef(circleRef) ? dynamic_cast<Circle*>(m_pCollections->GetBlob(circleRef))
                                                             : nullptr;
    if (!circle)
        return false;
    CollectionBlobs& blobs = m_pCollections->GetActiveCollection()->GetBlobs();
    DeviationGroup radial{radialName, "Constructed Using Points to Circle (Radial)"};
    DeviationGroup planar{planarName, "Constructed Using Points to Circle (Planar)"};
    DeviationGroup combined{combinedName, "Constructed Using Points to Circle (Mag)"};
    const CString with = BKWLang.Get("with");
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target* point = m_pCollections->GetTarget(points[i]);
        if (!point)
            continue;
        Vector nearest, radialPoint, foot, planarPoint, combinedPoint;
        double radialDeviation, planarDeviation, deviation;
        // One call yields all three deviations from the point's position and its two offsets, so
        // the groups rest on the same measurement.
        circle->ComputePointDeviation(*point->GetPosition(), point->GetOffset1(), point->GetOffset2(), inside, nearest,
                                      radialPoint, radialDeviation, foot, planarPoint, planarDeviation, combinedPoint,
                                      deviation);
        CString line;
        line.Format("   %s %s %s", GetTargetName(points[i]).GetString(), with.GetString(),
                    circle->GetFullName().GetString());
        // The radial and combined vectors both end at the nearest point of the circle, the planar
        // one at foot. A deviation of exactly zero counts as positive.
        radial.Add(blobs, point->GetName(), radialPoint, nearest, radialDeviation >= 0.0, line);
        planar.Add(blobs, point->GetName(), planarPoint, foot, planarDeviation >= 0.0, line);
        combined.Add(blobs, point->GetName(), combinedPoint, nearest, deviation >= 0.0, line);
    }
    const std::array<DeviationGroup*, 3> all = {&radial, &planar, &combined};
    for (DeviationGroup* each : all)
        if (each->group && each->lines.GetSize() > 0) {
            CString title;
            title.Format("%s", BKWLang.Get(each->title).GetString());
            each->group->GetHistory().AddEntry(title, each->lines, LogEntry::eHistory);
        }
    // Scales the vectors so that the largest deviation is drawn at the given percentage of the
    // radius.
    if (scalePercentage != 0.0) {
        // With a radius of 10 and 20 percent, the largest vector is to be drawn 2 long.
        const double target = circle->m_radius * scalePercentage / 100.0;
        double largest = 0.0;
        if (radial.group)
            largest = radial.group->GetValueAbsMax();
        if (planar.group)
            largest = std::max(largest, planar.group->GetValueAbsMax());
        // The combined values set the scale just when neither of the other groups exists.
        if (!radial.group && !planar.group && combined.group)
            largest = combined.group->GetValueAbsMax();
        // One factor serves all groups, so their vectors stay comparable on screen: a target of 2
        // and a largest deviation of 0.05 give 40. When all deviations are zero the magnification
        // is left alone, which also avoids dividing by zero.
        if (largest > 0.0)
            for (DeviationGroup* each : all)
                if (each->group)
                    each->group->m_dMagnification = target / largest;
    }
    for (DeviationGroup* each : all)
        if (each->group)
            each->group->GetColorScale().AutoSetRanges(-1.0);
    UpdateTreeAndView();
    return true;
}

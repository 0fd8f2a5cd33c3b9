// CTDoc: the motion between two setups from their mirror-cube frames (the rotation) and the
// centroids of their like-named locator points (the translation), reviewed as residuals and, on
// Accept, made the job's best-fit motion for the objects and instruments picked next.
#include "document/CTDoc.h"

#include "cad/DResiduals.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "fitting/BestFitOperationWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <utility>
#include <vector>

namespace
{
// Computes the rigid motion that carries a corresponding setup onto a reference setup, shows it
// with its residuals, and stores it once accepted. The command reads four picks in fixed order:
// reference frame, reference group, corresponding frame, corresponding group. Points are paired by
// name, their centroids become the origins of two poses, and the motion is one pose times the
// inverse of the other. The accepted motion goes into the job's best-fit record, and the views are
// then told to start picking what it applies to.
CString Words(const char* words)
{
    return BKWLang.Get(words);
}

// The pose of a setup: the frame's orientation at the centroid of its paired locator points.
Transform Pose(const Frame& frame, const Vector& centroid)
{
    Transform pose;
    frame.CopyTransformTo(pose);
    // Must come after the copy, which fills the whole transform. The frame's own origin is dropped
    // here, so only its axes influence the motion.
    pose.SetTranslation(centroid);
    return pose;
}

} // namespace

void CTDoc::MirrorCubeFramesAndLocators()
{
    CTDoc& doc = *this;
    Frame* referenceFrame = picked::ObjectOfKind<Frame>(doc, 0);
    Container* referenceGroup = picked::ObjectOfKind<Container>(doc, 1);
    Frame* correspondingFrame = picked::ObjectOfKind<Frame>(doc, 2);
    Container* correspondingGroup = picked::ObjectOfKind<Container>(doc, 3);
    // A missing pick or one of the wrong kind ends the command without a message.
    if (!referenceFrame || !referenceGroup || !correspondingFrame || !correspondingGroup)
        return;

    // Each reference point with the first like-named corresponding point.
    const ContainerTargetArray& references = referenceGroup->GetTargets();
    const ContainerTargetArray& corresponding = correspondingGroup->GetTargets();
    std::vector<std::pair<const Target*, const Target*>> pairs;
    Vector e, d;
    for (unsigned long i = 0; i < references.GetSize(); ++i) {
        TargetIndex found;
        // Reference points without a namesake are skipped and do not enter either centroid, so
        // both centroids are means over the same pairs.
        if (!corresponding.FindTarget(references.GetAt(i)->GetName(), found))
            continue;
        pairs.emplace_back(references.GetAt(i), corresponding.GetTarget(found));
        e += *pairs.back().first->GetPosition();
        d += *pairs.back().second->GetPosition();
    }
    // One pair is enough, because the rotation comes from the frames alone. The check also keeps
    // the division by the number of pairs below from dividing by zero.
    if (pairs.empty()) {
        AfxMessageBox(Words("You must have one matching point name in the locator groups!"), MB_OK);
        return;
    }
    e = e * (1.0 / double(pairs.size()));
    d = d * (1.0 / double(pairs.size()));
    // Maps the corresponding centroid d exactly onto the reference centroid e. With equal frame
    // axes, d = (10, 0, 0) and e = (12, 5, 0) give a pure shift of (2, 5, 0).
    const Transform motion = Pose(*referenceFrame, e) * Pose(*correspondingFrame, d).GetInverse();

    CStringArray lines;
    CString line;
    // The last quote in the format closes the one that the preceding phrase opens, here and in the
    // similar lines below.
    line.Format("%s%s%s%s'", Words("Reference Frame: '").GetString(), referenceFrame->GetName().GetString(),
                Words("', Group: '").GetString(), referenceGroup->GetName().GetString());
    lines.Add(line);
    line.Format("%s%s%s%s'", Words("Corresponding Frame: '").GetString(), correspondingFrame->GetName().GetString(),
                Words("', Group: '").GetString(), correspondingGroup->GetName().GetString());
    lines.Add(line);
    lines.Add(" ");
    line.Format("%s%s'", Words("Motion Components expressed in working: '").GetString(),
                doc.m_strWorkingFrameName.GetString());
    lines.Add(line);
    Vector translation, rotation;
    doc.GetMotionInWorkingFrame(motion, translation, rotation);
    line.Format("%s %f%s %f%s %f  %s", Words("Rotation: Rx").GetString(), rotation.x, Words(", Ry").GetString(),
                rotation.y, Words(", Rz").GetString(), rotation.z, Words("(determined from mirror frames)").GetString());
    lines.Add(line);
    line.Format("%s %f%s %f%s %f  %s", Words("Translation: X").GetString(), translation.x, Words(", Y").GetString(),
                translation.y, Words(", Z").GetString(), translation.z,
                Words("(determined from locator points)").GetString());
    lines.Add(line);
    lines.Add(" ");
    lines.Add(Words("Locator Point Matchup:"));
    for (const auto& [reference, moved] : pairs) {
        Vector deviation;
        // The deviation is the moved corresponding point minus the reference point. As a
        // difference it is only rotated into the working frame, not shifted. A single pair shows
        // zero apart from rounding, since its points are the centroids themselves.
        doc.ToWorkingRot(motion * *moved->GetPosition() - *reference->GetPosition(), deviation);
        line.Format("  %s  %s %f%s %f%s %f%s %f", reference->GetName().GetString(), Words("dx").GetString(),
                    deviation.x, Words(", dy").GetString(), deviation.y, Words(", dz").GetString(), deviation.z,
                    Words(", dMag").GetString(), deviation.Length());
        lines.Add(line);
    }

    DResiduals review;
    // The dialog gets a pointer to the local list, which therefore has to live until DoModal
    // returns.
    review.m_pLines = &lines;
    review.m_strHeading = Words("Mirror Frame and Locator Point Alignment");
    if (review.DoModal() != IDOK)
        return;
    // The record changes only after acceptance. Scale 1 keeps the motion rigid, and the lists are
    // emptied so that no earlier picks remain in it.
    BestFitOperationWrapper& record = doc.GetBestFitOperation();
    record.m_transform = motion;
    record.m_scale = 1.0;
    record.m_objects.DeleteAll();
    record.m_instruments.DeleteAll();
    record.m_instrumentsMoved = 1;
    // The hint is a local passed by address, so it is valid only during the UpdateAllViews call.
    // The null sender means that no view is left out.
    ViewHint::SelectionStart start(SelectionMode::TransformSelectedObjects, nullptr);
    doc.UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

namespace
{
const bool g_mirrorCubeAlignmentBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnAnalysisBestFitTransformationMirrorCubeFramesAndLocators",
                              [](SelectionBodyCall& call) { call.doc.MirrorCubeFramesAndLocators(); });
    return true;
}();
} // namespace

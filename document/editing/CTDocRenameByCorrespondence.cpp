// CTDoc: the points of a group renamed after the reference points a matcher pairs them with, by
// proximity or by the distances between the points.
#include "document/CTDoc.h"

#include "cad/DResiduals.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/AutoCorrespondVectors.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"

#include <vector>

namespace
{

const bool g_renameByCorrespondenceBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditRenamePointsByAutoCorresponding2GroupsInterPoint",
                              [](SelectionBodyCall& call) { call.doc.RenamePointsByInterPointDistance(); });
    SelectionBodies::Register("CTDoc::OnEditRenamePointsByAutoCorresponding2GroupsProximity",
                              [](SelectionBodyCall& call) { call.doc.RenamePointsByProximity(); });
    return true;
}();

std::vector<Vector> Positions(const Container& group)
{
    std::vector<Vector> positions;
    const ContainerTargetArray& points = group.GetTargets();
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        positions.push_back(*points.GetAt(i)->GetPosition());
    return positions;
}

} // namespace

bool CTDoc::ProposeCorrespondingNames(const Container& references, const Container& group, double threshold,
                                      AutoCorrespondVectors& matcher, CStringArray& names)
{
    matcher.SetThreshold(threshold);
    matcher.SetReferences(Positions(references));
    matcher.SetPoints(Positions(group));
    if (!matcher.Run() || matcher.GetPairs().empty())
        return false;

    const ContainerTargetArray& points = group.GetTargets();
    names.RemoveAll();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        CString name = "Orig. " + points.GetAt(i)->GetName();
        for (uint32_t pair : matcher.GetPairs())
            if (AutoCorrespondVectors::PointOf(pair) == int(i) &&
                AutoCorrespondVectors::ReferenceOf(pair) < int(references.GetTargets().GetSize())) {
                name =
                    references.GetTargets().GetAt((unsigned long)AutoCorrespondVectors::ReferenceOf(pair))->GetName();
                break;
            }
        names.Add(name);
    }
    return true;
}

bool CTDoc::ReviewProposedNames(const Container& group, const CStringArray& names)
{
    const ContainerTargetArray& points = group.GetTargets();
    CStringArray lines;
    CString line;
    // Both kinds of line are shown untranslated.
    line.Format("Proposed name changes for group: %s", group.GetName().GetString());
    lines.Add(line);
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        line.Format("%s -> %s", points.GetAt(i)->GetName(), names[INT_PTR(i)]);
        lines.Add(line);
    }
    DResiduals proposals;
    proposals.m_pLines = &lines;
    proposals.m_strHeading = BKWLang.Get("Residuals");
    DlgFontCode::PreModalWithFont(&proposals, DResiduals::IDD);
    return proposals.DoModal() == IDOK;
}

bool CTDoc::RenameGroupByCorrespondence(const BlobRef& reference, const BlobRef& group, double threshold,
                                        bool verify, AutoCorrespondVectors& matcher)
{
    const Container* references = m_pCollections->GetTargetGroup(reference);
    Container* renamed = m_pCollections->GetTargetGroup(group);
    if (!references || !renamed)
        return false;
    CStringArray names;
    if (!ProposeCorrespondingNames(*references, *renamed, threshold, matcher, names))
        return false;
    if (verify && !ReviewProposedNames(*renamed, names))
        return false;
    const ContainerTargetArray& points = renamed->GetTargets();
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        renamed->RenameTarget(TargetIndex(int(i)), names[INT_PTR(i)]);
    return true;
}

bool CTDoc::RenameGroupByProximity(const BlobRef& reference, const BlobRef& group, double threshold, bool verify)
{
    ProximityAutoCorrespondVectors matcher;
    if (!RenameGroupByCorrespondence(reference, group, threshold, verify, matcher))
        return false;
    UpdateTreeAndView();
    return true;
}

bool CTDoc::RenameGroupByInterPointDistance(const BlobRef& reference, const BlobRef& group, double threshold,
                                            bool verify)
{
    InterPointDistanceAutoCorrespondVectors matcher;
    if (!RenameGroupByCorrespondence(reference, group, threshold, verify, matcher))
        return false;
    UpdateTreeAndView();
    return true;
}

void CTDoc::RenamePointsByInterPointDistance()
{
    RenamePickedGroupByCorrespondence(&CTDoc::RenameGroupByInterPointDistance, "Inter-point distance match tolerance",
                                      InterPointDistanceAutoCorrespondVectors::kDefaultTolerance);
}

void CTDoc::RenamePointsByProximity()
{
    RenamePickedGroupByCorrespondence(&CTDoc::RenameGroupByProximity, "Proximity distance match tolerance",
                                      ProximityAutoCorrespondVectors::kDefaultTolerance);
}

void CTDoc::RenamePickedGroupByCorrespondence(bool (CTDoc::*rename)(const BlobRef&, const BlobRef&, double, bool),
                                              const char* prompt, double defaultInches)
{
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() < 2)
        return;
    const auto* reference = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0));
    const auto* renamed = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(1));
    if (!reference || !renamed || !m_pCollections->IsValidGroupRef(*reference) ||
        !m_pCollections->IsValidGroupRef(*renamed))
        return;
    const BlobRef referenceGroup = *reference;
    const BlobRef group = *renamed;
    double tolerance = defaultInches * InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get(prompt), tolerance))
        return;
    (this->*rename)(referenceGroup, group, tolerance, true);
}

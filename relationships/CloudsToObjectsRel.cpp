/*
 * Relates point clouds to objects by projecting a sample of the cloud points onto them. The
 * document does the geometry; this class supplies the clouds, sampler, objects and options, and
 * turns the resulting values into labels, vector groups and report rows. Picking is spread over
 * two calls: HandleCommand starts it and remembers which list is meant, and SetFromSelection later
 * replaces that list and updates the relationship.
 */
#include "relationships/CloudsToObjectsRel.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CMenu.h"
#include "relationships/ReferenceLists.h"
#include "relationships/RelationshipPicks.h"
#include "reports/GReportTable.h"
#include "res/resource.h"

IMPLEMENT_SERIAL(CloudsToObjectsRel, PointsToObjectsRel, 0)

namespace
{
// A new relationship keeps at most 200 cloud points, or every 20th once switched to that choice.
constexpr int kCloudSampleEvery = 20;
constexpr int kCloudSampleAtMost = 200;
} // namespace

CloudsToObjectsRel::CloudsToObjectsRel()
{
    GetSubSampler().Set(SubSampler::atMostN, kCloudSampleEvery, kCloudSampleAtMost);
}

// The base class data comes first, then this class's own version byte. Reading must keep that
// order, and the loaded version is not used further.
void CloudsToObjectsRel::Serialize(CArchive& ar)
{
    PointsToObjectsRel::Serialize(ar);
    BYTE version = kVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}

// Without a document both outputs are left as they were passed in.
void CloudsToObjectsRel::ComputeDeviations(GenVec& deviations, std::vector<BYTE>& flags)
{
    if (CTDoc* doc = GetDocument())
        doc->ComputeCloudsToObjectsDeviations(GetClouds(), GetSubSampler(), GetObjectIndex(), GetProjectionOptions(),
                                              deviations, flags);
}

// Labels count from zero, p0, p1 and so on, one for each current value. They match the row labels
// built in GetReportTable.
void CloudsToObjectsRel::GetPointLabels(CStringArray& labels)
{
    labels.RemoveAll();
    for (int i = 0; i < GetValues().GetSize(); ++i) {
        CString label;
        label.Format("p%d", i);
        labels.Add(label);
    }
}

void CloudsToObjectsRel::FillVectorGroup(VectorContainer& group)
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    // Names the existing group as the one to reuse. MakeVectorGroupNamed passes no such reference.
    const BlobRef reuse = group.GetRef();
    doc->ProjectCloudsToObjects(GetClouds(), GetSubSampler(), GetObjects(), AutomaticGroupOptions(), false, this,
                                &reuse);
}

bool CloudsToObjectsRel::MakeVectorGroupNamed(const CString&, const CString& group, bool)
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return false;
    EvaluateIfNeeded();
    // A reference to the relationship's own options, so the prefix and the cleared outputs 4, 5
    // and 6 remain set after the call.
    SurfProjOpts& options = GetProjectionOptions();
    options.m_strResultsPrefix = group;
    for (int output = 4; output < 7; ++output)
        options.m_bOutput[output] = 0;
    doc->ProjectCloudsToObjects(GetClouds(), GetSubSampler(), GetObjects(), options, false, this);
    doc->UpdateTreeAndView();
    return true;
}

bool CloudsToObjectsRel::GetReportTable(GReportTable& table)
{
    EvaluateIfNeeded();
    if (const CTDoc* doc = GetDocument())
        table.decimals = doc->m_nDecimalPlaces;
    table.widthPercent = 50;
    table.title = GetReportTitle();
    // Labels span columns 0 and 1, and values start at column 2. Values take two columns when
    // point rows are present, to line up with the "Point Deviations" heading.
    const int valueSpan = HasPointRows() ? 2 : 1;
    // The next free row, carried through both sections. With three points and both sections, the
    // heading is row 0, the points 1 to 3, the spacer 4 and the summary 5 to 7.
    UINT row = 0;
    if (HasPointRows()) {
        table.AddTextCell(0, 0, BKWLang.Get("Cloud Point"), 2);
        table.AddTextCell(0, 2, BKWLang.Get("Point Deviations"), 2);
        table.SetHeaderRowCount(1);
        const GenVec& values = GetValues();
        row = 1;
        // The placeholder takes up a row, so with no values the spacer moves to row 2 and the
        // summary starts at row 3.
        if (values.GetSize() == 0)
            table.AddTextCell(row++, 0, BKWLang.Get("No Cloud Points"), 2);
        for (int i = 0; i < values.GetSize(); ++i, ++row) {
            CString label;
            label.Format("p%d", i);
            table.AddTextCell(row, 0, label, 2);
            table.AddDoubleCell(row, 2, values[i], 2);
        }
        table.SetColumnTolerance(2, GetResultTolerance());
    }
    if (HasSummaryRows()) {
        if (HasPointRows()) {
            table.AddTextCell(row, 0, " ");
            table.AddTextCell(row, 2, " ");
            ++row;
        }
        const GenVec& values = GetValues();
        table.AddTextCell(row, 0, BKWLang.Get("Max Abs. Deviation"), 2);
        table.AddDoubleCell(row++, 2, values.AbsMax(), valueSpan);
        table.AddTextCell(row, 0, BKWLang.Get("RMS Deviation"), 2);
        table.AddDoubleCell(row++, 2, values.RMS(), valueSpan);
        table.AddTextCell(row, 0, BKWLang.Get("Number of Points"), 2);
        table.AddIntCell(row++, 2, values.GetSize(), valueSpan);
    }
    // Left, left, right; the heading row centred.
    table.SetColumnAlignment(0, 0);
    table.SetColumnAlignment(1, 0);
    table.SetColumnAlignment(2, 2);
    // Without point rows there is no heading, and row 0 is the first summary line, which keeps the
    // column alignment.
    if (HasPointRows()) {
        table.SetCellAlignment(0, 0, 1);
        table.SetCellAlignment(0, 2, 1);
    }
    return true;
}

void CloudsToObjectsRel::HandleCommand(int& commandId)
{
    if (commandId == int(ID_REPICK_FIRST))
        BeginRelationshipPicks(*this, SelectionMode::RelationshipClouds);
    else if (commandId == int(ID_REPICK_SECOND))
        BeginRelationshipPicks(*this, SelectionMode::RelationshipObjects);
    // Stored for any command, so that SetFromSelection can tell which list the picks are for.
    m_pendingCommand = commandId;
}

bool CloudsToObjectsRel::HandleContextMenu(UINT commandId, CMenu* menu)
{
    return AttachPickMenu(menu, commandId, "Point Clouds to Objects");
}

bool CloudsToObjectsRel::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    // -1 means that no command was given, and the one remembered by HandleCommand applies.
    if (command != -1)
        m_pendingCommand = command;
    BKWObArray<BlobRef> picked;
    for (const CollectionRef* pick : picks) {
        // TargetRef must be tested first: it is also a BlobRef, and the second branch would copy
        // just its BlobRef part. Picks of neither type are dropped.
        if (const auto* point = dynamic_cast<const TargetRef*>(pick))
            picked.Add(new TargetRef(*point));
        else if (const auto* reference = dynamic_cast<const BlobRef*>(pick))
            picked.Add(new BlobRef(*reference));
    }
    // The list that was not picked is copied and handed back unchanged, because
    // SetPointsAndObjects takes both together.
    if (m_pendingCommand == int(ID_REPICK_FIRST)) {
        BKWObArray<BlobRef> objects;
        CopyReferenceList(GetObjects(), objects);
        SetPointsAndObjects(picked, objects);
    } else if (m_pendingCommand == int(ID_REPICK_SECOND)) {
        const BKWObArray<BlobRef> clouds(GetClouds());
        SetPointsAndObjects(clouds, picked);
    }
    // Resets the choice so that a later selection does not reuse it. With no repick pending, the
    // picks change neither list, but the update still runs and true is returned.
    m_pendingCommand = -1;
    Update(true);
    return true;
}

// Plan command "Quick Align": the six-point Quick Align of instruments (and objects) to the CAD model,
// with the six surface points taken from nominal points or picked by the operator. The step waits;
// the guide posts its outcome when the operator accepts the motion or closes the guide, and the
// view when the picking is cancelled.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/guide/Guide.h"
#include "document/selection/SelectionWrapper.h"
#include "document/surfaces/ShapeManager.h"
#include "objects/CadFace.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "view/CTView.h"

#include <vector>

namespace
{

constexpr LONG kQuickAlignCommand = 2675;

const PresetView* FindStoredView(const CTDoc& doc, const CString& name)
{
    for (INT_PTR i = 0; i < doc.m_presetViews.GetSize(); ++i)
        if (StringHelper::NameCompare(doc.m_presetViews.GetAt(i)->m_strName, name))
            return doc.m_presetViews.GetAt(i);
    return nullptr;
}

// The closest surface point of each nominal point becomes a pick, seen from the named stored view (the
// last one found so far when a name has none) or else from the current view. False unless every
// nominal point found a face.
bool PickNominalPoints(CTDoc& doc, CTView& view, const BKWObArray<TargetRef>& points, const CStringArray& viewNames)
{
    SelectionWrapper& selection = *doc.m_pSelection;
    const CollectionArray& database = doc.GetDatabase();
    const PresetView* remembered = nullptr;
    for (unsigned long k = 0; k < points.GetSize(); ++k) {
        const Target* point = database.GetTarget(*points.GetAt(k));
        Vector hit, normal;
        std::vector<CadFace> faces;
        if (!point || !doc.m_pShapeManager->FindClosestPoint(*point->GetPosition(), hit, normal, faces) || faces.empty())
            continue;
        selection.pickLocations.Add(hit);
        selection.facePicks.push_back(faces.front());
        if (INT_PTR(k) < viewNames.GetSize())
            if (const PresetView* stored = FindStoredView(doc, viewNames[INT_PTR(k)]))
                remembered = stored;
        if (remembered) {
            selection.pickViews->AddCopy(*remembered);
        } else {
            PresetView current;
            current.m_bRestoreZoom = TRUE;
            view.CapturePresetView(current);
            selection.pickViews->AddCopy(current);
        }
        doc.GetGuide().BeginQuickAlignPicking();
    }
    return int(selection.facePicks.size()) == Guide::kQuickAlignPoints;
}

} // namespace

int CTDoc::MPQuickAlignStep(MPStep& step)
{
    BKWObArray<InstrumentRef> instruments;
    bool found = false;
    bool missing = false;
    if (!step.GetInstrumentList(0, instruments, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading Instrument List Argument"));
    if (!found || instruments.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No Instruments Found"));

    BKWObArray<BlobRef> objects;
    bool objectsMissing = false;
    if (!step.GetObjectNameList(1, objects, found, objectsMissing))
        return FailStep(*this, step, BKWLang.Get("Error reading Object List Argument"));
    // Partial Success at once: the plan goes on, and the guide's later result for this step is ignored.
    if (objectsMissing) {
        ReportMPError(BKWLang.Get("Not All Objects Specified Were Found"));
        step.ReportPartialSuccess();
    }

    BKWObArray<TargetRef> points;
    if (!step.GetPointNameList(2, points, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading Point List Argument"));
    if (points.GetSize() != 0 && int(points.GetSize()) != Guide::kQuickAlignPoints)
        return FailStep(*this, step, BKWLang.Get("Must Specify 6 Nominal Points"));
    CStringArray viewNames;
    if (!step.GetStringList(3, 510, viewNames))
        return FailStep(*this, step, BKWLang.Get("Error reading Nominal Point of View List Argument"));

    CTView* view = GetCurrentView();
    if (!view)
        return FailStep(*this, step, BKWLang.Get("Quick Align needs the 3-D view."));
    view->BeginSelection(SelectionMode::GuideStartSixPointAlign, nullptr, FALSE);
    SelectionWrapper& selection = *m_pSelection;
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        selection.firstStagePicks.Add(new InstrumentRef(*instruments.GetAt(i)));
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        selection.secondStagePicks.Add(new BlobRef(*objects.GetAt(i)));
    Guide& guide = GetGuide();

    if (points.GetSize() != 0) {
        if (!PickNominalPoints(*this, *view, points, viewNames)) {
            // No picking is left to the operator: the mode ends with the step.
            guide.EndQuickAlignPicking();
            EndSelectionMode();
            selection.Clear();
            return FailStep(*this, step,
                            BKWLang.Get("Unable to find closest surface for each nominal point specified."));
        }
        EndSelectionMode();
        guide.StartQuickAlign(selection);
    } else {
        selection.step = 2;
        view->DrawSelectionPrompt();
    }

    MPResult pending(kQuickAlignCommand);
    pending.SetStepIndex(step.m_stepIndex);
    SetMPResult(pending);
    return 1;
}

namespace
{

const MPCommandRegistration quickAlign(kQuickAlignCommand, &DocumentMember<&CTDoc::MPQuickAlignStep>);

} // namespace

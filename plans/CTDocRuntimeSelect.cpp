// Runtime selects: a plan step hands the operator a prompt in the 3-D view and waits; the view's
// selection mode ends (or ESC cancels it) and the picks become a name or a reference list in the
// step's result argument.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPNameArguements.h"
#include "view/CTView.h"
#include "view/selection/PickKind.h"
#include "view/selection/SelectionPrompts.h"

namespace
{

const bool g_runtimeSelectBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::FinishPlanSelection",
                              [](SelectionBodyCall& call) { call.doc.CompleteRuntimeSelect(); });
    return true;
}();

bool IsRuntimeSelectCommand(int id)
{
    switch (id) {
    case 1004:
    case 1013:
    case 1014:
    case 1016:
    case 1017:
    case 1025: return true;
    default: return false;
    }
}

// Whether the plan still holds the step: a waiting step may have gone with its plan.
bool HoldsStep(const MPWrapper& plan, const MPStep* step)
{
    for (int i = 0; i < plan.GetStepCount(); ++i) {
        if (plan.GetStepAt(i) == step)
            return true;
    }
    return false;
}

// The point a reference designates as a point name; false when it designates none.
bool PointName(const CollectionArray& database, const TargetRef& point, MPPointName& name)
{
    if (!database.IsValidTargetRef(point))
        return false;
    name.m_collection = database.GetCollection(point)->GetName();
    name.m_group = database.GetTargetGroup(point)->GetName();
    name.m_target = database.GetTarget(point)->GetName();
    return true;
}

// A new entry for a list of the waiting step, owned by it and the active plan, in its first mode.
template <class Entry> Entry* NewEntry(MPStep& step)
{
    auto* entry = new Entry;
    const CTApp* app = GetTheApp();
    entry->SetWrapper(app ? app->GetActiveMP() : step.GetWrapper());
    entry->SetStep(&step);
    entry->GetMode();
    return entry;
}

// Replaces the list in argument 1 of the step by the entries and reports success; failure (and the
// entries deleted) when the argument cannot be read.
void WriteList(MPStep& step, int typeCode, BKWObArray<MPArguement>& entries)
{
    auto* list = step.GetArgumentAs<MPArgReturnArgList>(1, typeCode);
    if (!list) {
        entries.DeleteAll();
        return;
    }
    list->m_entries.DeleteAll();
    entries.MoveAllTo(list->m_entries);
    step.ReportSuccess();
}

} // namespace

bool CTDoc::BeginRuntimeSelect(const CString& prompt, int pickKind, bool onePick, MPStep* step, int commandId)
{
    // A headless run has nobody to pick, whatever views it keeps.
    const CTApp* app = GetTheApp();
    CTView* view = app && app->IsHeadless() ? nullptr : GetCurrentView();
    if (!view || !m_pSelection)
        return false;
    m_nPendingPlanSelection = commandId;
    m_pPendingPlanStep = step;
    const SelectionMode mode = onePick ? SelectionMode::PlanPoint : SelectionMode::PlanPoints;
    EnsureSelectionPromptTables();
    BKWObArray<Item>& prompts = SelectionPrompts[ModeNumber(mode)];
    if (prompts.GetSize() == 0)
        prompts.Add(new Item);
    prompts[0].m_text = prompt;
    prompts[0].m_kind = static_cast<PickKind>(BYTE(pickKind));
    view->BeginSelection(mode, nullptr, FALSE);
    return true;
}

bool CTDoc::CompleteRuntimeSelect()
{
    const CTApp* app = GetTheApp();
    MPWrapper* active = app ? app->GetActiveMP() : nullptr;
    if (!active)
        return false;
    const int id = m_nPendingPlanSelection;
    MPStep* step = m_pPendingPlanStep;
    m_nPendingPlanSelection = 0;
    m_pPendingPlanStep = nullptr;
    // A step whose plan is no longer the active one is not touched.
    if (step && !HoldsStep(*active, step))
        step = nullptr;
    if (id == 0) {
        if (step)
            step->ReportFailure();
        return false;
    }
    if (!IsRuntimeSelectCommand(id))
        return false;
    if (!step)
        return true;
    switch (id) {
    case 1004: FinishRuntimeSelectCollection(*step); break;
    case 1013: FinishRuntimeSelectPoint(*step); break;
    case 1017: FinishRuntimeSelectObject(*step); break;
    case 1014: FinishRuntimeSelectPointList(*step); break;
    case 1016: FinishRuntimeSelectObjectList(*step); break;
    default: FinishRuntimeSelectInstrumentList(*step); break;
    }
    return true;
}

void CTDoc::FinishRuntimeSelectCollection(MPStep& step)
{
    const CollectionRef* pick = m_pSelection->GetSelectedCount() > 0 ? m_pSelection->GetSelectedRef(0) : nullptr;
    if (!pick || !GetDatabase().IsValidCollection(*pick)) {
        step.ReportFailure();
        return;
    }
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!name)
        return;
    name->m_value = GetDatabase().GetCollection(*pick)->GetName();
    step.ReportSuccess();
}

void CTDoc::FinishRuntimeSelectPoint(MPStep& step)
{
    const auto* pick = m_pSelection->GetSelectedCount() > 0 ? dynamic_cast<TargetRef*>(m_pSelection->GetSelectedRef(0))
                                                            : nullptr;
    MPPointName found;
    if (!pick || !PointName(GetDatabase(), *pick, found)) {
        step.ReportFailure();
        return;
    }
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    if (!name)
        return;
    name->m_value.CopyFrom(found);
    step.ReportSuccess();
}

void CTDoc::FinishRuntimeSelectObject(MPStep& step)
{
    const auto* pick = m_pSelection->GetSelectedCount() > 0 ? dynamic_cast<BlobRef*>(m_pSelection->GetSelectedRef(0))
                                                            : nullptr;
    if (!pick || !GetDatabase().IsValidBlobRef(*pick)) {
        step.ReportFailure();
        return;
    }
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!name)
        return;
    Blob& object = *GetDatabase().GetBlob(*pick);
    name->m_value.m_collection = GetDatabase().GetCollection(*pick)->GetName();
    name->m_value.m_object = object.GetName();
    name->m_value.m_type = object.GetTypeNameTranslated();
    step.ReportSuccess();
}

void CTDoc::FinishRuntimeSelectPointList(MPStep& step)
{
    BKWObArray<MPArguement> entries;
    for (unsigned long i = 0; i < m_pSelection->pointPicks.GetSize(); ++i) {
        MPPointName found;
        if (!PointName(GetDatabase(), *m_pSelection->pointPicks.GetAt(i), found))
            continue;
        auto* entry = NewEntry<MPPointNameArguement>(step);
        entry->Own().m_value.CopyFrom(found);
        entries.Add(entry);
    }
    if (entries.GetSize() == 0) {
        step.ReportFailure();
        return;
    }
    WriteList(step, 143, entries);
}

void CTDoc::FinishRuntimeSelectObjectList(MPStep& step)
{
    BKWObArray<MPArguement> entries;
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i) {
        const auto* pick = dynamic_cast<BlobRef*>(m_pSelection->GetSelectedRef(i));
        if (!pick || !GetDatabase().IsValidBlobRef(*pick))
            continue;
        auto* entry = NewEntry<MPCollectionObjectNameArguement>(step);
        MPObjectName& name = entry->Own().m_value;
        name.m_collection = GetDatabase().GetCollection(*pick)->GetName();
        name.m_object = GetDatabase().GetBlob(*pick)->GetName();
        TypeNameFromObject(GetDatabase().GetBlob(*pick), name.m_type);
        entries.Add(entry);
    }
    if (entries.GetSize() == 0) {
        step.ReportFailure();
        return;
    }
    WriteList(step, 198, entries);
}

void CTDoc::FinishRuntimeSelectInstrumentList(MPStep& step)
{
    BKWObArray<MPArguement> entries;
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i) {
        const auto* pick = dynamic_cast<InstrumentRef*>(m_pSelection->GetSelectedRef(i));
        if (!pick || !GetDatabase().IsValidInstrumentRef(*pick))
            continue;
        auto* entry = NewEntry<MPCollectionInstrumentIDArguement>(step);
        MPObjectName& name = entry->Own().m_value;
        name.m_collection = GetDatabase().GetCollection(*pick)->GetName();
        name.m_object.Format("%d", int(pick->GetInstrumentIndex().GetIndex()));
        entries.Add(entry);
    }
    if (entries.GetSize() == 0) {
        step.ReportFailure();
        return;
    }
    WriteList(step, 501, entries);
}

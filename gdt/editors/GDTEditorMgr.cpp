/*
 * Opens modeless editors and owns one tracker for each, while the pointers to edited annotations
 * and to the grabbed preview own nothing. Opening stores the tracker first, hands the item to the
 * new editor, then makes the window. Closing runs the other way: the dialog reports to its
 * tracker, which has the manager erase it, so a tracker pointer is dead once its editor has
 * closed. The remaining functions walk the tracker list to clear or refresh what open editors
 * refer to.
 */
#include "gdt/editors/GDTEditorMgr.h"

#include "gdt/Annotation.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/editors/DEditGDTCheck.h"
#include "gdt/editors/DEditGDTDatum.h"
#include "olmarek/ui/DlgFontCode.h"
#include "view/CTView.h"

#include <algorithm>

using Tracker = GDTEditorMgr::GDTEditorModelessDialogTracker;

Tracker::GDTEditorModelessDialogTracker(GDTEditorMgr* manager) : m_manager(manager) {}

Tracker::~GDTEditorModelessDialogTracker() = default;

void Tracker::OnDialogClosed()
{
    // The manager's call below destroys this tracker, so the pointer is copied out first and no
    // member may be touched afterwards.
    GDTEditorMgr* manager = m_manager;
    manager->OnEditorClosed(this);
    if (CTView* view = GetCurrentView())
        view->Invalidate(TRUE);
}

void Tracker::SetPlacement(const Vector& origin)
{
    // A null pointer means that no placement was ever set, which keeps an origin of (0, 0, 0)
    // usable as a real position.
    if (!m_placement)
        m_placement = std::make_unique<Vector>();
    *m_placement = origin;
}

bool Tracker::GetPlacement(Vector& origin) const
{
    if (!m_placement)
        return false;
    origin = *m_placement;
    return true;
}

GDTEditor* Tracker::GetEditor() const
{
    return dynamic_cast<GDTEditor*>(GetDlg());
}

GDTEditorMgr::GDTEditorMgr() = default;

template <class Editor, class Setup> Tracker* GDTEditorMgr::Open(const Vector* origin, Setup setup)
{
    // The list may grow while editors are open; that moves the owning pointers but not the
    // trackers, so the raw pointer returned here stays valid.
    m_trackers.push_back(std::make_unique<Tracker>(this));
    Tracker* tracker = m_trackers.back().get();
    auto* editor = new Editor(tracker, nullptr);
    setup(*editor, *tracker);
    if (origin)
        tracker->SetPlacement(*origin);
    // The setup has already run, so the window is created with its item in place. Without a window
    // no close is reported, hence the explicit removal of editor and tracker.
    if (!DlgFontCode::PreModelessWithFont(editor, Editor::IDD)) {
        delete editor;
        OnEditorClosed(tracker);
        return nullptr;
    }
    editor->ShowWindow(SW_SHOW);
    return tracker;
}

GDTEditorMgr::~GDTEditorMgr()
{
    CloseAllEditors();
}

Tracker* GDTEditorMgr::OpenDatumEditor(std::unique_ptr<DatumBase> datum, const Vector* origin, AnnotateDatum* edited,
                                       int mirrored)
{
    return Open<DEditGDTDatum>(origin, [&](DEditGDTDatum& editor, Tracker& tracker) {
        editor.SetDatum(std::move(datum), mirrored);
        tracker.m_editedDatumAnnotation = edited;
    });
}

Tracker* GDTEditorMgr::OpenCheckEditor(int kind, std::unique_ptr<FeatureCheckBase> check, const Vector* origin,
                                       Annotation* edited, int mirrored)
{
    return Open<DEditGDTCheck>(origin, [&](DEditGDTCheck& editor, Tracker& tracker) {
        editor.SetCheck(kind, std::move(check), mirrored);
        tracker.m_editedCheckAnnotation = edited;
    });
}

void GDTEditorMgr::OnEditorClosed(Tracker* tracker)
{
    auto found = std::find_if(m_trackers.begin(), m_trackers.end(),
                              [tracker](const std::unique_ptr<Tracker>& entry) { return entry.get() == tracker; });
    if (found == m_trackers.end())
        return;
    // A drag ends with its editor, otherwise the next mouse move would write to a preview that is
    // gone.
    if (m_grabbedTracker == tracker) {
        m_grabbed = nullptr;
        m_grabbedTracker = nullptr;
    }
    // A tracker that still holds its dialog closes it quietly as it goes.
    m_trackers.erase(found);
}

void GDTEditorMgr::CloseAllEditors()
{
    // Closing a dialog erases its tracker from the member list, which would invalidate an iterator
    // over it; the loop therefore runs over a copy.
    std::vector<Tracker*> open;
    for (const auto& tracker : m_trackers)
        open.push_back(tracker.get());
    for (Tracker* tracker : open)
        tracker->CloseDialog();
    // Editors whose window was never made have no close to report.
    m_trackers.clear();
    m_grabbed = nullptr;
    m_grabbedTracker = nullptr;
}

void GDTEditorMgr::ClearHighlights()
{
    if (m_highlightFaces.empty())
        return;
    m_highlightFaces.clear();
    if (CTView* view = GetCurrentView())
        view->Invalidate(TRUE);
}

void GDTEditorMgr::ForgetEditedAnnotation(const Annotation* annotation)
{
    for (const auto& tracker : m_trackers) {
        if (tracker->m_editedDatumAnnotation == annotation)
            tracker->m_editedDatumAnnotation = nullptr;
        if (tracker->m_editedCheckAnnotation == annotation)
            tracker->m_editedCheckAnnotation = nullptr;
    }
}

void GDTEditorMgr::RefreshCheckEditors(DatabaseItem* item)
{
    auto* check = dynamic_cast<FeatureCheckBase*>(item);
    if (!check)
        return;
    // Several editors may show the same check, so the search goes on after a match.
    for (const auto& tracker : m_trackers)
        if (GDTEditor* editor = tracker->GetEditor(); editor && editor->GetEditedCheck() == check)
            editor->RefreshProperties();
}

#pragma once
// The document's modeless GD&T editors (datum and check annotation editors): opens them, keeps one
// tracker per open editor, draws their preview annotations in the 3-D view, lets the operator drag
// a preview and highlights the CAD faces of the current GD&T face pick.
#include "objects/CadFace.h"
#include "olmarek/Vector.h"
#include "platform/core/CString.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <memory>
#include <vector>

class Annotation;
class AnnotateDatum;
class CTView;
class DatabaseItem;
class DatumBase;
class FeatureCheckBase;
class GDTEditor;

class GDTEditorMgr
{
public:
    class GDTEditorModelessDialogTracker : public ModelessDialogTracker
    {
    public:
        explicit GDTEditorModelessDialogTracker(GDTEditorMgr* manager);
        ~GDTEditorModelessDialogTracker() override;
        void OnDialogClosed() override;

        void SetPlacement(const Vector& origin);
        bool GetPlacement(Vector& origin) const;
        // The open editor, or null.
        GDTEditor* GetEditor() const;

        // The annotations the editors replace when they create theirs; not owned.
        AnnotateDatum* m_editedDatumAnnotation = nullptr;
        Annotation* m_editedCheckAnnotation = nullptr;

    private:
        GDTEditorMgr* m_manager;
        std::unique_ptr<Vector> m_placement;
    };
    using Tracker = GDTEditorModelessDialogTracker;

    GDTEditorMgr();
    GDTEditorMgr(const GDTEditorMgr&) = delete;
    GDTEditorMgr& operator=(const GDTEditorMgr&) = delete;
    virtual ~GDTEditorMgr();

    // Every call opens a new editor. The datum editor takes the datum over; so does the check
    // editor (kind 1 a GD&T check, 2 one of the program's own checks).
    Tracker* OpenDatumEditor(std::unique_ptr<DatumBase> datum, const Vector* origin, AnnotateDatum* edited,
                             int mirrored);
    Tracker* OpenCheckEditor(int kind, std::unique_ptr<FeatureCheckBase> check, const Vector* origin,
                             Annotation* edited, int mirrored);
    void OnEditorClosed(Tracker* tracker);
    void CloseAllEditors();
    const std::vector<std::unique_ptr<Tracker>>& GetTrackers() const { return m_trackers; }

    // Previews and highlighted faces (view/render/items).
    void Draw(CTView* view);
    // True when the press grabbed a preview; the view then ignores the click.
    bool OnLButtonDown(CTView* view, UINT flags, const int point[2]);
    void OnLButtonUp(CTView* view);
    void OnMouseMove(CTView* view, UINT flags, const int point[2]);
    bool IsDragging() const { return m_grabbed != nullptr; }

    void AddHighlightFace(const CadFace& face) { m_highlightFaces.push_back(face); }
    void ClearHighlights();
    const std::vector<CadFace>& GetHighlightFaces() const { return m_highlightFaces; }
    // No editor replaces or restores the annotation any more (it is leaving the job).
    void ForgetEditedAnnotation(const Annotation* annotation);
    // Every open check editor of the check shows its properties again.
    void RefreshCheckEditors(DatabaseItem* item);

    // Draws a preview without associated objects with its leader cut to the first point, then
    // restores the rest of the leader behind the newly placed end.
    static void RefreshLeader(Annotation& preview, CTView* view);

private:
    // A tracker with a new editor of the class, set up by the caller, shown; null when its window
    // cannot be made.
    template <class Editor, class Setup> Tracker* Open(const Vector* origin, Setup setup);
    // The tracker of the open editor whose preview is hit, or null.
    Tracker* FindPreviewAt(CTView* view, const int point[2]) const;

    std::vector<std::unique_ptr<Tracker>> m_trackers;
    Annotation* m_grabbed = nullptr;
    Tracker* m_grabbedTracker = nullptr;
    Vector m_grabOffset;
    Vector m_grabOrigin;
    int m_grabPosition[2] = {0, 0};
    std::vector<CadFace> m_highlightFaces;
};

// What the manager needs of an open editor.
class GDTEditor
{
public:
    virtual ~GDTEditor() = default;
    // The annotation last built from the edited item; null when none.
    virtual Annotation* GetPreview() const = 0;
    // The edited item's view is the current view: the preview turns to face the viewer.
    virtual bool FollowsView() const = 0;
    // False when a dragged preview keeps its leader as it is.
    virtual bool RefreshesLeaderOnDrag() const { return true; }
    virtual FeatureCheckBase* GetEditedCheck() const { return nullptr; }
    virtual void RefreshProperties() {}
};

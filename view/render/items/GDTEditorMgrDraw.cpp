// The GD&T editors' previews and the faces of the current GD&T face pick in the 3-D view.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "gdt/Annotation.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "platform/ui/CDialog.h"
#include "view/CTView.h"
#include "view/render/GLStateSaver.h"
#include "view/render/items/CadFaceDraw.h"

void GDTEditorMgr::Draw(CTView* view)
{
    for (const auto& tracker : m_trackers) {
        GDTEditor* editor = tracker->GetEditor();
        CDialog* dialog = tracker->GetDlg();
        Annotation* preview = editor ? editor->GetPreview() : nullptr;
        if (!preview || !dialog->m_hWnd || !dialog->IsWindowVisible())
            continue;
        if (editor->FollowsView()) {
            preview->m_placement.SetRotation(view->GetViewingTransform());
            RefreshLeader(*preview, view);
        }
        const bool active = preview->IsActive();
        if (preview == m_grabbed)
            preview->SetActive(true);
        preview->Draw(view);
        preview->SetActive(active);
    }
    CTDoc* document = view->GetDocument();
    for (const CadFace& face : m_highlightFaces) {
        GLStateSaver state;
        view->SetMaterialColor(RGB(255, 0, 0), 1.0f, 75.0f);
        glLineWidth(3.0f);
        DrawCadFace(document, face);
        glLineWidth(1.0f);
    }
}

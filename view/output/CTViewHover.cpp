// The hover read-out's side in the view: View > Hover opens it on the view's dialog tracker, mouse
// movements feed it, and the hovered item is marked over the last frame.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "document/display/GLBackground.h"
#include "objects/Blob.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "view/CTView.h"
#include "view/output/DHover.h"
#include "view/render/GLSurface.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

namespace
{
constexpr int kPointMarkHalfWidth = 10;
constexpr int kPointMarkTick = 5;
} // namespace

void CTView::OnViewHover()
{
    if (!GetDocument() || m_pDialogTracker->IsAlreadyPopped(true))
        return;
    auto* hover = new DHover(m_pDialogTracker.get());
    if (!DlgFontCode::PreModelessWithFont(hover, DHover::IDD)) {
        delete hover;
        return;
    }
    hover->ShowWindow(SW_SHOW);
}

void CTView::UpdateHoverReadout(CPoint point)
{
    if (!m_pDialogTracker->IsPopped())
        return;
    if (auto* hover = dynamic_cast<DHover*>(m_pDialogTracker->GetDlg()))
        hover->UpdateAt(point);
}

void CTView::PresentWithMark(const std::vector<CPoint>& lines, int width)
{
    CTDoc* document = GetDocument();
    if (!document || !MakeCurrent())
        return;
    if (m_sceneKept)
        m_surface->RestoreScene();
    const CSize size = m_surface->GetSize();
    {
        render::Painter2D painter(size);
        if (!document->IsDrawingSuspended()) {
            RenderContext2D context(1, size.cx, size.cy, 1.0);
            DrawOverlay(painter, context);
        }
        painter.SetColor(document->GetBackground().GetContrastColor());
        painter.SetLineWidth(width);
        for (size_t i = 0; i + 1 < lines.size(); i += 2)
            painter.Line(lines[i], lines[i + 1]);
    }
    m_surface->Present();
    SetFocus();
}

void CTView::MarkPoint(const TargetRef& target)
{
    const Target* point = GetDocument() ? GetDocument()->GetDatabase().GetTarget(target) : nullptr;
    if (!point)
        return;
    int at[2];
    WorldToScreen(*point->GetPosition(), at);
    const int x = at[0], y = at[1], h = kPointMarkHalfWidth, t = kPointMarkTick;
    const CPoint corners[4] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
    std::vector<CPoint> lines;
    for (int i = 0; i < 4; ++i)
        lines.insert(lines.end(), {corners[i], corners[(i + 1) % 4]});
    lines.insert(lines.end(), {{x, y - h}, {x, y - h + t}, {x + h, y}, {x + h - t, y}, {x, y + h}, {x, y + h - t},
                               {x - h, y}, {x - h + t, y}});
    PresentWithMark(lines, 1);
}

void CTView::MarkObjectEdges(const BlobRef& object)
{
    const Blob* blob = GetDocument() ? GetDocument()->GetDatabase().GetBlob(object) : nullptr;
    if (!blob)
        return;
    std::vector<CPoint> lines;
    int from[2], to[2];
    for (int e = 0; e < blob->GetEdgeCount(); ++e) {
        const DWORD edge = blob->GetEdge(e);
        WorldToScreen(blob->GetVertex(LOWORD(edge)), from);
        WorldToScreen(blob->GetVertex(HIWORD(edge)), to);
        lines.insert(lines.end(), {{from[0], from[1]}, {to[0], to[1]}});
    }
    PresentWithMark(lines, 2);
}

void CTView::MarkVector(const VectorRef& vector)
{
    CollectionArray* database = GetDocument() ? &GetDocument()->GetDatabase() : nullptr;
    const VectorContainer* group = database ? database->GetVectorGroup(vector) : nullptr;
    const GVector* shown = database ? database->GetVector(vector) : nullptr;
    if (!group || !shown)
        return;
    int from[2], to[2];
    WorldToScreen(shown->m_base, from);
    WorldToScreen(group->GetTip(shown), to);
    PresentWithMark({{from[0], from[1]}, {to[0], to[1]}}, 2);
}

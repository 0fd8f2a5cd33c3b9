// A point cloud in the 3-D view: its points at the job's draw stride (while the view is dragged, at
// the view's fast stride) as one vertex array per block, read in place from the packed records;
// picked points drawn again in the contrast colour.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "view/CTView.h"
#include "view/render/FastRenderModeWrapper.h"

namespace
{
void SetCloudColor(COLORREF color)
{
    glColor4f(GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f, 1.0f);
}

// The first record of a block that a stride running from the cloud's first point reaches.
int FirstInBlock(int block, int stride)
{
    const long long start = (long long)block * CloudBlock::kCapacity;
    return int((stride - start % stride) % stride);
}

// Squared pixel distances below this are picks.
constexpr double kPickReach = 1000000.0;
} // namespace

void Cloud::Draw(CTView* view)
{
    FastRenderModeWrapper& fastRender = view->GetFastRenderMode();
    fastRender.AddCloud(GetPointCount(), GetDisplayStride());
    const int stride = fastRender.IsInteracting() ? fastRender.GetStep() : GetDisplayStride();
    CTDoc* document = view->GetDocument();
    const COLORREF contrast = document->GetBackground().GetContrastColor();
    const COLORREF base = IsHighlighted() ? contrast : m_color.GetColorRef();

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisable(GL_LIGHTING);
    SetCloudColor(base);
    glPointSize(GLfloat(document->m_pCloudDisplayProps->GetPointSize()));
    glEnableClientState(GL_VERTEX_ARRAY);
    bool anySelected = false;
    for (int b = 0; b < GetBlockCount(); ++b) {
        const CloudBlock& block = GetBlock(b);
        const int first = FirstInBlock(b, stride);
        if (first >= block.GetCount())
            continue;
        const int count = (block.GetCount() - first + stride - 1) / stride;
        glVertexPointer(3, GL_FLOAT, GLsizei(sizeof(CloudPoint) * size_t(stride)), &block.GetRecords()[first].x);
        glDrawArrays(GL_POINTS, 0, count);
        for (int i = first; i < block.GetCount() && !anySelected; i += stride)
            anySelected = (block.GetAt(i).flags & CloudPoint::kSelected) != 0;
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    if (anySelected) {
        SetCloudColor(contrast);
        glBegin(GL_POINTS);
        for (int b = 0; b < GetBlockCount(); ++b) {
            const CloudBlock& block = GetBlock(b);
            for (int i = FirstInBlock(b, stride); i < block.GetCount(); i += stride) {
                const CloudPoint& p = block.GetAt(i);
                if (p.flags & CloudPoint::kSelected)
                    glVertex3f(p.x, p.y, p.z);
            }
        }
        glEnd();
    }
    glPopClientAttrib();
    glPopAttrib();
}

CloudPoint* Cloud::FindNearestOnScreen(const CTView& view, int x, int y, double& squaredDistance)
{
    squaredDistance = kPickReach;
    CloudPoint* nearest = nullptr;
    CloudIndex cursor(GetDisplayStride());
    int projected[2];
    while (CloudPoint* p = GetNextPoint(cursor)) {
        view.WorldToScreen(Vector(p->x, p->y, p->z), projected);
        const double dx = projected[0] - x;
        const double dy = projected[1] - y;
        const double d2 = dx * dx + dy * dy;
        if (d2 < squaredDistance) {
            squaredDistance = d2;
            nearest = p;
        }
    }
    return nearest;
}

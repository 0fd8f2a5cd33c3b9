// An instrument's 3-D model drawn in the view, part group by part group, and its pick distance.
#include "instruments/InstrumentGraphics.h"

#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "instruments/Instrument.h"
#include "view/CTView.h"
#include "view/render/items/InstrumentDrawing.h"

#include <algorithm>

void InstrumentGraphics::Group::Draw(CTView& view, COLORREF contrast) const
{
    if (!m_visible)
        return;
    glShadeModel(GL_SMOOTH);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    for (unsigned long i = 0; i < m_parts.GetSize(); ++i)
        m_parts.GetAt(i)->Draw(view, contrast);
}

double InstrumentGraphics::Group::PickDistance(const CTView& view, CPoint point) const
{
    double best = kNoPickDistance;
    for (unsigned long i = 0; i < m_parts.GetSize(); ++i)
        best = std::min(best, m_parts.GetAt(i)->PickDistance(view, point));
    return best;
}

void InstrumentGraphics::Draw(CTView& view)
{
    if (m_owner.IsHidden())
        return;
    CTDoc* document = view.GetDocument();
    const COLORREF contrast = document ? document->GetBackground().GetContrastColor() : RGB(255, 255, 255);
    for (unsigned long i = 0; i < m_groups.GetSize(); ++i)
        m_groups.GetAt(i)->Draw(view, contrast);
    if (!document || !document->m_bShowInstrumentShots)
        return;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    m_owner.DrawObservations();
    glEnd();
    glEnable(GL_LIGHTING);
}

double InstrumentGraphics::PickDistance(const CTView& view, CPoint point) const
{
    double best = kNoPickDistance;
    for (unsigned long i = 0; i < m_groups.GetSize(); ++i)
        best = std::min(best, m_groups.GetAt(i)->PickDistance(view, point));
    return best;
}

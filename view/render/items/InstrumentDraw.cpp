// Instrument: its 3-D model and live reading drawn in the view, and its pick distance.
#include "instruments/Instrument.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "instruments/InstrumentGraphics.h"
#include "instruments/dialogs/DServoView.h"
#include "view/CTView.h"
#include "view/render/items/InstrumentDrawing.h"

namespace
{
constexpr COLORREF kLiveReadingColor = 0x00C8C8C8;
constexpr float kLiveReadingOpacity = 0.3f;
constexpr int kSphereSlices = 16;
} // namespace

void Instrument::Draw(CTView& view)
{
    m_graphics->Draw(view);
}

void Instrument::DrawObservations() {}

double Instrument::PickDistance(const CTView& view, CPoint point)
{
    return m_graphics->PickDistance(view, point);
}

void Instrument::DrawLiveReading(CTView& view)
{
    if (!m_shown || !m_readingArrived)
        return;
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    view.SetMaterialColor(kLiveReadingColor, kLiveReadingOpacity, kInstrumentShininess);
    GLUquadric* sphere = gluNewQuadric();
    glPushMatrix();
    glTranslated(m_livePoint.x, m_livePoint.y, m_livePoint.z);
    gluSphere(sphere, m_currentPlanarOffset, kSphereSlices, kSphereSlices);
    glPopMatrix();
    gluDeleteQuadric(sphere);
}

void Instrument::RefreshServoView(CTView& view) const
{
    if (const DServoView* servo = GetServoView()) {
        servo->DrawLivePoint(view);
        servo->DrawTarget(view);
    }
}

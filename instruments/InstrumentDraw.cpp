// Instrument: its 3-D model, drawn in the view, its extents and its pick distance.
#include "instruments/Instrument.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "document/CTDoc.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentListWrapper.h"
#include "view/CTView.h"

namespace
{
constexpr double kInchesPerMetre = 1.0 / 0.0254;
constexpr COLORREF kLiveReadingColor = 0x00C8C8C8;
constexpr float kLiveReadingOpacity = 0.3f;
constexpr float kShininess = 75.0f;
constexpr int kSphereSlices = 16;

void Grow(const Vector& point, Vector& minimum, Vector& maximum)
{
    minimum.SetMin(point);
    maximum.SetMax(point);
}
} // namespace

bool Instrument::LoadModel(const InstrumentListWrapper& models, const CString& programDirectory)
{
    const CTDoc* document = GetDocument();
    const double inchesToUnits = document ? document->InchesToUnitsFactor() : 1.0;
    if (!m_graphics->Load(models, m_typeCode, m_modelCode, InstrumentListWrapper::ModelFolder(programDirectory),
                          inchesToUnits))
        return false;
    UpdateModelPose();
    return true;
}

void Instrument::Draw(CTView& view)
{
    m_graphics->Draw(view);
}

void Instrument::DrawObservations() {}

void Instrument::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force)
{
    if (!force && IsHidden())
        return;
    const CTDoc* document = GetDocument();
    const double metre = kInchesPerMetre * (document ? document->InchesToUnitsFactor() : 1.0);
    const Vector origin = transform.Multiply(m_placement.GetTranslation());
    const Vector reach(metre, metre, metre);
    Grow(origin - reach, minimum, maximum);
    Grow(origin + reach, minimum, maximum);
    if (m_readingArrived)
        Grow(transform.Multiply(m_livePoint), minimum, maximum);
}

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
    view.SetMaterialColor(kLiveReadingColor, kLiveReadingOpacity, kShininess);
    GLUquadric* sphere = gluNewQuadric();
    glPushMatrix();
    glTranslated(m_livePoint.x, m_livePoint.y, m_livePoint.z);
    gluSphere(sphere, m_currentPlanarOffset, kSphereSlices, kSphereSlices);
    glPopMatrix();
    gluDeleteQuadric(sphere);
}

void Instrument::SetModelPartTransform(int part, const Transform& pose)
{
    if (part >= 0 && part < m_graphics->GetGroupCount())
        m_graphics->GetGroup(part).SetTransform(pose);
}

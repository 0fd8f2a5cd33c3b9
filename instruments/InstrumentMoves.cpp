// Instrument: moves of the placement and axis alignment.
#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"

void Instrument::BeginMove()
{
    m_placement.Normalize();
    m_moveStart = m_placement;
    m_moveStartScale = m_scaleFactor;
    if (CTDoc* document = GetDocument())
        document->BeginInstrumentMove(GetRef());
}

void Instrument::ApplyMoveScaled(const Transform& delta, double factor, const Vector& centre)
{
    Transform start = m_moveStart;
    Vector translation = start.GetTranslation();
    translation.ScaleFromOrigin(factor, centre);
    start.SetTranslation(translation);
    m_placement = delta * start;
    m_placement.Normalize();
    UpdateModelPose();
    if (CTDoc* document = GetDocument())
        document->ApplyInstrumentMove(GetRef(), delta, factor, centre);
}

void Instrument::MoveRelative(const Transform& motion)
{
    ApplyMove(motion * m_placement * m_moveStart.GetInverse());
}

void Instrument::MoveAbsolute(const Transform& placement)
{
    ApplyMove(placement * m_moveStart.GetInverse());
}

void Instrument::CancelMove()
{
    m_placement = m_moveStart;
    SetScaleFactor(m_moveStartScale);
    UpdateModelPose();
    if (CTDoc* document = GetDocument())
        document->CancelInstrumentMove(GetRef());
}

namespace
{
// Below this sine the old X axis is taken as lying along the new Z axis.
constexpr double kAlongAxis = 1e-9;
} // namespace

void Instrument::AlignAxisWith(const Transform& frame)
{
    BeginMove();
    const Vector z = frame.GetZAxis();
    // Y square to the new Z and the old X, of unit length; when the old X lies along Z, the old Y
    // squared to Z.
    Vector y = z.Cross(m_placement.GetXAxis());
    if (y.Length() < kAlongAxis)
        y = z.Cross(m_placement.GetYAxis().Cross(z));
    y.Normalize();
    Transform aligned = m_placement;
    aligned.SetAxes(y.Cross(z), y, z);
    MoveAbsolute(aligned);
    m_log->AddEntry(BKWLang.Get("Instrument Axis aligned with another frame."), LogEntry::eHistory);
}

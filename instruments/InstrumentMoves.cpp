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
        document->OnInstrumentMoved(GetRef(), delta, factor, centre);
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
        document->OnInstrumentMoveCancelled(GetRef());
}

void Instrument::AlignAxisWith(const Transform& frame)
{
    BeginMove();
    Vector z = frame.GetZAxis();
    Vector x = m_placement.GetXAxis();
    Vector y = z.Cross(x);
    Vector newX = y.Cross(z);
    Transform aligned = m_placement;
    aligned.SetAxes(newX, y, z);
    MoveAbsolute(aligned);
    m_log.AddEntry(BKWLang.Get("Instrument Axis aligned with another frame."), LogEntry::eHistory);
}

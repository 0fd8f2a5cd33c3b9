#include "instruments/devices/theo/Theodolite.h"

#include "document/CTDoc.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/theo/DUncertTheo.h"
#include "instruments/devices/theo/TheoShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "olmarek/packets/VXIPMeasDataTheo.h"
#include "olmarek/packets/VXIPOffsetAzimuthMeasurements.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(Theodolite, Instrument, 0)

void Theodolite::Serialize(CArchive& ar)
{
    Instrument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_horizontalUncertainty << m_verticalUncertainty;
        return;
    }
    BYTE version;
    ar >> version;
    if (version == 0) {
        double unused;
        ar >> unused >> unused;
    }
    ar >> m_horizontalUncertainty >> m_verticalUncertainty;
    if (version < 2) {
        m_horizontalUncertainty *= 3600.0;
        m_verticalUncertainty *= 3600.0;
    }
}

int Theodolite::CopyParametersFrom(const Instrument& other)
{
    auto* theodolite = DYNAMIC_DOWNCAST(Theodolite, &other);
    if (!theodolite)
        return 0;
    SetAngleUncertainties(theodolite->m_horizontalUncertainty, theodolite->m_verticalUncertainty);
    return 1;
}

Measurement* Theodolite::MakeMeasurementToPoint(const Vector& point)
{
    Measurement* record = NewMeasurement();
    record->SetToPoint(point);
    return record;
}

Measurement* Theodolite::NewMeasurement()
{
    auto* record = new TheoShot;
    record->SetInstrument(this);
    return record;
}

VXIPMeasData* Theodolite::NewMeasData()
{
    return new VXIPMeasDataTheo;
}

TheoShot* Theodolite::LiveShot()
{
    m_measurements->EnsureLiveRecord();
    return DYNAMIC_DOWNCAST(TheoShot, m_measurements->GetAt(0ul));
}

bool Theodolite::StoreCurrentReading(const CString& collection, const CString& group, const CString& target)
{
    auto* record = new TheoShot;
    if (TheoShot* live = LiveShot())
        *record = *live;
    record->SetInstrument(this);
    record->SetNames(collection, group, target);
    AddMeasurement(record, true);
    return true;
}

void Theodolite::EditUncertaintyParameters()
{
    DUncertTheo dialog;
    dialog.m_horizontal = m_horizontalUncertainty;
    dialog.m_vertical = m_verticalUncertainty;
    DlgFontCode::PreModalWithFont(&dialog, DUncertTheo::IDD);
    if (dialog.DoModal() == IDOK)
        SetAngleUncertainties(dialog.m_horizontal, dialog.m_vertical);
}

void Theodolite::GetLiveReadingText(CString& text)
{
    const TheoShot* live = LiveShot();
    text.Format("%s %f  %s %f", BKWLang.Get("Theta =").GetString(), live ? live->GetHorizontal() : 0.0,
                BKWLang.Get("Phi =").GetString(), live ? live->GetVertical() : 0.0);
}

int Theodolite::RayToTargetTheo(const Measurement& record, Ray& ray)
{
    auto* shot = DYNAMIC_DOWNCAST(TheoShot, &record);
    if (!shot)
        return 0;
    ray.SetOrigin(m_placement.GetTranslation());
    ray.SetNormal(m_placement.MultiplyRot(TheoShot::DirectionOf(shot->GetHorizontal(), shot->GetVertical())));
    return 1;
}

int Theodolite::RayToTargetEDM(const Measurement& record, Ray& ray)
{
    return Theodolite::RayToTargetTheo(record, ray);
}

int Theodolite::RayToTarget(const MeasurementIndex& index, Ray& ray)
{
    if (!m_measurements->IsValidIndex(index))
        return 0;
    return RayToTargetTheo(*m_measurements->GetAt(index), ray);
}

int Theodolite::PointAtTargetEDM(const Measurement&, Vector&)
{
    return 0;
}

int Theodolite::PointAtTarget(const MeasurementIndex&, Vector&)
{
    return 0;
}

void Theodolite::PoseAngleParts()
{
    SetModelPartTransform(0, m_placement);
    SetModelPartTransform(1, m_placement);
    const TheoShot* live = LiveShot();
    Transform turn;
    turn.SetRotation(0.0, 0.0, 360.0 - (live ? live->GetHorizontal() : 0.0));
    const Transform alidade = m_placement * turn;
    Transform tilt;
    tilt.SetRotation(0.0, live ? live->GetVertical() : 0.0, 0.0);
    SetModelPartTransform(2, alidade);
    SetModelPartTransform(3, alidade * tilt);
}

void Theodolite::UpdateModelPose()
{
    PoseAngleParts();
}

void Theodolite::GetJointNames(CStringArray& names) const
{
    names.Add(BKWLang.Get("Horizontal"));
    names.Add(BKWLang.Get("Vertical"));
}

double Theodolite::GetJointValue(int joint)
{
    const TheoShot* live = LiveShot();
    if (!live)
        return 0.0;
    return joint != 0 ? live->GetVertical() : live->GetHorizontal();
}

void Theodolite::SetJointValue(int joint, double value)
{
    TheoShot* live = LiveShot();
    if (!live)
        return;
    if (joint != 0)
        live->SetAngles(live->GetHorizontal(), value);
    else
        live->SetAngles(value, live->GetVertical());
}

bool Theodolite::OffsetAzimuth(double offset)
{
    m_measurements->EnsureLiveRecord();
    for (unsigned long i = 0; i < m_measurements->GetSize(); ++i)
        if (auto* shot = DYNAMIC_DOWNCAST(TheoShot, m_measurements->GetAt(MeasurementIndex(int(i)))))
            shot->SetAngles(shot->GetHorizontal() + offset, shot->GetVertical());
    CString entry;
    entry.Format(BKWLang.Get("All Azimuth measurements offset by %f"), offset);
    m_log->AddEntry(entry, LogEntry::eDataChange);
    VXIPOffsetAzimuthMeasurements packet;
    packet.m_offset = offset;
    if (!IsInterfaceConnected() || !m_quickSock->SendPacket(packet)) {
        AfxMessageBox(BKWLang.Get(" Unable to send Azimuth correction packet to the instrument interface. "));
        return false;
    }
    return true;
}

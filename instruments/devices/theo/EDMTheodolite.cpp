#include "instruments/devices/theo/EDMTheodolite.h"

#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/theo/DUncertEDM.h"
#include "instruments/devices/theo/EDMShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Ray.h"
#include "olmarek/packets/VXIPMeasDataEDMTheo.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(EDMTheodolite, Theodolite, 0)

void EDMTheodolite::Serialize(CArchive& ar)
{
    Instrument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(3) << m_horizontalUncertainty << m_verticalUncertainty << m_distanceConstant
           << m_distanceProportional;
        return;
    }
    BYTE version;
    ar >> version;
    if (version == 0) {
        double unused;
        ar >> unused >> unused >> unused;
    }
    ar >> m_horizontalUncertainty >> m_verticalUncertainty >> m_distanceConstant;
    if (version >= 2)
        ar >> m_distanceProportional;
    if (version < 3) {
        m_horizontalUncertainty *= 3600.0;
        m_verticalUncertainty *= 3600.0;
    }
}

bool EDMTheodolite::GetHeadTransform(Transform& head)
{
    if (GetGraphics().GetGroupCount() < 4)
        return false;
    head = GetGraphics().GetGroup(3).GetTransform();
    return true;
}

bool EDMTheodolite::GetMeasurementUncertainty(const MeasurementIndex& index, Vector& uncertainty)
{
    auto* shot = m_measurements->IsValidIndex(index) ? DYNAMIC_DOWNCAST(EDMShot, m_measurements->GetAt(index))
                                                     : nullptr;
    const double distance = shot ? shot->GetDistance() : 0.0;
    uncertainty = Vector(std::fabs(std::sin(m_horizontalUncertainty / 3600.0 * DTR) * distance),
                         std::fabs(std::sin(m_verticalUncertainty / 3600.0 * DTR) * distance),
                         std::fabs(distance * m_distanceProportional + m_distanceConstant));
    return true;
}

int EDMTheodolite::CopyParametersFrom(const Instrument& other)
{
    auto* polar = DYNAMIC_DOWNCAST(EDMTheodolite, &other);
    if (!polar)
        return 0;
    SetAngleUncertainties(polar->m_horizontalUncertainty, polar->m_verticalUncertainty);
    SetDistanceErrors(polar->m_distanceConstant, polar->m_distanceProportional);
    return 1;
}

Measurement* EDMTheodolite::MakeMeasurementToPoint(const Vector& point)
{
    Measurement* record = NewMeasurement();
    record->SetToPoint(point);
    return record;
}

Measurement* EDMTheodolite::NewMeasurement()
{
    auto* record = new EDMShot;
    record->SetInstrument(this);
    return record;
}

VXIPMeasData* EDMTheodolite::NewMeasData()
{
    return new VXIPMeasDataEDMTheo;
}

EDMShot* EDMTheodolite::LiveEDMShot()
{
    m_measurements->EnsureLiveRecord();
    return DYNAMIC_DOWNCAST(EDMShot, m_measurements->GetAt(0ul));
}

bool EDMTheodolite::StoreCurrentReading(const CString& collection, const CString& group, const CString& target)
{
    auto* record = new EDMShot;
    if (EDMShot* live = LiveEDMShot())
        *record = *live;
    record->SetInstrument(this);
    record->SetNames(collection, group, target);
    AddMeasurement(record, true);
    return true;
}

void EDMTheodolite::EditUncertaintyParameters()
{
    DUncertEDM dialog;
    dialog.m_horizontal = m_horizontalUncertainty;
    dialog.m_vertical = m_verticalUncertainty;
    dialog.m_distanceConstant = m_distanceConstant;
    dialog.m_distancePpm = m_distanceProportional * 1000000.0;
    DlgFontCode::PreModalWithFont(&dialog, DUncertEDM::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    SetAngleUncertainties(dialog.m_horizontal, dialog.m_vertical);
    SetDistanceErrors(dialog.m_distanceConstant, dialog.m_distancePpm / 1000000.0);
}

void EDMTheodolite::GetLiveReadingText(CString& text)
{
    const EDMShot* live = LiveEDMShot();
    text.Format("%s %f  %s %f  %s %f", BKWLang.Get("Theta =").GetString(), live ? live->GetHorizontal() : 0.0,
                BKWLang.Get("Phi =").GetString(), live ? live->GetVertical() : 0.0, BKWLang.Get("Z =").GetString(),
                live ? live->GetDistance() : 0.0);
}

int EDMTheodolite::RayToTargetEDM(const Measurement& record, Ray& ray)
{
    auto* shot = DYNAMIC_DOWNCAST(EDMShot, &record);
    if (!shot || !RayToTargetTheo(record, ray))
        return 0;
    ray.SetLength(shot->GetDistance() * m_scaleFactor);
    return 1;
}

int EDMTheodolite::RayToTarget(const MeasurementIndex& index, Ray& ray)
{
    if (!m_measurements->IsValidIndex(index))
        return 0;
    return RayToTargetEDM(*m_measurements->GetAt(index), ray);
}

int EDMTheodolite::PointAtTargetEDM(const Measurement& record, Vector& point)
{
    auto* shot = DYNAMIC_DOWNCAST(EDMShot, &record);
    Ray ray;
    if (!shot || shot->GetDistance() <= 0.0 || !RayToTargetEDM(record, ray))
        return 0;
    point = ray.GetOrigin() + ray.GetNormal() * (m_scaleFactor * shot->GetDistance());
    return 1;
}

int EDMTheodolite::PointAtTarget(const MeasurementIndex& index, Vector& point)
{
    if (!m_measurements->IsValidIndex(index))
        return 0;
    return PointAtTargetEDM(*m_measurements->GetAt(index), point);
}

void EDMTheodolite::UpdateModelPose()
{
    PoseAngleParts();
    if (GetGraphics().GetGroupCount() < 5)
        return;
    InstrumentGraphics::Group& frame = GetGraphics().GetGroup(4);
    frame.SetVisible(false);
    if (IsLive6DFrameValid()) {
        frame.SetVisible(true);
        frame.SetTransform(GetLive6DTransform());
    }
}

bool EDMTheodolite::ScaleLengths(double factor)
{
    const bool scaled = Theodolite::ScaleLengths(factor);
    m_distanceConstant *= factor;
    return scaled;
}

void EDMTheodolite::GetJointNames(CStringArray& names) const
{
    Theodolite::GetJointNames(names);
    names.Add(BKWLang.Get("Distance"));
}

double EDMTheodolite::GetJointValue(int joint)
{
    if (joint < 2)
        return Theodolite::GetJointValue(joint);
    const EDMShot* live = LiveEDMShot();
    return live ? live->GetDistance() : 0.0;
}

void EDMTheodolite::SetJointValue(int joint, double value)
{
    if (joint < 2) {
        Theodolite::SetJointValue(joint, value);
        return;
    }
    if (EDMShot* live = LiveEDMShot())
        live->SetDistance(value);
}

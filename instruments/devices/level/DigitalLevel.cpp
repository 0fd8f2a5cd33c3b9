/*
 * Implements an instrument that measures heights only, so its single uncertainty is a length along
 * z and it offers neither rays nor points. Records are LevelShot objects made by NewMeasurement,
 * whether for a computed point or for a row of an imported file. The uncertainty is in job units
 * and therefore follows ScaleLengths, the archive and the parameter copy.
 */
#include "instruments/devices/level/DigitalLevel.h"

#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/level/DDigitalLevelUncertainty.h"
#include "instruments/devices/level/LevelShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CStdioFile.h"

#include <cmath>
#include <cstdio>

IMPLEMENT_SERIAL(DigitalLevel, Instrument, 0)

void DigitalLevel::Serialize(CArchive& ar)
{
    Instrument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_elevationUncertainty;
        return;
    }
    BYTE version;
    // The version byte must be read to reach the uncertainty behind it, though no branch depends
    // on it yet.
    ar >> version >> m_elevationUncertainty;
}

bool DigitalLevel::GetMeasurementUncertainty(const MeasurementIndex&, Vector& uncertainty)
{
    // Every record gets the same value whatever its index; x and y are 0 because a level measures
    // neither.
    uncertainty = Vector(0.0, 0.0, m_elevationUncertainty);
    return true;
}

int DigitalLevel::CopyParametersFrom(const Instrument& other)
{
    const auto* level = DYNAMIC_DOWNCAST(DigitalLevel, &other);
    // Another kind of instrument has no elevation uncertainty to give: the result is 0 and this
    // level keeps its own.
    if (!level)
        return 0;
    m_elevationUncertainty = level->m_elevationUncertainty;
    return 1;
}

Measurement* DigitalLevel::MakeMeasurementToPoint(const Vector& point)
{
    // Goes through the virtual factory, so the record already belongs to this instrument when
    // SetToPoint runs.
    Measurement* record = NewMeasurement();
    record->SetToPoint(point);
    return record;
}

Measurement* DigitalLevel::NewMeasurement()
{
    auto* record = new LevelShot;
    record->SetInstrument(this);
    return record;
}

void DigitalLevel::EditUncertaintyParameters()
{
    DDigitalLevelUncertainty dialog;
    dialog.m_elevationError = m_elevationUncertainty;
    DlgFontCode::PreModalWithFont(&dialog, DDigitalLevelUncertainty::IDD);
    // The dialog edits its own copy of the value, so Cancel leaves the uncertainty as it was.
    if (dialog.DoModal() == IDOK)
        m_elevationUncertainty = dialog.m_elevationError;
}

int DigitalLevel::RayToTarget(const MeasurementIndex&, Ray&)
{
    return 0;
}

int DigitalLevel::PointAtTarget(const MeasurementIndex&, Vector&)
{
    return 0;
}

void DigitalLevel::UpdateModelPose()
{
    m_measurements->EnsureLiveRecord();
    // Both model parts get the placement itself, as neither moves relative to the instrument.
    SetModelPartTransform(0, m_placement);
    SetModelPartTransform(1, m_placement);
}

bool DigitalLevel::ScaleLengths(double factor)
{
    const bool scaled = Instrument::ScaleLengths(factor);
    // Keeps the same physical length in the new unit: 0.001 with factor 25.4 becomes 0.0254. The
    // result returned is the base class's alone.
    m_elevationUncertainty *= factor;
    return scaled;
}

bool DigitalLevel::GetElevation(const MeasurementIndex& index, double& elevation) const
{
    // The index is checked before GetAt. An invalid index or a record of another type gives false
    // and leaves elevation untouched.
    const auto* record = m_measurements->IsValidIndex(index) ? DYNAMIC_DOWNCAST(LevelShot, m_measurements->GetAt(index))
                                                             : nullptr;
    if (!record)
        return false;
    elevation = record->GetElevation();
    return true;
}

bool DigitalLevel::ImportLevelData(const CString& path, CStringArray& report)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        report.Add(BKWLang.Get("Unable to open level measurements file."));
        return false;
    }
    int imported = 0;
    CString line;
    while (file.ReadString(line)) {
        CStringArray items;
        StringHelper::GetCSVItems(line, items);
        double elevation = 0.0;
        // The finite test is needed because sscanf also accepts "inf" and "nan" as numbers. Items
        // after the third are ignored.
        if (items.GetSize() < 3 || std::sscanf(items[2].GetString(), "%lf", &elevation) != 1 ||
            !std::isfinite(elevation)) {
            report.Add(BKWLang.Get("Invalid format.  Should be: <group>, <target>, <elevation>"));
            // The first bad line ends the import without a summary; records from the lines before
            // it have already been added and stay.
            return false;
        }
        // The cast relies on NewMeasurement creating a LevelShot, so an override must return one
        // too.
        auto* record = static_cast<LevelShot*>(NewMeasurement());
        // A line "G1,P1,12.5" becomes a record for group G1 and target P1 with elevation 12.5.
        record->SetNames(CString(), items[0], items[1]);
        record->SetElevation(elevation);
        record->GetInfoLines().Add(BKWLang.Get("Imported from level data file"));
        AddMeasurement(record, false);
        ++imported;
    }
    CString summary;
    summary.Format(BKWLang.Get("Imported %d level measurements."), imported);
    // An empty file also arrives here: it counts as success and reports 0 measurements.
    report.Add(summary);
    return true;
}

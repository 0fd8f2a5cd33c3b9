// Plan commands that read what was recorded with a point's measurements: weather and named auxiliary values.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/AuxiliaryShotData.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/WeatherMan.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// The point of a complete point name argument; false after failing the step.
bool NamedPoint(CTDoc& doc, MPStep& step, MPPointName& name, TargetRef& point)
{
    auto* value = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    if (!value)
        return false;
    // The copy goes out to the caller as well, since MPGetMeasurementAuxiliaryData names the point
    // again in its own failure text.
    name.CopyFrom(value->m_value);
    // An incomplete name is turned away before the search, so the operator reads that a part is
    // blank and not that a point is missing.
    if (!name.IsValid()) {
        FailStep(doc, step, BKWLang.Get("Blank Group or Target Names Not Allowed!"));
        return false;
    }
    if (doc.FindTarget(name.m_collection, name.m_group, name.m_target, nullptr, &point))
        return true;
    CString text;
    text.Format("%s %s::%s::%s", BKWLang.Get("Unable to locate Target"), name.m_collection, name.m_group,
                name.m_target);
    FailStep(doc, step, text);
    return false;
}

} // namespace

// Writes the readings to arguments 1 to 3. A reading the point lacks does not fail the step: its
// argument gets -1.0 and the others are still filled.
int CTDoc::MPGetMeasurementWeatherData(MPStep& step)
{
    MPPointName name;
    TargetRef point;
    if (!NamedPoint(*this, step, name, point))
        return 0;
    // All three result arguments are fetched before one is written, so a failed read leaves none
    // of them half updated.
    MPArgReturnDouble* values[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!(values[i] = step.GetArgumentAs<MPArgReturnDouble>(1 + i, 101)))
            return 0;
    WeatherMan weather;
    GetTargetWeather(point, weather);
    // The order here decides which argument gets which reading: temperature goes to 1, pressure to
    // 2, humidity to 3. Swapping entries would silently swap the plan's results.
    bool (WeatherMan::*readers[3])(double&) const = {&WeatherMan::GetTemperature, &WeatherMan::GetPressure,
                                                     &WeatherMan::GetHumidity};
    for (int i = 0; i < 3; ++i) {
        double reading = 0.0;
        values[i]->m_value = (weather.*readers[i])(reading) ? reading : -1.0;
    }
    return StepSucceeded(step);
}

int CTDoc::MPGetMeasurementAuxiliaryData(MPStep& step)
{
    MPPointName name;
    TargetRef point;
    if (!NamedPoint(*this, step, name, point))
        return 0;
    // Each read runs only if the one before it succeeded, so testing the last pointer covers all
    // three.
    auto* auxiliaryName = step.GetArgumentAs<MPArgReturnString>(1, 103);
    auto* value = auxiliaryName ? step.GetArgumentAs<MPArgReturnDouble>(2, 101) : nullptr;
    auto* units = value ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    if (!units)
        return 0;
    AuxiliaryShotData record;
    // The results are written only after the record is found; on a miss both keep their earlier
    // contents.
    if (!GetDatabase().GetTargetAuxData(auxiliaryName->m_value, point, record)) {
        CString text;
        text.Format("%s %s %s %s::%s::%s", BKWLang.Get("Unable to locate auxiliary data name:"),
                    auxiliaryName->m_value, BKWLang.Get("for"), name.m_collection, name.m_group, name.m_target);
        return FailStep(*this, step, text);
    }
    value->m_value = record.m_value;
    units->m_value = record.m_units;
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration getMeasurementWeatherData(5509, &DocumentMember<&CTDoc::MPGetMeasurementWeatherData>);
const MPCommandRegistration getMeasurementAuxiliaryData(5510, &DocumentMember<&CTDoc::MPGetMeasurementAuxiliaryData>);

} // namespace

// Plan commands that read and set what an instrument's measurements depend on: the time-out of its
// interface program link, its weather readings, its scale factor, and the thermal scale factor of a
// material.
#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTEMaterial.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "plans/MPStep.h"
#include "plans/FiniteArguments.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/commands/StepResults.h"

#include <cmath>

namespace InstrumentTuningCommands
{

// How long the weather commands wait for the interface program, seconds.
constexpr double kWeatherWait = 10.0;

// Scales the instrument's position about the job's origin by the ratio and its scale factor with it,
// logging a change; its measured points follow. A ratio that is not a positive number would collapse or
// mirror the instrument (and a factor of 0 could never be set absolutely again): the step fails.
int ApplyScaleRatio(CTDoc& doc, MPStep& step, Instrument& instrument, double ratio, const char* title, double logged)
{
    if (!(ratio > 0.0))
        return StepFailedWithoutText(step);
    Transform placement = instrument.GetPlacement();
    placement.SetTranslation(placement.GetTranslation() * ratio);
    const double factor = instrument.GetScaleFactor() * ratio;
    if (!std::isfinite(ratio) || !std::isfinite(factor))
        return FailOverflow(doc, step, 1);
    if (!CheckPlacement(doc, step, 1, placement))
        return 0;
    instrument.SetPlacement(placement);
    instrument.SetScaleFactor(factor);
    if (ratio != 1.0) {
        CString line;
        line.Format("%s: %.*f", BKWLang.Get(title).GetString(), 12, logged);
        instrument.GetLog().AddEntry(line, LogEntry::eDataChange);
    }
    doc.DeferTreeUpdate();
    instrument.RecomputeMeasuredTargets();
    return StepSucceeded(step);
}

} // namespace InstrumentTuningCommands

// "Get Instrument Interface Response Timeout"
int CTDoc::MPGetResponseTimeout(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument || !StepResults(step, 1).Real(instrument->GetResponseTimeout()).Written())
        return 0;
    return StepSucceeded(step);
}

// "Set Instrument Interface Response Timeout"
int CTDoc::MPSetResponseTimeout(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* seconds = instrument ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    if (!seconds)
        return 0;
    if (!instrument->SetResponseTimeout(seconds->m_value))
        return FailStep(*this, step, BKWLang.Get("Invalid Network Response Timeout Specified for Instrument"));
    return StepSucceeded(step);
}

// "Get Instrument Weather Setting": a reading the interface program does not hold is written as 0.
int CTDoc::MPGetWeather(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    VXIPWeatherWrap weather;
    if (instrument->GetWeatherAndWait(weather, &InstrumentTuningCommands::kWeatherWait) == MPResult::kFailure)
        return StepFailedWithoutText(step);
    double temperature = 0.0, pressure = 0.0, humidity = 0.0;
    weather.m_weather.GetTemperature(temperature);
    weather.m_weather.GetPressure(pressure);
    weather.m_weather.GetHumidity(humidity);
    if (!StepResults(step, 1).Real(temperature).Real(pressure).Real(humidity).Flag(weather.m_automatic != 0).Written())
        return 0;
    return StepSucceeded(step);
}

// "Set Instrument Weather Setting": the values are kept as floats, as the packet carries them.
int CTDoc::MPSetWeather(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* value = step.GetArgumentAs<MPArgReturnDouble>(i + 1, 101);
        if (!value)
            return 0;
        values[i] = double(float(value->m_value));
    }
    auto* automatic = step.GetArgumentAs<MPArgReturnBool>(4, 104);
    if (!automatic)
        return 0;
    VXIPWeatherWrap weather;
    weather.m_weather.SetTemperature(values[0]);
    weather.m_weather.SetPressure(values[1]);
    weather.m_weather.SetHumidity(values[2]);
    weather.m_automatic = automatic->m_value ? 1 : 0;
    if (instrument->SetWeatherAndWait(weather, &InstrumentTuningCommands::kWeatherWait) == MPResult::kFailure)
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Set (multiply) Instrument Scale Factor (CAUTION!)"
int CTDoc::MPMultiplyScaleFactor(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* ratio = instrument ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    if (!ratio)
        return 0;
    return InstrumentTuningCommands::ApplyScaleRatio(*this, step, *instrument, ratio->m_value,
                                                     "MP Set (multiply) Instrument Scale Factor", ratio->m_value);
}

// "Set (absolute) Instrument Scale Factor (CAUTION!)"
int CTDoc::MPSetAbsoluteScaleFactor(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* factor = instrument ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    if (!factor)
        return 0;
    return InstrumentTuningCommands::ApplyScaleRatio(*this, step, *instrument,
                                                     factor->m_value / instrument->GetScaleFactor(),
                                                     "MP Set (absolute) Instrument Scale Factor", factor->m_value);
}

// "Get Instrument Scale Factor"
int CTDoc::MPGetScaleFactor(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument || !StepResults(step, 1).Real(instrument->GetScaleFactor()).Written())
        return 0;
    return StepSucceeded(step);
}

// "Compute CTE Scale Factor": temperatures in degrees Fahrenheit, the coefficient per degree Fahrenheit;
// no job is needed.
int CTDoc::MPComputeCteScaleFactor(MPStep& step)
{
    auto* coefficient = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* initial = coefficient ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    auto* final = initial ? step.GetArgumentAs<MPArgReturnDouble>(2, 101) : nullptr;
    if (!final)
        return 0;
    const double factor =
        CTEMaterial::CalculateScaleFactor(initial->m_value, final->m_value, coefficient->m_value, true);
    if (!StepResults(step, 3).Real(factor).Written())
        return 0;
    return StepSucceeded(step);
}

namespace InstrumentTuningCommands
{

const MPCommandRegistration getResponseTimeout(2672, &DocumentMember<&CTDoc::MPGetResponseTimeout>);
const MPCommandRegistration setResponseTimeout(2673, &DocumentMember<&CTDoc::MPSetResponseTimeout>);
const MPCommandRegistration getWeather(5010, &DocumentMember<&CTDoc::MPGetWeather>);
const MPCommandRegistration setWeather(5015, &DocumentMember<&CTDoc::MPSetWeather>);
const MPCommandRegistration multiplyScaleFactor(5020, &DocumentMember<&CTDoc::MPMultiplyScaleFactor>);
const MPCommandRegistration setAbsoluteScaleFactor(5023, &DocumentMember<&CTDoc::MPSetAbsoluteScaleFactor>);
const MPCommandRegistration getScaleFactor(5024, &DocumentMember<&CTDoc::MPGetScaleFactor>);
const MPCommandRegistration computeCteScaleFactor(5022, &DocumentMember<&CTDoc::MPComputeCteScaleFactor>);

} // namespace InstrumentTuningCommands

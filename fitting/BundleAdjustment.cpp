#include "fitting/BundleAdjustment.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/dialogs/DBundleProgress.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Buck.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/Ray.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>

namespace
{
constexpr double kBundleTolerance = 0.0001;
constexpr double kMinBarUncertainty = 1e-6;
constexpr int kAngularTolerance = 1;

CString BundleText(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString BundleText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace

IMPLEMENT_DYNAMIC(MeasError, CObject)

BundleSystem::BundleSystem(BundleAdjustment& owner) : m_owner(owner)
{
    m_tolerance = kBundleTolerance;
}

bool BundleSystem::Prepare(int residualCount, int parameterCount)
{
    return SystemSolver::Prepare(residualCount, parameterCount);
}

void BundleSystem::ComputeResiduals(double* residuals)
{
    m_owner.ComputeResiduals(residuals);
}

BundleAdjustment::BundleAdjustment(CTDoc& document) : m_system(*this), m_document(document) {}

BundleAdjustment::~BundleAdjustment() = default;

std::vector<Instrument*> BundleAdjustment::Instruments() const
{
    std::vector<Instrument*> instruments;
    const CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i)
        if (database.IsValidInstrumentRef(m_instruments[i]))
            instruments.push_back(database.GetInstrument(m_instruments[i]));
    return instruments;
}

template <class Visit> void BundleAdjustment::ForEachObservation(const TargetRef& point, Visit visit) const
{
    const CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(point))
        return;
    const TargetShotList& shots = database.GetTarget(point)->GetMeasurementList();
    for (unsigned long i = 0; i < shots.GetSize(); ++i) {
        const MeasurementRef& ref = *shots.GetAt(i);
        if (!database.IsValidMeasurementRef(ref))
            continue;
        Instrument* instrument = database.GetInstrument(ref);
        Measurement* record = database.GetMeasurement(ref);
        if (instrument && record && record->IsActive() && instrument->AreMeasurementsUsed())
            visit(*instrument, ref.GetMeasurementIndex());
    }
}

double BundleAdjustment::GetAngleWeight() const
{
    return m_document.m_optimizationParameters.m_angleWeight;
}

double BundleAdjustment::GetDistanceWeight() const
{
    return m_document.m_optimizationParameters.m_distanceWeight;
}

bool BundleAdjustment::RunWithProgress()
{
    CollectTargets();
    Report(true);
    DBundleProgress dialog(*this);
    m_progress = &dialog;
    DlgFontCode::PreModalWithFont(&dialog, DBundleProgress::IDD);
    const bool accepted = dialog.DoModal() == IDOK;
    m_progress = nullptr;
    return accepted;
}

bool BundleAdjustment::CollectTargets()
{
    m_points.DeleteAll();
    const CollectionArray& database = m_document.GetDatabase();
    auto holds = [](const BKWObArray<TargetRef>& list, const TargetRef& point) {
        for (unsigned long i = 0; i < list.GetSize(); ++i)
            if (list[i] == point)
                return true;
        return false;
    };
    for (Instrument* instrument : Instruments()) {
        if (!instrument->AreMeasurementsUsed())
            continue;
        const InstrumentMeasurementArray& records = instrument->GetMeasurements();
        for (unsigned long i = 1; i < records.GetSize(); ++i) {
            const Measurement& record = *records.GetAt(i);
            if (!record.IsActive() || !database.IsValidTargetRef(record.GetTargetRef()) ||
                holds(m_points, record.GetTargetRef()))
                continue;
            m_points.Add(record.GetTargetRef());
            if (!holds(m_candidates, record.GetTargetRef()))
                m_candidates.Add(record.GetTargetRef());
        }
    }
    for (BKWObArray<TargetRef>* list : {&m_points, &m_candidates})
        for (unsigned long i = list->GetSize(); i-- > 0;) {
            int observations = 0;
            ForEachObservation((*list)[i], [&](Instrument&, const MeasurementIndex&) { ++observations; });
            if (observations < 2)
                list->DeleteAt(i);
        }
    return true;
}

bool BundleAdjustment::CollectScaleBars()
{
    m_uncertaintySum = 0.0;
    m_barsUsed = 0;
    const CollectionArray& database = m_document.GetDatabase();
    BKWObArray<ScaleBar>& bars = m_document.m_pScaleBars->m_bars;
    for (unsigned long i = 0; i < bars.GetSize(); ++i) {
        ScaleBar& bar = bars[i];
        bar.m_bMeasured = false;
        if (!database.FindTarget(bar.m_strBeginCollection, bar.m_strBeginGroup, bar.m_strBeginPoint, bar.m_beginRef) ||
            !database.FindTarget(bar.m_strEndCollection, bar.m_strEndGroup, bar.m_strEndPoint, bar.m_endRef))
            continue;
        bool begin = false, end = false;
        for (unsigned long p = 0; p < m_points.GetSize(); ++p) {
            begin = begin || m_points[p] == bar.m_beginRef;
            end = end || m_points[p] == bar.m_endRef;
        }
        if (!begin || !end)
            continue;
        bar.m_bMeasured = true;
        m_uncertaintySum += bar.m_dUncertainty;
        ++m_barsUsed;
    }
    if (!m_adjusting) {
        GetPointErrorStats(m_before.maximum, m_before.mean, m_before.rms);
        m_before.scale = ScaleBarErrors(false);
    }
    return true;
}

void BundleAdjustment::GetShotErrorStatistics(double& maximum, double& mean, double& rms) const
{
    maximum = m_before.maximum;
    mean = m_before.mean;
    rms = m_before.rms;
}

void BundleAdjustment::PrepareObservations(int& observations, int& parameters)
{
    const std::vector<Instrument*> instruments = Instruments();
    parameters = 0;
    for (const Instrument* instrument : instruments)
        parameters += instrument->CountBundleComponentsFree();
    DeleteAll();
    observations = 0;
    bool distances = false;
    for (unsigned long p = 0; p < m_points.GetSize(); ++p)
        ForEachObservation(m_points[p], [&](Instrument& instrument, const MeasurementIndex& index) {
            auto error = std::make_unique<MeasError>();
            observations += 2;
            Ray ray;
            if (instrument.RayToTarget(index, ray) && ray.HasLength()) {
                error->hasDistance = true;
                ++observations;
                distances = true;
            }
            Add(error.release());
        });
    observations += m_barsUsed;
    if (!distances || instruments.size() < 2 ||
        AfxMessageBox(BKWLang.Get("Distance measurements detected.  Do you wish to best-fit before bundling?"),
                      MB_YESNO) != IDYES)
        return;
    // Each further instrument best-fitted to the first by the points both measured.
    std::vector<std::map<CString, Vector>> measured(instruments.size());
    for (size_t k = 0; k < instruments.size(); ++k) {
        const InstrumentMeasurementArray& records = instruments[k]->GetMeasurements();
        for (unsigned long i = 1; i < records.GetSize(); ++i) {
            const Measurement& record = *records.GetAt(i);
            Vector at;
            if (record.IsActive() && instruments[k]->PointAtTarget(MeasurementIndex(int(i)), at))
                measured[k][BundleText("%s::%s", (LPCTSTR)record.GetGroupName(), (LPCTSTR)record.GetTargetName())] = at;
        }
    }
    for (size_t k = 1; k < instruments.size(); ++k) {
        VectorArray fixed, moving;
        for (const auto& [name, at] : measured[k])
            for (const auto& [firstName, firstAt] : measured[0])
                if (StringHelper::NameCompare(name, firstName)) {
                    fixed.Add(firstAt);
                    moving.Add(at);
                    break;
                }
        if (fixed.GetSize() < 3) {
            AfxMessageBox(BundleText("%s %s %s", (LPCTSTR)BKWLang.Get("Not enough common points for Instrument:\n"),
                                 (LPCTSTR)instruments[k]->GetFullName(), (LPCTSTR)BKWLang.Get("\nUnable to best-fit first!")),
                          MB_OK);
            continue;
        }
        Buck fit(fixed, moving, m_document.m_optimizationParameters);
        Transform motion;
        VectorArray residuals;
        if (!fit.Compute(motion, residuals, 1.0)) {
            AfxMessageBox(BKWLang.Get("Problem computing best-fit transform"), MB_OK);
            break;
        }
        instruments[k]->SetPlacement(motion * instruments[k]->GetPlacement());
        instruments[k]->UpdateModelPose();
    }
    m_document.UpdateView();
}

bool BundleAdjustment::Run()
{
    const std::vector<Instrument*> instruments = Instruments();
    for (Instrument* instrument : instruments) {
        for (int c = 0; c < Instrument::eBundleComponents; ++c)
            instrument->SetBundleComponentFree(c, true);
        if (!m_forceVertical)
            continue;
        // Levelled, and held level for this run.
        Vector translation, rotation;
        instrument->GetPlacement().GetTranslationRotation(translation, rotation);
        Transform level;
        level.SetTranslationRotation(translation, Vector(0, 0, rotation.z));
        instrument->SetPlacement(level);
        instrument->SetBundleComponentFree(Instrument::eBundleRx, false);
        instrument->SetBundleComponentFree(Instrument::eBundleRy, false);
    }
    int observations = 0, parameters = 0;
    PrepareObservations(observations, parameters);
    if (observations < 6) {
        AfxMessageBox(BKWLang.Get("Insufficient Data to Bundle!"), MB_OK);
        return false;
    }
    if (!m_system.Prepare(observations, parameters))
        return false;
    const OptimizationParameters& options = m_document.m_optimizationParameters;
    m_system.SetParameters(options, kAngularTolerance);
    CWaitCursor wait;
    size_t j = 0;
    for (Instrument* instrument : instruments) {
        Vector translation, rotation;
        instrument->GetPlacement().GetTranslationRotation(translation, rotation);
        const double values[6] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
        for (int c = 0; c < Instrument::eBundleComponents; ++c) {
            if (!instrument->IsBundleComponentFree(c) || j >= m_system.m_parameters.size())
                continue;
            m_system.m_parameters[j] = values[c];
            m_system.m_perturbations[j] = c < 3 ? options.m_lengthPerturbation : options.m_angularPerturbation;
            ++j;
        }
    }
    m_stop = false;
    m_iterations = 0;
    double sum = m_system.SumRhs(1);
    const double tolerance = m_system.m_tolerance;
    while (!m_stop) {
        ProgressStep();
        if (m_stop)
            break;
        m_system.Move();
        // A rejected step restores the parameters but leaves the instruments and points where its
        // last trial put them; evaluating again puts them back at the parameters.
        const double next = m_system.SumRhs(1);
        if (std::fabs(next - sum) < tolerance * tolerance)
            return true;
        sum = next;
        if (++m_iterations >= m_system.m_maxIterations)
            return false;
    }
    return true;
}

void BundleAdjustment::ComputeResiduals(double* residuals)
{
    const std::vector<Instrument*> instruments = Instruments();
    size_t j = 0;
    for (Instrument* instrument : instruments) {
        // A fixed component is 0.
        double values[Instrument::eBundleComponents] = {};
        for (int c = 0; c < Instrument::eBundleComponents; ++c)
            if (instrument->IsBundleComponentFree(c) && j < m_system.m_parameters.size())
                values[c] = m_system.m_parameters[j++];
        Transform placement;
        placement.SetTranslationRotation(Vector(values[0], values[1], values[2]), Vector(values[3], values[4], values[5]));
        instrument->SetPlacement(placement);
    }
    for (unsigned long p = 0; p < m_points.GetSize(); ++p)
        m_document.RecomputeTarget(m_points[p]);
    const size_t count = size_t(m_system.GetResidualCount());
    size_t k = 0;
    unsigned long e = 0;
    auto put = [&](double value) {
        if (k < count)
            residuals[k++] = value;
    };
    const double angleWeight = GetAngleWeight(), distanceWeight = GetDistanceWeight();
    const CollectionArray& database = m_document.GetDatabase();
    for (unsigned long p = 0; p < m_points.GetSize(); ++p) {
        if (!database.IsValidTargetRef(m_points[p]))
            continue;
        const Vector point = *database.GetTarget(m_points[p])->GetPosition();
        ProcessWaitingMessages();
        ForEachObservation(m_points[p], [&](Instrument& instrument, const MeasurementIndex& index) {
            MeasError scratch;
            MeasError& error = e < GetSize() ? *GetAt(e) : scratch;
            ++e;
            Ray ray;
            instrument.RayToTarget(index, ray);
            Vector b = point - ray.GetOrigin();
            const double d = b.Length();
            b.Normalize();
            const Vector& direction = ray.GetNormal();
            Vector axis;
            const double horizontal = Vector(direction.x, direction.y, 0).AngleBetween(Vector(b.x, b.y, 0), axis);
            error.horizontal = axis.z >= 1.0 ? horizontal : -horizontal;
            Vector rtpDirection, rtpPoint;
            direction.XYZtoRTP(rtpDirection);
            b.XYZtoRTP(rtpPoint);
            error.vertical = rtpDirection.z - rtpPoint.z;
            put(angleWeight * error.horizontal);
            put(angleWeight * error.vertical);
            error.hasDistance = ray.HasLength();
            if (error.hasDistance) {
                const double length = ray.GetLength();
                error.distance = length - d;
                error.measuredDistance = length;
                put(distanceWeight * std::atan2(error.distance, length) / DTR);
            }
        });
    }
    const BKWObArray<ScaleBar>& bars = m_document.m_pScaleBars->m_bars;
    for (unsigned long i = 0; i < bars.GetSize(); ++i)
        if (bars[i].m_bMeasured)
            put(m_useScaleBars ? m_document.UnitsToInchesFactor() * m_overallScaleWeight * BarError(i) : 0.0);
    while (k < count)
        residuals[k++] = 0.0;
}

// Nominal minus measured length, reweighted by uncertainty when asked.
double BundleAdjustment::BarError(unsigned long index) const
{
    const ScaleBar& bar = m_document.m_pScaleBars->m_bars[index];
    const CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(bar.m_beginRef) || !database.IsValidTargetRef(bar.m_endRef))
        return 0.0;
    double error = bar.m_dLength - (*database.GetTarget(bar.m_beginRef)->GetPosition() -
                                    *database.GetTarget(bar.m_endRef)->GetPosition())
                                       .Length();
    if (m_weightByUncertainty && bar.m_dUncertainty > kMinBarUncertainty)
        error *= m_uncertaintySum / bar.m_dUncertainty;
    return error;
}

void BundleAdjustment::ProgressStep()
{
    if (m_progress)
        m_progress->OnProgressStep(m_iterations);
    for (Instrument* instrument : Instruments())
        instrument->UpdateModelPose();
    m_document.UpdateView();
    Report(true);
    ProcessWaitingMessages();
}

bool BundleAdjustment::Execute()
{
    if (m_busy)
        return false;
    m_busy = true;
    m_adjusting = true;
    if (!Run()) {
        if (!m_stop)
            AfxMessageBox(BKWLang.Get("Unable to converge to a solution!\nCheck your initial instrument "
                                      "transformations,\nScale-Bars, and measurement data."),
                          MB_OK);
        m_busy = false;
        return false;
    }
    if (m_stop) {
        m_busy = false;
        return false;
    }
    ProgressStep();
    // Angular: (horizontal, vertical, 0); distances: (error, measured, parts per million).
    VectorArray angular, distances;
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const MeasError* error = GetAt(i);
        angular.Add(Vector(error->horizontal, error->vertical, 0.0));
        if (error->hasDistance && error->measuredDistance != 0.0)
            distances.Add(Vector(error->distance, error->measuredDistance,
                                 error->distance / error->measuredDistance * 1000000.0));
    }
    double uH = 0, uV = 0, uD = 0, uP = 0;
    const bool anyDistance = UncertaintyReport(angular, distances, uH, uV, uD, uP);
    m_report.Add(BKWLang.Get("Overall Uncertainty Analysis:   (1 Sigma)"));
    m_report.Add(BundleText("%s  %d %s", (LPCTSTR)BKWLang.Get("Angular:"), int(angular.GetSize()),
                        (LPCTSTR)BKWLang.Get("measurements")));
    m_report.Add(BundleText("   %s %f %s%f %s", (LPCTSTR)BKWLang.Get("Theta or Horizontal u ="), uH,
                        (LPCTSTR)BKWLang.Get("deg. ("), uH * 3600, (LPCTSTR)BKWLang.Get("arcseconds)")));
    m_report.Add(BundleText("   %s %f %s%f %s", (LPCTSTR)BKWLang.Get("Phi or Vertical     u ="), uV,
                        (LPCTSTR)BKWLang.Get("deg. ("), uV * 3600, (LPCTSTR)BKWLang.Get("arcseconds)")));
    if (anyDistance) {
        m_report.Add(BundleText("%s  %d %s", (LPCTSTR)BKWLang.Get("Distance:"), int(distances.GetSize()),
                            (LPCTSTR)BKWLang.Get("measurements")));
        m_report.Add(BundleText("   %s %f %s %f %s", (LPCTSTR)BKWLang.Get("u ="), uD,
                            (LPCTSTR)BKWLang.Get("(job units)  OR  u ="), uP, (LPCTSTR)BKWLang.Get("ppm")));
    }
    m_document.AddLogLines(m_report, LogEntry::eOperation);
    AfxMessageBox(BKWLang.Get("Bundle Optimization Complete!\nPlease Verify the Results."), MB_OK);
    m_busy = false;
    return true;
}

void BundleAdjustment::Report(bool write)
{
    if (write) {
        m_report.RemoveAll();
        m_report.Add(BKWLang.Get("Bundle Options:"));
        if (m_useScaleBars) {
            m_report.Add(BKWLang.Get(m_barsUsed ? "   Scale Bars Used in Bundle!" : "   Bundle Performed with NO SCALEBARS!"));
            if (m_weightByUncertainty)
                m_report.Add(BKWLang.Get("   Scale Bars weighted based on given Uncertainty!"));
            else
                m_report.Add(BundleText("   %s %f", (LPCTSTR)BKWLang.Get("All Scale bars Weighted at"), m_overallScaleWeight));
        } else {
            m_report.Add(BKWLang.Get("   Scale Bars IGNORED!"));
        }
        m_report.Add(BKWLang.Get(m_forceVertical ? "   Bundled Instruments were FORCED VERTICAL!"
                                                 : "   Bundled Instruments were allowed to deviate from VERTICAL as needed."));
        m_report.Add(BundleText("   %s %f%s %f", (LPCTSTR)BKWLang.Get("Measurement Weighting:  Angle"), GetAngleWeight(),
                            (LPCTSTR)BKWLang.Get(", Distance"), GetDistanceWeight()));
        m_report.Add(" ");
        const Blob* frame = m_document.GetWorkingFrameObject();
        m_report.Add(BundleText("%s %s", (LPCTSTR)BKWLang.Get("Working Frame ="), frame ? (LPCTSTR)frame->GetName() : ""));
        for (Instrument* instrument : Instruments()) {
            m_report.Add(BundleText("%s %s", (LPCTSTR)BKWLang.Get("Instrument"), (LPCTSTR)instrument->GetFullName()));
            CString variables = BKWLang.Get("    Variables: ");
            static const char* const kComponents[] = {"X  ", "Y  ", "Z  ", "Rx  ", "Ry  ", "Rz  "};
            for (int c = 0; c < Instrument::eBundleComponents; ++c)
                if (instrument->IsBundleComponentFree(c))
                    variables += kComponents[c];
            m_report.Add(variables);
            Transform working;
            m_document.ToWorkingTransform(instrument->GetPlacement(), working);
            Vector translation, rotation;
            working.GetTranslationRotation(translation, rotation);
            m_report.Add(BundleText("   %s %11.6f  %s %11.6f  %s %11.6f", (LPCTSTR)BKWLang.Get("X ="), translation.x,
                                    (LPCTSTR)BKWLang.Get("Y ="), translation.y, (LPCTSTR)BKWLang.Get("Z ="),
                                    translation.z));
            m_report.Add(BundleText("   %s %11.6f  %s %11.6f  %s %11.6f", (LPCTSTR)BKWLang.Get("Rx="), rotation.x,
                                    (LPCTSTR)BKWLang.Get("Ry="), rotation.y, (LPCTSTR)BKWLang.Get("Rz="), rotation.z));
        }
        m_report.Add("");
        m_report.Add(BKWLang.Get("RMS Angular Pointing Errors (deg):"));
    }
    CollectionArray& database = m_document.GetDatabase();
    std::vector<std::pair<double, TargetRef>> errors;
    double squares = 0.0;
    for (unsigned long p = 0; p < m_points.GetSize(); ++p) {
        if (!database.IsValidTargetRef(m_points[p]))
            continue;
        Target& target = *database.GetTarget(m_points[p]);
        m_document.ComputeTargetFromMeasurements(target, nullptr, true);
        errors.emplace_back(target.GetPointingErrorRms(), m_points[p]);
        squares += target.GetPointingErrorRms() * target.GetPointingErrorRms();
    }
    const double m = errors.empty() ? 0.0 : squares / double(errors.size());
    if (!write)
        return;
    // Largest first, each later larger error exchanged into place.
    for (size_t i = 0; i < errors.size(); ++i)
        for (size_t j = i + 1; j < errors.size(); ++j)
            if (errors[j].first > errors[i].first)
                std::swap(errors[i], errors[j]);
    for (const auto& [error, point] : errors)
        m_report.Add(BundleText("  %11.6f  %s", error, (LPCTSTR)m_document.GetTargetName(point)));
    m_report.Add(BundleText("   %s %11.6f", (LPCTSTR)BKWLang.Get("RMS ="), std::sqrt(m)));
    double maximum = 0, average = 0, rms = 0;
    GetPointErrorStats(maximum, average, rms);
    m_report.Add(BundleText(" %s %f  %s %f  %s %f", (LPCTSTR)BKWLang.Get("Max"), maximum, (LPCTSTR)BKWLang.Get("Avg"),
                        average, (LPCTSTR)BKWLang.Get("RMS"), rms));
    ScaleBarErrors(true);
}

double BundleAdjustment::ScaleBarErrors(bool write)
{
    if (write) {
        m_report.Add(" ");
        m_report.Add(BKWLang.Get("Scale Bar Errors:"));
    }
    const BKWObArray<ScaleBar>& bars = m_document.m_pScaleBars->m_bars;
    const CollectionArray& database = m_document.GetDatabase();
    double sum = 0.0;
    int count = 0;
    for (unsigned long i = 0; i < bars.GetSize(); ++i) {
        const ScaleBar& bar = bars[i];
        if (!bar.m_bMeasured || !database.IsValidTargetRef(bar.m_beginRef) || !database.IsValidTargetRef(bar.m_endRef))
            continue;
        const double plain = bar.m_dLength - (*database.GetTarget(bar.m_beginRef)->GetPosition() -
                                              *database.GetTarget(bar.m_endRef)->GetPosition())
                                                 .Length();
        if (write)
            m_report.Add(BundleText("   %s %s %s  %s %11.6f", (LPCTSTR)m_document.GetTargetName(bar.m_beginRef),
                                (LPCTSTR)BKWLang.Get("to"), (LPCTSTR)m_document.GetTargetName(bar.m_endRef),
                                (LPCTSTR)BKWLang.Get("err ="), plain));
        const double error = BarError(i);
        sum += error * error;
        ++count;
    }
    const double rms = std::sqrt(sum / double(count ? count : 1));
    if (write)
        m_report.Add(BundleText("  %s  %11.6f", (LPCTSTR)BKWLang.Get("Scale RMS  ="), rms));
    return rms;
}

void BundleAdjustment::GetPointErrorStats(double& maximum, double& average, double& rms) const
{
    maximum = average = rms = 0.0;
    const CollectionArray& database = m_document.GetDatabase();
    int count = 0;
    for (unsigned long p = 0; p < m_points.GetSize(); ++p) {
        if (!database.IsValidTargetRef(m_points[p]))
            continue;
        const double error = database.GetTarget(m_points[p])->GetPointingErrorRms();
        maximum = std::max(maximum, error);
        average += error;
        rms += error * error;
        ++count;
    }
    if (count) {
        average /= count;
        rms = std::sqrt(rms / count);
    }
}

bool BundleAdjustment::UncertaintyReport(const VectorArray& angular, const VectorArray& distances, double& uH,
                                         double& uV, double& uD, double& uP)
{
    const Vector angularSpread = angular.StandardDeviation();
    const Vector distanceSpread = distances.StandardDeviation();
    uH = angularSpread.x;
    uV = angularSpread.y;
    uD = distanceSpread.x;
    uP = distanceSpread.z;
    std::vector<const MeasError*> records;
    for (unsigned long i = 0; i < GetSize(); ++i)
        records.push_back(GetAt(i));
    // Nearest first, each later smaller distance exchanged into place; no distance counts as 0.
    auto distanceOf = [](const MeasError* error) { return error->hasDistance ? error->measuredDistance : 0.0; };
    for (size_t i = 0; i < records.size(); ++i)
        for (size_t j = i + 1; j < records.size(); ++j)
            if (distanceOf(records[j]) < distanceOf(records[i]))
                std::swap(records[i], records[j]);
    if (std::FILE* file = std::fopen("bundle_uncertainty.txt", "a")) {
        std::fprintf(file, "%s %s\n", BKWLang.Get("\nBundle Uncertainty Report. File:").GetString(),
                     m_document.GetPathName().GetString());
        std::fprintf(file, "%s", BKWLang.Get("  Results reported for 1 Sigma.\n").GetString());
        std::fprintf(file, "%s %d\n", BKWLang.Get("Number of Instruments:").GetString(), int(Instruments().size()));
        std::fprintf(file, "%s %f    %s %f\n", BKWLang.Get("Angle Weight =").GetString(), GetAngleWeight(),
                     BKWLang.Get("Distance Weight =").GetString(), GetDistanceWeight());
        std::fprintf(file, "%s %d %s", BKWLang.Get("Angle Uncertainty:").GetString(), int(angular.GetSize()),
                     BKWLang.Get("observations \n").GetString());
        std::fprintf(file, "    %s %f %s %f %s", BKWLang.Get("uHoriz =").GetString(), uH * 3600,
                     BKWLang.Get("arcseconds   uVert =").GetString(), uV * 3600, BKWLang.Get("arcseconds\n").GetString());
        if (distances.GetSize() > 0) {
            std::fprintf(file, "%s %d %s", BKWLang.Get("Distance Uncertainty:").GetString(), int(distances.GetSize()),
                         BKWLang.Get("observations\n").GetString());
            std::fprintf(file, "    %s %f %s  %f %s", BKWLang.Get("uDist =").GetString(), uD,
                         BKWLang.Get("(job units)  OR").GetString(), uP, BKWLang.Get("parts per million\n").GetString());
        }
        std::fprintf(file, "%s", BKWLang.Get("Residuals: <horiz error (arcseconds)> <vert error (arcseconds)> "
                                             "<distance error * 1000>  <dist from tracker>\n")
                                     .GetString());
        for (const MeasError* error : records)
            std::fprintf(file, "%f %f  %f  %f\n", error->horizontal * 3600, error->vertical * 3600,
                         error->distance * 1000, error->measuredDistance);
        std::fclose(file);
    }
    return distances.GetSize() > 0;
}

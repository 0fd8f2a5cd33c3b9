#include "app/HeadlessMeasure.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "olmarek/StopNow.h"
#include "olmarek/packets/MPResult.h"
#include "platform/loop/EventLoop.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentRef.h"

#include <ostream>

namespace
{

constexpr int kFailed = 1;
// How long the interface program may take to report ready, and to answer each measure request.
constexpr UINT kReadyLimitMs = 30000;
constexpr double kAnswerLimitSeconds = 30.0;
constexpr WORD kXyzDeviceKind = 3;

// The first model of the list that is a plain XYZ device; false when there is none.
bool FindXyzModel(WORD& code)
{
    const CTApp* app = GetTheApp();
    if (!app)
        return false;
    const InstrumentListWrapper& models = app->GetInstrumentList();
    for (unsigned long row = 0; row < models.GetSize(); ++row) {
        if (models.GetAt(row)->m_classKind == kXyzDeviceKind) {
            code = models.GetAt(row)->m_code;
            return true;
        }
    }
    return false;
}

// Adds the instrument and starts its interface program, which connects and reports ready; a program that
// does not report ready in time is given up like one the operator stopped waiting for.
XYZDevice* AddConnectedInstrument(CTDoc& job, WORD code)
{
    AddInstrumentOptions options;
    options.m_typeCode = code;
    options.m_launchInterface = 1;
    platform::EventLoop& loop = platform::EventLoop::Get();
    const UINT_PTR guard = loop.SetTimer(nullptr, 0, kReadyLimitMs, [] { StopNow = 1; });
    InstrumentRef addedRef;
    Instrument* added =
        job.AddInstrument(options, addedRef, nullptr, nullptr, false) ? job.GetDatabase().GetInstrument(addedRef) : nullptr;
    loop.KillTimer(nullptr, guard);
    StopNow = 0;
    auto* device = DYNAMIC_DOWNCAST(XYZDevice, added);
    return device && device->IsInterfaceConnected() ? device : nullptr;
}

} // namespace

const std::vector<CString>& HeadlessMeasure::PointNames()
{
    static const std::vector<CString> names = {"P1", "P2", "P3"};
    return names;
}

int HeadlessMeasure::Run(CTDoc* job, std::ostream& out, std::ostream& err) const
{
    if (!job) {
        err << "Measuring: no job is open.\n";
        return kFailed;
    }
    WORD code = 0;
    if (!FindXyzModel(code)) {
        err << "Measuring: the instrument model list has no XYZ instrument.\n";
        return kFailed;
    }
    XYZDevice* instrument = AddConnectedInstrument(*job, code);
    if (!instrument) {
        err << "Measuring: the XYZ instrument's interface program did not connect.\n";
        return kFailed;
    }
    out << "Measured with " << instrument->GetFullName() << ":\n";
    const int unit = job->m_nUnits < 5 ? job->m_nUnits : 4;
    for (const CString& name : PointNames()) {
        if (instrument->MeasureHereAndWait("", kGroupName, name, &kAnswerLimitSeconds) != MPResult::kSuccessful) {
            err << "Measuring: the interface program did not measure " << name << ".\n";
            return kFailed;
        }
        Vector position;
        if (!job->FindTarget("", kGroupName, name, &position)) {
            err << "Measuring: the measurement of " << name << " made no point.\n";
            return kFailed;
        }
        CString line;
        line.Format("  %s::%s  %.4f %.4f %.4f %s\n", kGroupName, name, position.x, position.y, position.z,
                    CTDoc::m_strUnitAbbrevs[unit]);
        out << line;
    }
    instrument->CloseInterfaceLink();
    if (!job->SaveTo(m_jobPath)) {
        err << "Measuring: the job could not be saved as " << m_jobPath << ".\n";
        return kFailed;
    }
    out << "Saved the job as " << m_jobPath << "\n";
    return 0;
}

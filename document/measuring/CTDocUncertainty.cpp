// CTDoc: the Coordinate Uncertainty menu's bodies (the network analysis, point sensitivity fields,
// deleting and thinning fields, instrument uncertainty settings) and the fields' display scale.
#include "document/CTDoc.h"

#include "cad/DResiduals.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/network/Tarvo.h"

namespace
{

template <class Ref> void CollectRefs(const BKWObArray<CollectionRef>& picks, BKWObArray<Ref>& out)
{
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (const auto* ref = dynamic_cast<const Ref*>(picks.GetAt(i)))
            out.Add(new Ref(*ref));
}

// Every point of every point group of the job.
template <class Call> void ForEachJobPoint(CollectionArray& database, Call call)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long g = 0; g < objects.GetSize(); ++g)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(g)))))
                for (unsigned long t = 0; t < group->GetTargets().GetSize(); ++t)
                    call(*group->GetTargets().GetTarget(TargetIndex(int(t))));
    }
}

const bool g_uncertaintyBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnAnalysisCoordinateUncertaintyTarvo", [](SelectionBodyCall& call) {
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        BKWObArray<InstrumentRef> instruments;
        BKWObArray<BlobRef> groups;
        if (call.mode == SelectionMode::AnalysisCoordinateUncertaintyTarvo) {
            CollectRefs(selection.firstStagePicks, instruments);
            CollectRefs(selection.picks, groups);
        } else {
            CollectRefs(selection.picks, instruments);
        }
        call.doc.RunNetworkAnalysis(instruments, groups);
    });
    SelectionBodies::Register("CTDoc::OnAnalysisCoordinateUncertaintyCreatePointUncertainty",
                              [](SelectionBodyCall& call) { call.doc.TargetSensitivityAnalysis(); });
    SelectionBodies::Register("CTDoc::OnAnalysisCoordinateUncertaintyDeleteSelectedPoint",
                              [](SelectionBodyCall& call) { call.doc.DeleteUncertaintyFields(); });
    SelectionBodies::Register("CTDoc::OnAnalysisCoordinateUncertaintyThinPointUncertaintyFields",
                              [](SelectionBodyCall& call) { call.doc.LimitUncertaintyFieldSamples(); });
    SelectionBodies::Register("CTDoc::OnAnalysisCoordinateUncertaintyInstrumentUncertainty",
                              [](SelectionBodyCall& call) { call.doc.CopyInstrumentUncertaintySettings(); });
    return true;
}();

} // namespace

void CTDoc::RunNetworkAnalysis(const BKWObArray<InstrumentRef>& instruments, const BKWObArray<BlobRef>& groups)
{
    if (instruments.GetSize() + groups.GetSize() <= 1) {
        AfxMessageBox(BKWLang.Get("At least 2 entities (instruments or groups) are required to form a "
                                  "measurement network."),
                      MB_OK);
        return;
    }
    const CRuntimeClass* theodolite = CRuntimeClass::FromName("Theodolite");
    for (unsigned long i = 0; theodolite && i < instruments.GetSize(); ++i) {
        const Instrument* instrument = GetDatabase().GetInstrument(*instruments.GetAt(i));
        if (instrument && instrument->GetRuntimeClass() == theodolite) {
            AfxMessageBox(BKWLang.Get("The Tarvo requires instruments with full coordinate information.\nThe "
                                      "theodolite you selected is not compatible with this feature."),
                          MB_OK);
            return;
        }
    }
    TarvoCoupler network(this);
    network.valuePrecision = m_nDecimalPlaces;
    network.errorPrecision = m_nDecimalPlaces + 1;
    if (network.Setup(instruments, groups))
        network.EditAndApply();
}

void CTDoc::TargetSensitivityAnalysis()
{
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    if (points.GetSize() == 0)
        return;
    int samples = m_nSensitivitySamples;
    if (!AskUser(BKWLang.Get("Number of sensitivity samples:"), samples))
        return;
    BKWProgress progress(BKWLang.Get("Performing Target Sensitivity Analysis..."));
    // The entered count is for this run only.
    const int saved = m_nSensitivitySamples;
    m_nSensitivitySamples = samples;
    const MonitorDuration duration("Target Sensitivity Analysis");
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        CreateUncertaintyField(*points.GetAt(i));
        progress.Update(long(i + 1), long(points.GetSize()));
    }
    m_nSensitivitySamples = saved;
    SetMainWindowText(BKWLang.Get("Field Analysis time: ") + duration.GetTimeIntervalString());
    ComputeUncertaintyFieldScale();
    EndSelectionMode();
}

void CTDoc::DeleteUncertaintyFields()
{
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (GetDatabase().IsValidTargetRef(*points.GetAt(i)))
            GetDatabase().GetTarget(*points.GetAt(i))->GetUncertaintyField().DeleteAll();
    ComputeUncertaintyFieldScale();
    UpdateView();
}

void CTDoc::LimitUncertaintyFieldSamples()
{
    int maximum = 100;
    if (!AskUser(BKWLang.Get("Maximum Points for each uncertainty field"), maximum))
        return;
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (GetDatabase().IsValidTargetRef(*points.GetAt(i)))
            GetDatabase().GetTarget(*points.GetAt(i))->GetUncertaintyField().LimitSamples(maximum);
    ComputeUncertaintyFieldScale();
    UpdateView();
}

void CTDoc::CopyInstrumentUncertaintySettings()
{
    BKWObArray<InstrumentRef> sources, destinations;
    CollectRefs(m_pSelection->firstStagePicks, sources);
    CollectRefs(m_pSelection->picks, destinations);
    CollectionArray& database = GetDatabase();
    if (sources.GetSize() == 0 || destinations.GetSize() == 0 || !database.IsValidInstrumentRef(*sources.GetAt(0)))
        return;
    Instrument& source = *database.GetInstrument(*sources.GetAt(0));
    CStringArray lines;
    lines.Add(BKWLang.Get("Instrument Uncertainty Setting Copy Results:"));
    lines.Add("");
    CString line;
    line.Format("Source: %s", source.GetFullName());
    lines.Add(line);
    lines.Add("");
    for (unsigned long i = 0; i < destinations.GetSize(); ++i) {
        if (!database.IsValidInstrumentRef(*destinations.GetAt(i)))
            continue;
        Instrument& destination = *database.GetInstrument(*destinations.GetAt(i));
        line.Format("%s: %s", destination.CopyParametersFrom(source) ? "SET" : "Failed", destination.GetFullName());
        lines.Add(line);
    }
    DResiduals results;
    results.m_pLines = &lines;
    results.m_strHeading = BKWLang.Get("Residuals");
    DlgFontCode::PreModalWithFont(&results, DResiduals::IDD);
    results.DoModal();
}

void CTDoc::RestoreInstrumentUncertaintyDefaults()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            instruments.GetAt(InstrumentIndex(int(i)))->LoadDefaultUncertainties();
    }
    AfxMessageBox(BKWLang.Get("Instrument Uncertainty Defaults Restored."), MB_OK);
}

void CTDoc::ComputeUncertaintyFieldScale()
{
    double sum = 0.0;
    int count = 0;
    ForEachJobPoint(GetDatabase(), [&](const Target& point) {
        if (point.GetUncertaintyField().HasSamples()) {
            sum += point.GetUncertaintyField().GetMaxDeviation();
            ++count;
        }
    });
    if (count == 0)
        return;
    double average = sum / count;
    if (prec(average, 12) == 0.0)
        average = 1.0;
    double size = m_dTargetIconRadius;
    if (m_bFixTargetSize) {
        if (const double perUnit = PixelsPerUnitOfCurrentView(); perUnit >= 0.0)
            size = perUnit != 0.0 ? m_nTargetSizePixels / perUnit : 10.0;
    }
    m_dUncertaintyFieldScale = size * m_dCloudRadiusRatio / average;
}

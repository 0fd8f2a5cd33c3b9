/*
 * Shows the apex angle between each pair of rays that active measurements send to one target.
 * BuildLines gathers the rays and formats one line per pair, and OnInitDialog puts these lines in
 * the list and adds the worst angle. Both look the target up by reference in the document's
 * database, so a target that no longer exists gives an empty list and a worst angle of 0.
 */
#include "instruments/dialogs/DApexAngles.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "fitting/WhereIsThePoint.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/dialogs/RoundedText.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

#include <memory>
#include <vector>

namespace
{
const platform::DialogRegistration apexAnglesDialog([] {
    return platform::DialogTemplate(DApexAngles::IDD, "Apex Angles", CRect(0, 0, 260, 200))
        .List(IDC_APEX_ANGLES_LIST, 0)
        .Static(-1, "Worst Apex Angle")
        .Static(IDC_APEX_ANGLES_WORST, "")
        .DefButton(IDOK, "OK");
});
} // namespace

DApexAngles::DApexAngles(CTDoc& document, const TargetRef& point, CWnd* parent)
    : CDialog(IDD, parent), m_document(document), m_target(point)
{
}

void DApexAngles::BuildLines(CStringArray& lines) const
{
    lines.RemoveAll();
    CollectionArray& database = m_document.GetDatabase();
    const Target* point = database.GetTarget(m_target);
    if (!point || !point->HasMeasurements())
        return;
    WhereIsThePoint locator(&m_document);
    // Parallel to the locator's rays: owners[j] names the instrument of rays[j]. An owner is
    // therefore added only together with a ray, after every check that can skip the measurement.
    std::vector<const Instrument*> owners;
    const TargetShotList& measurements = point->GetMeasurementList();
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        const MeasurementRef& ref = *measurements.GetAt(i);
        const Measurement* measurement = database.GetMeasurement(ref);
        Instrument* instrument = database.GetInstrument(ref);
        if (!measurement || !measurement->IsActive() || !instrument)
            continue;
        auto ray = std::make_unique<Ray>();
        if (!instrument->RayToTarget(ref.GetMeasurementIndex(), *ray))
            continue;
        locator.AddRay(std::move(ray));
        owners.push_back(instrument);
    }
    const auto& rays = locator.GetRays();
    const int places = m_document.m_nDecimalPlaces;
    // Starting k after j lists each pair once and pairs no ray with itself: three rays give 0-1,
    // 0-2 and 1-2, four give six lines. Fewer than two rays give none.
    for (size_t j = 0; j < rays.size(); ++j)
        for (size_t k = j + 1; k < rays.size(); ++k) {
            // ApexAngle needs this output argument, but the list does not show it.
            double conditioning = 0.0;
            const double angle = rays[j]->ApexAngle(*rays[k], conditioning);
            CString line;
            line.Format("%s  %s  %s   %.*f %s", owners[j]->GetShortName().GetString(), BKWLang.Get("and").GetString(),
                        owners[k]->GetShortName().GetString(), places, AdjustDoubleForRounding(angle),
                        BKWLang.Get("deg.").GetString());
            lines.Add(line);
        }
}

BOOL DApexAngles::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CStringArray lines;
    BuildLines(lines);
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_APEX_ANGLES_LIST)))
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            list->AddString(lines[i]);
    // The worst angle comes from the target itself and is not derived from the lines listed above.
    const Target* point = m_document.GetDatabase().GetTarget(m_target);
    SetDlgItemText(IDC_APEX_ANGLES_WORST,
                   RoundedText(point ? point->GetApexAngle() : 0.0, m_document.m_nDecimalPlaces));
    return TRUE;
}

#include "app/options/DAnalysis.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/settings/ProgramSensitivitySamples.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/CloudThinner.h"
#include "surfacing/DCloudThinnerProps.h"
#include "tessagar/GFitProfileWrapper.h"

#include <iterator>

namespace
{
const platform::DialogRegistration analysisPage([] {
    return platform::DialogTemplate(DAnalysis::IDD, "Analysis", CRect(0, 0, 320, 300))
        .Group("Uncertainty")
        .Combo(IDC_ANALYSIS_CONFIDENCE)
        .Static(-1, "Sensitivity Samples")
        .Edit(IDC_ANALYSIS_SAMPLES)
        .Static(-1, "Cloud radius relative to Target radius")
        .Edit(IDC_ANALYSIS_CLOUD_RATIO)
        .Check(IDC_ANALYSIS_GAUSSIAN, "Apply Gaussian dist.")
        .Check(IDC_ANALYSIS_DRAW_LINES, "Draw using lines")
        .EndGroup()
        .Group("Prior shots from an instrument")
        .Radio(IDC_ANALYSIS_PRIOR_DISABLE_ALL, "Disable all prior measurements")
        .Radio(IDC_ANALYSIS_PRIOR_DISABLE_FACE, "Disable prior measuremnts from this face")
        .Radio(IDC_ANALYSIS_PRIOR_KEEP, "Don't change prior measurements at all")
        .EndGroup()
        .Group("Target Computation")
        .Check(IDC_ANALYSIS_IGNORE_DISTANCES, "Ignore Distance Measurements when possible (total station)")
        .EndGroup()
        .Group("Reporting Tolerances (0 = no tolerance)")
        .Static(-1, "Angular Pointing Error ")
        .Edit(IDC_ANALYSIS_POINTING_ERROR)
        .Static(-1, "degrees")
        .Static(-1, "Uncertainty Tolerance")
        .Edit(IDC_ANALYSIS_UNCERTAINTY_TOLERANCE)
        .Static(-1, "job units")
        .EndGroup()
        .Check(IDC_ANALYSIS_MOVE_WITH_INSTRUMENT, "Move Objects and Points created by an instrument when it is moved.")
        .Group("Geometry Fits")
        .Button(IDC_ANALYSIS_FIT_PROFILES, "Geometry Fit Profiles")
        .Check(IDC_ANALYSIS_FIT_IMMEDIATELY, "Fit immediately when dialog opens (uncheck to set options first)")
        .EndGroup()
        .Button(IDC_ANALYSIS_CLOUD_THINNING, "Feature Check Cloud Thinning")
        .Radio(IDC_ANALYSIS_PRIOR_NEW_POINT, "Force a new point for each measurement (add * if necessary)");
});

// The prior-shot radios in choice order; the last one lies at the end of the page's controls, so
// the four are kept exclusive here rather than by their place.
constexpr UINT kPriorShotRadios[] = {IDC_ANALYSIS_PRIOR_DISABLE_ALL, IDC_ANALYSIS_PRIOR_DISABLE_FACE,
                                     IDC_ANALYSIS_PRIOR_KEEP, IDC_ANALYSIS_PRIOR_NEW_POINT};
} // namespace

DAnalysis::DAnalysis() : CPropertyPage(IDD), m_pCloudThinner(std::make_unique<CloudThinner>())
{
    for (UINT id : kPriorShotRadios)
        MapCommand(id, [this, id] { OnPriorShots(id); });
    MapCommand(IDC_ANALYSIS_CLOUD_THINNING, &DAnalysis::OnCloudThinning);
    MapCommand(IDC_ANALYSIS_FIT_PROFILES, &DAnalysis::OnGeometryFitProfiles);
}

DAnalysis::~DAnalysis() = default;

BOOL DAnalysis::OnInitDialog()
{
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANALYSIS_CONFIDENCE))) {
        for (const char* label : CTDoc::m_strConfidenceLabels)
            list->AddString(BKWLang.Get(label));
    }
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DAnalysis::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_CBIndex(dx, IDC_ANALYSIS_CONFIDENCE, m_nConfidenceIndex);
    DDX_TextInt(dx, IDC_ANALYSIS_SAMPLES, g_nSensitivitySamples);
    DDV_MinMaxInt(dx, g_nSensitivitySamples, 0, kMaxSensitivitySamples);
    DDX_TextDouble(dx, IDC_ANALYSIS_CLOUD_RATIO, m_dCloudRadiusRatio);
    DDX_Check(dx, IDC_ANALYSIS_GAUSSIAN, m_bApplyGaussian);
    DDX_Check(dx, IDC_ANALYSIS_DRAW_LINES, m_bDrawUncertaintyLines);
    for (int choice = 0; choice < int(std::size(kPriorShotRadios)); ++choice) {
        const UINT id = kPriorShotRadios[choice];
        if (!dx->m_bSaveAndValidate)
            CheckDlgButton(id, choice == m_nPriorShots ? BST_CHECKED : BST_UNCHECKED);
        else if (IsDlgButtonChecked(id))
            m_nPriorShots = choice;
    }
    DDX_Check(dx, IDC_ANALYSIS_IGNORE_DISTANCES, m_bIgnoreDistances);
    DDX_TextDouble(dx, IDC_ANALYSIS_POINTING_ERROR, m_dPointingError);
    DDX_TextDouble(dx, IDC_ANALYSIS_UNCERTAINTY_TOLERANCE, m_dUncertaintyTolerance);
    DDV_MinMaxDouble(dx, m_dUncertaintyTolerance, 0.0, 1000000.0);
    DDX_Check(dx, IDC_ANALYSIS_MOVE_WITH_INSTRUMENT, m_bMoveWithInstrument);
    DDX_Check(dx, IDC_ANALYSIS_FIT_IMMEDIATELY, m_bFitImmediately);
}

void DAnalysis::OnPriorShots(UINT chosen)
{
    for (UINT id : kPriorShotRadios)
        CheckDlgButton(id, id == chosen ? BST_CHECKED : BST_UNCHECKED);
}

void DAnalysis::OnCloudThinning()
{
    DCloudThinnerProps dialog(*m_pCloudThinner, this);
    dialog.DoModal();
}

void DAnalysis::OnGeometryFitProfiles()
{
    if (!m_pDoc || !m_pDoc->m_pFitProfiles)
        return;
    m_pDoc->m_pFitProfiles->SetLinearDisplayUnits(1.0, m_pDoc->GetUnitsLabel());
    m_pDoc->m_pFitProfiles->ManageProfiles(this);
}

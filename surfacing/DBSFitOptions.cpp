/*
 * Lets the user edit B-spline fit options in a modal dialog. The constructor copies the options
 * into members, DoDataExchange moves these to and from the controls, and OnOK writes them back to
 * the caller's object, which must outlive the dialog. Cancelling leaves that object as it was.
 */
#include "surfacing/DBSFitOptions.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "objects/BSFitOptions.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using FitDialog = DBSFitOptions;

// Built during static initialization, which registers the template under its ID. The order of the
// radio buttons within a group matters: DDX_Radio exchanges a button's position, so "Use Closest
// Neighbors" as the second button means ordering 1.
const platform::DialogRegistration bsFitOptionsDialog([] {
    return platform::DialogTemplate(FitDialog::IDD, "B-Spline Fit Options", CRect(0, 0, 260, 230))
        .Group("Fit")
        .Radio(FitDialog::kInterpolate, "Interpolate")
        .Radio(FitDialog::kFitWith, "Fit with")
        .EndGroup()
        .Edit(FitDialog::kControlPoints)
        .Static(-1, "Control Points")
        .Group("Curve")
        .Radio(FitDialog::kOpen, "Open")
        .Radio(FitDialog::kClosed, "Closed")
        .EndGroup()
        .Group("Point Ordering")
        .Radio(FitDialog::kSelectionOrder, "Use Selection Order")
        .Radio(FitDialog::kClosestNeighbours, "Use Closest Neighbors (First selection is starting point)")
        .Radio(FitDialog::kClosestAhead, "Use Closest Neighbors Searching in direction of curve")
        .Radio(FitDialog::kProjectOntoFit, "Project onto fit curve to order")
        .EndGroup()
        .Group("Gaps")
        .Radio(FitDialog::kSpanGaps, "Span gaps of any size")
        .Radio(FitDialog::kTerminateAtGap, "Terminate if gap larger than")
        .EndGroup()
        .Edit(FitDialog::kGap)
        .Static(int(FitDialog::kGapUnit), "units")
        .Check(FitDialog::kIgnoreClosePoints, "Ignore Points within")
        .Edit(FitDialog::kIgnoreDistance)
        .Static(int(FitDialog::kIgnoreUnit), "units of others")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DBSFitOptions::DBSFitOptions(BSFitOptions& options, CWnd* parent) : CDialog(IDD, parent), m_options(options)
{
    // Any nonzero flag becomes 1, the position of "Fit with"; the curve flag is inverted because
    // "Open" stands at position 0.
    m_fitStyle = options.fitWithControlPoints != 0 ? 1 : 0;
    m_curveStyle = options.openCurve != 0 ? 0 : 1;
    m_ordering = options.orderingMode;
    m_termination = options.terminationMode;
    m_gap = options.maxGap;
    m_controlPoints = options.fitControlPoints;
    m_ignoreClosePoints = options.ignoreClosePoints;
    m_ignoreDistance = options.ignoreDistance;
}

BOOL DBSFitOptions::OnInitDialog()
{
    // The base call fills the controls from the members through DoDataExchange, so the members
    // must be set before the dialog opens.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The fourth ordering is hidden and disabled rather than left out of the template.
    if (CWnd* project = GetDlgItem(int(kProjectOntoFit))) {
        project->ShowWindow(SW_HIDE);
        project->EnableWindow(FALSE);
    }
    // Without a current document the labels keep the template's wording. Unit codes of 5 and above
    // use the name at index 4.
    if (const CTDoc* document = GetCurrentDoc()) {
        const CString unit = BKWLang.Get(CTDoc::m_strUnitNames[document->m_nUnits < 5 ? document->m_nUnits : 4]);
        SetDlgItemText(int(kGapUnit), unit);
        CString others;
        others.Format("%s %s", (const char*)unit, (const char*)BKWLang.Get("of others"));
        SetDlgItemText(int(kIgnoreUnit), others);
    }
    return TRUE;
}

void DBSFitOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Each radio group is exchanged through its first button, with the member holding the
    // zero-based position of the checked one.
    DDX_Radio(dx, int(kInterpolate), m_fitStyle);
    DDX_Radio(dx, int(kOpen), m_curveStyle);
    DDX_Radio(dx, int(kSelectionOrder), m_ordering);
    DDX_Radio(dx, int(kSpanGaps), m_termination);
    DDX_TextDouble(dx, int(kGap), m_gap);
    DDX_Text(dx, int(kControlPoints), m_controlPoints);
    DDX_Check(dx, int(kIgnoreClosePoints), m_ignoreClosePoints);
    DDX_TextDouble(dx, int(kIgnoreDistance), m_ignoreDistance);
}

void DBSFitOptions::OnOK()
{
    // When an entry is rejected the dialog stays open, and since nothing is copied before this
    // point, the options are never half updated.
    if (!UpdateData(TRUE))
        return;
    m_options.fitWithControlPoints = m_fitStyle;
    m_options.openCurve = m_curveStyle == 0 ? 1 : 0;
    m_options.orderingMode = m_ordering;
    m_options.terminationMode = m_termination;
    m_options.maxGap = m_gap;
    m_options.fitControlPoints = m_controlPoints;
    m_options.ignoreClosePoints = m_ignoreClosePoints;
    m_options.ignoreDistance = m_ignoreDistance;
    EndDialog(IDOK);
}

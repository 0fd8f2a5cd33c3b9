// The window of the best-fit points dialog: freedoms and scale, re-fit, the report and "Apply".
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "fitting/DBestFitPoints.h"
#include "fitting/DBestFitPointsAdvancedOptions.h"
#include "fitting/FitReportItem.h"
#include "objects/TemperatureCompensationHelper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/CStdioFile.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace
{
// The order is that of m_allow: three translations, then three rotations. DoDataExchange pairs the
// two by index, and GetResultsCellColors relies on the same order.
constexpr UINT kFreedomControls[6] = {IDC_BFP_ALLOW_X,  IDC_BFP_ALLOW_Y,  IDC_BFP_ALLOW_Z,
                                      IDC_BFP_ALLOW_RX, IDC_BFP_ALLOW_RY, IDC_BFP_ALLOW_RZ};
constexpr UINT kZoneControls[3] = {IDC_BFP_ZONE_1, IDC_BFP_ZONE_2, IDC_BFP_ZONE_3};
// Hidden in the simple view.
constexpr UINT kDetailedOnly[] = {IDC_BFP_EDIT,          IDC_BFP_QUICK_TIPS,   IDC_BFP_ADVANCED,    IDC_BFP_ALLOW_X,
                                  IDC_BFP_ALLOW_Y,       IDC_BFP_ALLOW_Z,      IDC_BFP_ALLOW_RX,    IDC_BFP_ALLOW_RY,
                                  IDC_BFP_ALLOW_RZ,      IDC_BFP_ALLOW_SCALE,  IDC_BFP_SET_SCALE,   IDC_BFP_SHOW_NOMINALS,
                                  IDC_BFP_SHOW_ACTUALS,  IDC_BFP_SHOW_WEIGHTS, IDC_BFP_EXPORT_CSV,  IDC_BFP_APPEND_REPORT,
                                  IDC_BFP_DOF_GROUP,     IDC_BFP_COLUMNS_GROUP, IDC_BFP_REPORTING_GROUP};
// Their designed rectangles are recorded for the simple view's layout.
constexpr UINT kRecorded[] = {IDC_BFP_POINTS, IDC_BFP_RESULTS, IDC_BFP_ZONES_GROUP, IDC_BFP_ZONE_1, IDC_BFP_ZONE_2,
                              IDC_BFP_ZONE_3, IDC_BFP_ZONES, IDC_BFP_REFIT, IDC_BFP_VIEW, IDOK, IDCANCEL};

// Section for both the view mode and the window placements.
constexpr const char* kWindowsSection = "windows";
constexpr const char* kBestFitKey = "BestFitPoints";

// The results list on top, the controls under it, the point list below them growing with the window.
const platform::DialogRegistration bestFitDialog([] {
    // These rectangles are the detailed layout. RecordDesignedLayout reads them back from the
    // created controls, and LayOut derives both views from that record, so moving a control here
    // also moves it in the simple view where it is shown.
    return platform::DialogTemplate(DBestFitPoints::IDD, "Best-Fit Transformation", CRect(0, 0, 581, 603))
        .ListView(IDC_BFP_RESULTS, 0x1 /* report */, CRect(5, 5, 576, 185))
        .Group("Tolerance Coloring Zones", IDC_BFP_ZONES_GROUP, CRect(5, 190, 240, 222))
        .Static(IDC_BFP_ZONE_1, "", 0, CRect(10, 202, 70, 216))
        .Static(IDC_BFP_ZONE_2, "", 0, CRect(75, 202, 135, 216))
        .Static(IDC_BFP_ZONE_3, "", 0, CRect(140, 202, 200, 216))
        .Button(IDC_BFP_ZONES, "...", 0, CRect(205, 200, 230, 218))
        .EndGroup()
        .DefButton(IDC_BFP_REFIT, "Re-Fit", 0, CRect(5, 227, 80, 247))
        .Button(IDC_BFP_VIEW, "View", 0, CRect(85, 227, 160, 247))
        .Button(IDC_BFP_EDIT, "Edit selected item(s) (or right click on the items)", 0, CRect(165, 227, 240, 247))
        .Button(IDC_BFP_QUICK_TIPS, "Quick Tips", 0, CRect(245, 227, 320, 247))
        .Button(IDC_BFP_ADVANCED, "Advanced Settings", 0, CRect(325, 227, 400, 247))
        .Button(IDOK, "Apply Transformation", 0, CRect(5, 252, 80, 272))
        .Button(IDCANCEL, "Cancel", 0, CRect(85, 252, 160, 272))
        .Group("Degrees of Freedom", IDC_BFP_DOF_GROUP, CRect(245, 252, 576, 290))
        .Check(IDC_BFP_ALLOW_X, "X", 0, CRect(250, 265, 275, 280))
        .Check(IDC_BFP_ALLOW_Y, "Y", 0, CRect(280, 265, 305, 280))
        .Check(IDC_BFP_ALLOW_Z, "Z", 0, CRect(310, 265, 335, 280))
        .Check(IDC_BFP_ALLOW_RX, "Rx", 0, CRect(340, 265, 370, 280))
        .Check(IDC_BFP_ALLOW_RY, "Ry", 0, CRect(375, 265, 405, 280))
        .Check(IDC_BFP_ALLOW_RZ, "Rz", 0, CRect(410, 265, 440, 280))
        .Check(IDC_BFP_ALLOW_SCALE, "Scale", 0, CRect(445, 265, 495, 280))
        .Button(IDC_BFP_SET_SCALE, "Set Scale", 0, CRect(500, 263, 570, 282))
        .EndGroup()
        .Group("Columns", IDC_BFP_COLUMNS_GROUP, CRect(5, 295, 290, 325))
        .Check(IDC_BFP_SHOW_NOMINALS, "Nominals", 0, CRect(10, 307, 90, 320))
        .Check(IDC_BFP_SHOW_ACTUALS, "Actuals", 0, CRect(95, 307, 175, 320))
        .Check(IDC_BFP_SHOW_WEIGHTS, "Weights", 0, CRect(180, 307, 260, 320))
        .EndGroup()
        .Group("Reporting", IDC_BFP_REPORTING_GROUP, CRect(295, 295, 576, 325))
        .Button(IDC_BFP_EXPORT_CSV, "Export to CSV", 0, CRect(300, 305, 390, 321))
        .Check(IDC_BFP_APPEND_REPORT, "Append to Fit/Query", 0, CRect(400, 307, 570, 320))
        .EndGroup()
        .ListView(IDC_BFP_POINTS, 0x1 /* report */, CRect(5, 330, 576, 598));
});

// Rounds in the same way as the list cells, so the exported numbers agree with those on screen.
CString Number(double value, int digits)
{
    CString text;
    text.Format("%.*f", digits, AdjustDoubleForRounding(value));
    return text;
}

// The host's icons are known by their resource ids.
void* BestFitIcon(UINT id) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)); }

CRect RectOf(const CWnd& dialog, UINT id)
{
    CRect rect;
    if (CWnd* control = dialog.GetDlgItem(int(id))) {
        control->GetWindowRect(&rect);
        // Child windows are moved in the client coordinates of their parent, so the screen
        // rectangle is converted before it is recorded.
        dialog.ScreenToClient(&rect);
    }
    return rect;
}
} // namespace

// The order matters: the list and button members are attached before they are used, the view mode
// is read before the lists are built, and the designed layout is recorded before the first LayOut
// moves anything.
BOOL DBestFitPoints::OnInitDialog()
{
    m_pointList.SubclassDlgItem(IDC_BFP_POINTS, this);
    m_resultsList.SubclassDlgItem(IDC_BFP_RESULTS, this);
    for (int i = 0; i < 3; ++i)
        m_zoneTexts[i].SubclassDlgItem(kZoneControls[i], this);
    m_refitButton.SubclassDlgItem(IDC_BFP_REFIT, this);
    m_editButton.SubclassDlgItem(IDC_BFP_EDIT, this);
    m_tipsButton.SubclassDlgItem(IDC_BFP_QUICK_TIPS, this);
    m_advancedButton.SubclassDlgItem(IDC_BFP_ADVANCED, this);
    m_viewButton.SubclassDlgItem(IDC_BFP_VIEW, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CString viewModeKey;
    viewModeKey.Format("%s_VIEWMODE", kBestFitKey);
    // Without a stored mode, or without an application object, the dialog opens in the detailed
    // view. OnDestroy writes the same key.
    m_simpleView = AfxGetApp() ? AfxGetApp()->GetProfileInt(kWindowsSection, viewModeKey, 0) : 0;
    m_pointList.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES |
                                 LVS_EX_INFOTIP);
    m_resultsList.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_GRIDLINES);

    // Both lists print deviations, so these are brought up to date first.
    UpdateDeviations();
    BuildPointList();
    FillResultsList();
    // The dialog opens with a re-fit pending: the results on show are marked, and OnOK asks before
    // applying them.
    SetRefitNeeded(true);

    m_editButton.SetIcon(BestFitIcon(IDI_BFP_EDIT));
    m_advancedButton.SetIcon(BestFitIcon(IDI_BFP_ADVANCED));
    m_tipsButton.SetIcon(BestFitIcon(IDI_BFP_QUICK_TIPS));
    m_viewButton.SetIcon(BestFitIcon(IDI_BFP_VIEW));
    m_buttonTips.Create(this);
    for (PictureButton* button : {&m_refitButton, &m_editButton, &m_tipsButton, &m_advancedButton, &m_viewButton}) {
        CString caption;
        // The captions are read after the translation, so the tips appear in the operator's
        // language.
        button->GetWindowText(caption);
        m_buttonTips.AddTool(button, caption);
    }
    RecordDesignedLayout();
    ShowViewControls();
    // Until this is set, LayOut returns at once. Size messages that arrive earlier would otherwise
    // place the controls from an empty record.
    m_layoutCaptured = 1;
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());

    // Without "Print Jobs" nothing of the fit leaves the dialog.
    if (!HasRight(SecurityRight::PrintJobs)) {
        GetDlgItem(IDC_BFP_EXPORT_CSV)->EnableWindow(FALSE);
        GetDlgItem(IDC_BFP_APPEND_REPORT)->EnableWindow(FALSE);
    }
    m_decimalDigits = m_doc.m_nDecimalPlaces;
    // The dialog works on its own zones; OnEditColorZones copies them back to the document.
    if (m_doc.m_pToleranceColorZones)
        m_zones = *m_doc.m_pToleranceColorZones;
    // Ties m_zones to the three text controls; OnDestroy undoes this.
    m_zones.AttachControls(&m_zoneTexts[0], &m_zoneTexts[1], &m_zoneTexts[2], PrintableDecimals(m_decimalDigits));
    m_zones.UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

void DBestFitPoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The loop index links each check box to its m_allow entry, so the table and the array must
    // keep the same order.
    for (int i = 0; i < 6; ++i)
        DDX_Check(dx, int(kFreedomControls[i]), m_allow[i]);
    DDX_Check(dx, IDC_BFP_ALLOW_SCALE, m_allowScale);
    DDX_Check(dx, IDC_BFP_APPEND_REPORT, m_appendToFitReports);
    DDX_Check(dx, IDC_BFP_SHOW_NOMINALS, m_showNominals);
    DDX_Check(dx, IDC_BFP_SHOW_ACTUALS, m_showActuals);
    DDX_Check(dx, IDC_BFP_SHOW_WEIGHTS, m_showWeights);
}

// Buttons with an action of their own are handled in the switch, the freedoms and the scale below
// it. Everything else, such as OK and Cancel, goes on to CDialog.
BOOL DBestFitPoints::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    switch (id) {
    case IDC_BFP_REFIT:
        OnRefit();
        return TRUE;
    case IDC_BFP_EXPORT_CSV:
        // Brings the check boxes into the members before the report is made.
        UpdateData(TRUE);
        ExportToCSV();
        return TRUE;
    case IDC_BFP_SET_SCALE:
        OnSetScale();
        return TRUE;
    case IDC_BFP_ZONES:
        OnEditColorZones();
        return TRUE;
    case IDC_BFP_EDIT:
        EditSelectedPairs();
        return TRUE;
    case IDC_BFP_QUICK_TIPS:
        OnQuickTips();
        return TRUE;
    case IDC_BFP_ADVANCED:
        OnAdvancedSettings();
        return TRUE;
    case IDC_BFP_VIEW:
        SetSimpleView(!m_simpleView);
        return TRUE;
    case IDC_BFP_SHOW_NOMINALS:
    case IDC_BFP_SHOW_ACTUALS:
    case IDC_BFP_SHOW_WEIGHTS:
        // The check boxes choose the columns, so their state is fetched first and the point list
        // is then rebuilt, not just refreshed.
        if (!m_updating) {
            UpdateData(TRUE);
            BuildPointList();
        }
        return TRUE;
    default:
        break;
    }
    // The range test needs the resource ids of the six freedoms to be consecutive, from X to Rz. A
    // new freedom has no effect here if its id lies outside.
    if (id == IDC_BFP_ALLOW_SCALE || (id >= IDC_BFP_ALLOW_X && id <= IDC_BFP_ALLOW_RZ)) {
        // The old motion was found with other freedoms, so the new setting only takes effect with
        // the next fit and the results are marked until then.
        UpdateData(TRUE);
        SetRefitNeeded(true);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// A double click in the point list does the same as the edit button; it acts on the selected rows,
// and on an empty selection nothing opens.
BOOL DBestFitPoints::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_BFP_POINTS && header->code == NM_DBLCLK) {
        EditSelectedPairs();
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void DBestFitPoints::ShowRefitState()
{
    // The state can change while the button has no window yet; then there is no icon to set.
    if (m_refitButton.GetSafeHwnd())
        m_refitButton.SetIcon(BestFitIcon(m_refitPending ? IDI_BFP_REFIT_PENDING : IDI_BFP_REFIT_DONE));
}

// Hands copies of the settings to the options dialog and takes them back only on OK, so a cancel
// changes none of them.
void DBestFitPoints::OnAdvancedSettings()
{
    UpdateData(TRUE);
    DBestFitPointsAdvancedOptions options(*this);
    options.m_accumulation = m_applySuccessively;
    options.m_digits = m_decimalDigits;
    options.m_storeWeightsWithNominals = m_storeWeightsWithNominals;
    options.m_storeWeightsWithActuals = m_storeWeightsWithActuals;
    options.m_makeNewGroup = m_makeNewGroup;
    options.m_groupName = m_newGroupName;
    if (options.DoModal() != IDOK)
        return;
    // Has to be compared before the assignment below, or the change would no longer show. Digits,
    // weight storage and grouping do not ask for a re-fit.
    if (options.m_accumulation != m_applySuccessively)
        SetRefitNeeded(true);
    m_applySuccessively = options.m_accumulation;
    m_decimalDigits = options.m_digits;
    m_storeWeightsWithNominals = options.m_storeWeightsWithNominals;
    m_storeWeightsWithActuals = options.m_storeWeightsWithActuals;
    m_makeNewGroup = options.m_makeNewGroup;
    m_newGroupName = options.m_groupName;
    // Both lists are printed again because the number of decimals may have changed.
    RefreshPointRows();
    FillResultsList();
}

// Replaces the scale in the current motion without running a fit. The work is done on a copy, so
// m_motion is untouched if the helper is cancelled.
void DBestFitPoints::OnSetScale()
{
    ScalingTransform motion = m_motion;
    // Takes the scale out of the copy and returns it; the value serves as the starting value for
    // the helper, and the new one is put in its place further down.
    const double current = motion.RemoveScale();
    double scale = current;
    CString description;
    TemperatureCompensationHelper helper;
    if (!helper.GetScaleFactorFor(&current, &scale, &description, m_doc.m_pCTESettings.get()))
        return;
    m_scaleText.Format("%s %s", BKWLang.Get("Best Fit Points").GetString(), description.GetString());
    motion.InsertScale(scale);
    m_motion = motion;
    // The actuals must follow the new motion before the deviations are worked out, and these
    // before both lists are filled.
    ApplyTransformToActuals(m_motion);
    // Asked only when fits do not build on one another, since the next fit would then start afresh
    // and lose this scale. Answering no keeps the scale just set.
    if (!m_applySuccessively &&
        AfxMessageBox(BKWLang.Get("If you intend to run fits AFTER setting the scale, you will need to use\n"
                                  "'Apply Transformations Successively' in the advanced options or the scale will "
                                  "be reset.\nDo you wish to enable that mode now?"),
                      MB_YESNO | MB_ICONQUESTION) == IDYES) {
        m_applySuccessively = 1;
        SetRefitNeeded(true);
    }
    UpdateDeviations();
    FillResultsList();
    RefreshPointRows();
    if (m_pointList.GetSafeHwnd())
        m_pointList.Invalidate();
    // Reached only when a scale was really chosen, as the cancel path returns earlier.
    m_scaleWasSet = 1;
}

void DBestFitPoints::OnEditColorZones()
{
    UpdateData(TRUE);
    // The zone dialog is given the standard deviation of the pairs in use, so the statistics must
    // match the current pairs first.
    ComputeStatistics();
    if (m_zones.EditDialog(prec(m_statistics.stdDevUsedMagnitude, PrintableDecimals(m_decimalDigits) + 2)))
        m_pointList.Invalidate();
    // The document receives the zones here and not in OnOK, so this does not wait for the
    // transformation to be applied.
    if (m_doc.m_pToleranceColorZones)
        m_doc.m_pToleranceColorZones->Copy(m_zones);
}

void DBestFitPoints::OnQuickTips()
{
    CString tips;
    // Each line is translated by itself with its line break as part of the looked-up text, so
    // changing a break also changes the key.
    for (const char* line : {"- Highlight a block of cells then right-click to set their properties\n",
                             "- Red cells indicate violation of tolerance\n", "- Grey values indicate weight of zero\n",
                             "- Blue values indicate weight is not 1.0\n", "- Click on column headings to sort\n",
                             "- Hover over any cell for more information"})
        tips += BKWLang.Get(line);
    AfxMessageBox(tips, MB_OK);
}

// Each view keeps its own placement. The result depends on m_simpleView at the time of the call,
// so callers must mind when they switch it.
CString DBestFitPoints::PlacementKey() const
{
    return m_simpleView ? "BestFitPoints_Simple" : "BestFitPoints_Detailed";
}

// Saves the placement of the old view, switches, and then sizes the window for the new one.
// Without a window it stops after updating the mode and the lists.
void DBestFitPoints::SetSimpleView(int simple)
{
    // Must come before m_simpleView changes, or the old size would be stored under the key of the
    // new view.
    if (GetSafeHwnd())
        PersistentWnd::SaveWndRect(kWindowsSection, PlacementKey(), this, PersistentWnd::PersistPosition |
                                                                          PersistentWnd::PersistSize);
    m_simpleView = simple ? 1 : 0;
    BuildPointList();
    FillResultsList();
    if (!GetSafeHwnd())
        return;
    ShowViewControls();
    // Only the size is restored, so the window stays where it is when the view changes. With no
    // stored size the default of the view is used at the same top left corner.
    if (!PersistentWnd::RestoreWndRect(kWindowsSection, PlacementKey(), this, PersistentWnd::PersistSize)) {
        CRect window;
        GetWindowRect(&window);
        const CSize size = m_simpleView ? CSize(485, 335) : CSize(581, 603);
        SetWindowPos(nullptr, window.left, window.top, size.cx, size.cy, SWP_NOZORDER);
    }
    // Laid out explicitly because a size message comes only when the size really changes, while
    // the view has changed in any case.
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
}

void DBestFitPoints::ShowViewControls()
{
    for (UINT id : kDetailedOnly)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(m_simpleView ? SW_HIDE : SW_SHOW);
}

// Must run while the controls still stand where the template put them; after a LayOut in the
// simple view it would record moved positions.
void DBestFitPoints::RecordDesignedLayout()
{
    for (UINT id : kRecorded)
        m_designed[int(id)] = RectOf(*this, id);
}

void DBestFitPoints::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

// Places the controls for a client area of the given size. Each call starts from the designed
// rectangles and not from the current ones, so repeated resizing adds up no rounding errors.
void DBestFitPoints::LayOut(int width, int height)
{
    if (!m_layoutCaptured || !m_pointList.GetSafeHwnd())
        return;
    auto place = [this](UINT id, const CRect& rect) {
        if (CWnd* control = GetDlgItem(int(id)))
            control->MoveWindow(&rect);
    };
    if (!m_simpleView) {
        // Puts all recorded controls back, since the simple view may have moved them; the two
        // lists are then stretched over their designed places.
        for (const auto& [id, rect] : m_designed)
            place(UINT(id), rect);
        CRect points = m_designed[IDC_BFP_POINTS];
        // Leaves a margin of 5: a client area of 581 by 603 gives a right edge of 576 and a bottom
        // of 598.
        points.right = width - 5, points.bottom = height - 5;
        CRect results = m_designed[IDC_BFP_RESULTS];
        results.right = width - 5;
        place(IDC_BFP_POINTS, points);
        place(IDC_BFP_RESULTS, results);
        return;
    }
    const CRect designedResults = m_designed[IDC_BFP_RESULTS];
    const int top = designedResults.top;
    // The two lists share the width. For a client width of 485 the half is 242: the points run
    // from 5 to 237 and the results from 247 to 479.
    place(IDC_BFP_POINTS, CRect(CPoint(5, top), CSize(width / 2 - 10, height - 2 * top)));
    // The height is a fixed share of the design and does not grow with the window: a designed
    // height of 180 becomes 99, which leaves room for the controls below.
    const CRect results(CPoint(width / 2 + 5, top), CSize(width / 2 - 10, int(0.55 * designedResults.Height())));
    place(IDC_BFP_RESULTS, results);
    // Below it, 5 pixels apart: the zone group with its texts, then Re-Fit and View, then Apply and Cancel.
    const CRect group = m_designed[IDC_BFP_ZONES_GROUP];
    const CPoint groupAt(results.left, results.bottom + 5);
    for (UINT id : {IDC_BFP_ZONES_GROUP, IDC_BFP_ZONE_1, IDC_BFP_ZONE_2, IDC_BFP_ZONE_3, IDC_BFP_ZONES}) {
        CRect rect = m_designed[int(id)];
        // All five controls move by the same offset, so the arrangement inside the group is kept.
        // With the results ending at 104, a group designed at (5, 190) goes to (247, 109), and a
        // text at (10, 202) to (252, 121).
        rect.OffsetRect(groupAt.x - group.left, groupAt.y - group.top);
        place(id, rect);
    }
    int y = groupAt.y + group.Height() + 5;
    for (const auto& [left, right] : {std::pair<UINT, UINT>{IDC_BFP_REFIT, IDC_BFP_VIEW}, {IDOK, IDCANCEL}}) {
        const CRect first = m_designed[int(left)], second = m_designed[int(right)];
        place(left, CRect(CPoint(results.left, y), first.Size()));
        place(right, CRect(CPoint(results.left + first.Width() + 5, y), second.Size()));
        // The taller button of a row decides where the next row starts: at y = 146 with heights of
        // 20, the second row begins at 171.
        y += std::max(first.Height(), second.Height()) + 5;
    }
}

void DBestFitPoints::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // Position and size come from the key of the current view, which OnInitDialog has already
    // read. A changed size reaches LayOut through OnSize.
    if (show)
        PersistentWnd::RestoreWndRect(kWindowsSection, PlacementKey(), this,
                                      PersistentWnd::PersistPosition | PersistentWnd::PersistSize);
}

void DBestFitPoints::OnDestroy()
{
    // The zones must let go of the text controls while these still exist.
    m_zones.DetachControls();
    // Placement and view mode are saved before the base class finishes the destruction, since the
    // rectangle is read from the live window.
    PersistentWnd::SaveWndRect(kWindowsSection, PlacementKey(), this,
                               PersistentWnd::PersistPosition | PersistentWnd::PersistSize);
    CString viewModeKey;
    viewModeKey.Format("%s_VIEWMODE", kBestFitKey);
    if (AfxGetApp())
        AfxGetApp()->WriteProfileInt(kWindowsSection, viewModeKey, m_simpleView);
    CDialog::OnDestroy();
}

// Appends the caption, the results, a heading row and one row per pair. ExportToCSV and OnOK share
// it, so file, log and fit report carry the same content.
void DBestFitPoints::BuildReportLines(CStringArray& lines)
{
    CString caption;
    if (GetSafeHwnd())
        GetWindowText(caption);
    else
        caption = BKWLang.Get("Best-Fit Transformation");
    lines.Add(caption);
    // The results part is read from the list control, so it is refilled first and follows the
    // view: the simple view reports magnitudes without x, y and z.
    FillResultsList();
    CStringArray results;
    m_resultsList.GetAsStringArray(results, 2);
    lines.Append(results);
    // A line break inside a caption or label would split one entry into two.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        StringHelper::RemoveCharacters(lines[i], "\n");
    const int d = PrintableDecimals(m_decimalDigits);

    CStringArray header;
    // Fifteen headings for the items added per pair below: name, use mark, four triples and the
    // magnitude, 1 + 1 + 12 + 1. They do not depend on which columns are shown.
    for (const char* heading : {"Name", "On", "Nom X", "Nom Y", "Nom Z", "Act X", "Act Y", "Act Z", "Wt X", "Wt Y",
                                "Wt Z", "dX", "dY", "dZ", "dMag"})
        header.Add(BKWLang.Get(heading));
    CString line;
    StringHelper::SetCSVItemsIntoRow(header, line);
    lines.Add(line);
    // Goes through m_pairs directly, so the report keeps the order of the pairs however the list
    // is sorted.
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i) {
        const BestFitItem& pair = m_pairs[i];
        CStringArray items;
        items.Add(pair.m_name);
        items.Add(pair.m_use ? "X" : "");
        for (const Vector* v : {&pair.m_nominal, &pair.m_current, &pair.m_weights, &pair.m_delta})
            items.Add(Number(v->x, d)), items.Add(Number(v->y, d)), items.Add(Number(v->z, d));
        items.Add(Number(pair.m_magnitude, d));
        StringHelper::SetCSVItemsIntoRow(items, line);
        lines.Add(line);
    }
}

// Returns false when the operator cancels or the file cannot be opened. The report is built only
// after the file is open.
bool DBestFitPoints::ExportToCSV()
{
    CFileDialog chooser(FALSE, "csv", "Best-Fit Report.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                        "Comma delimited text file (*.csv)|*.csv|All Files (*.*)|*.*||", this);
    if (chooser.DoModal() != IDOK)
        return false;
    CStdioFile file;
    if (!file.Open(chooser.GetPathName(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Could not write text file!"), MB_OK);
        return false;
    }
    CStringArray lines;
    BuildReportLines(lines);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        file.WriteString(lines[i] + "\n");
    // Closed before the file is handed to the shell, so that the program that opens it finds the
    // complete text.
    file.Close();
    platform::ShellOpen(static_cast<const char*>(chooser.GetPathName()));
    return true;
}

// Records the report and closes with IDOK; it runs no fit, so what is reported is the last
// transformation. Declining the question leaves the dialog open and nothing is logged.
void DBestFitPoints::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_refitPending &&
        AfxMessageBox(BKWLang.Get("A re-fit is recommended.  Are you sure you want to apply the last transformation?"),
                      MB_YESNO) != IDYES)
        return;
    CStringArray lines;
    BuildReportLines(lines);
    // BuildReportLines strips breaks before it adds the pair rows; this pass also covers those,
    // for example a break within a point name.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        StringHelper::RemoveCharacters(lines[i], "\n");
    m_doc.AddLogLines(lines, LogEntry::eDataChange);
    if (m_appendToFitReports && lines.GetSize() != 0) {
        // The object is handed to the document's list and is not deleted here. The caption in
        // lines[0] becomes its name, so the loop starts at 1.
        auto* item = new FitReportItem;
        item->m_strName = lines[0];
        for (INT_PTR i = 1; i < lines.GetSize(); ++i)
            item->m_lines.Add(lines[i]);
        m_doc.m_fitReportItems.Add(item);
    }
    EndDialog(IDOK);
}

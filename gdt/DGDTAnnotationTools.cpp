#include "gdt/DGDTAnnotationTools.h"

#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/GDTAnnotationToolButtons.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/PictureButtonTips.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/LogFont.h"
#include "view/CTView.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(DGDTAnnotationTools, CDialog)

namespace
{
using namespace gdt_tools;

constexpr int kButtonWidth = 29;
constexpr int kButtonHeight = 24;

CRect At(int x, int y, int width, int height) { return CRect(x, y, x + width, y + height); }

platform::DialogTemplate ToolsTemplate()
{
    platform::DialogTemplate dialog(DGDTAnnotationTools::IDD, "", CRect(0, 0, 72, 467));
    dialog.WithStyle(WS_CHILD | WS_VISIBLE).WithFont("MS Shell Dlg", 8);
    dialog.Static(IDC_GDTT_PARAMETERS_LABEL, "Parameters", SS_CENTER, At(2, 7, 68, 9))
        .Static(IDC_GDTT_VIEW_LABEL, "View", 0, At(2, 21, 16, 8))
        .Combo(IDC_GDTT_VIEW_LIST, CBS_DROPDOWNLIST, {}, At(21, 19, 48, 34))
        .Radio(IDC_GDTT_MODE_TOL, "TOL", BS_PUSHLIKE, At(2, 33, 22, 12))
        .Radio(IDC_GDTT_MODE_LIMIT, "Limit", BS_PUSHLIKE, At(25, 33, 22, 12))
        .Radio(IDC_GDTT_MODE_PLUS_MINUS, "+/-", BS_PUSHLIKE, At(48, 33, 22, 12))
        .Static(IDC_GDTT_VALUE1_LABEL, "Tolerance", 0, At(2, 50, 32, 8))
        .Edit(IDC_GDTT_VALUE1, ES_AUTOHSCROLL, At(35, 48, 34, 14))
        .Static(IDC_GDTT_VALUE2_LABEL, "Tolerance", 0, At(2, 67, 32, 8))
        .Edit(IDC_GDTT_VALUE2, ES_AUTOHSCROLL, At(35, 64, 34, 14))
        .Static(IDC_GDTT_VALUE3_LABEL, "Tolerance", 0, At(2, 82, 32, 8))
        .Edit(IDC_GDTT_VALUE3, ES_AUTOHSCROLL, At(35, 80, 34, 14))
        .Check(IDC_GDTT_NOMINAL_FROM_CAD, "Set Nom to CAD", 0, At(2, 99, 68, 8))
        .Check(IDC_GDTT_SHOW_PROP_EDITOR, "Show Prop Editor", 0, At(2, 112, 68, 10))
        .Static(IDC_GDTT_TOOLS_LABEL, "Tools", SS_CENTER, At(2, 128, 68, 9));
    const std::pair<UINT, CRect> labels[] = {{IDC_GDTT_DATUMS_LABEL, At(2, 193, 68, 9)},
                                             {IDC_GDTT_DIMENSIONS_LABEL, At(2, 231, 68, 9)},
                                             {IDC_GDTT_CHECKS_LABEL, At(2, 271, 68, 9)}};
    const char* const labelTexts[] = {"Datums", "Dimensions", "Feature Checks"};
    // The section labels stand before the first button of their section.
    const UINT sectionStarts[] = {IDC_GDTT_DATUM, IDC_GDTT_DIAMETER, IDC_GDTT_DISTANCE_BETWEEN};
    for (const ToolButton& tool : ToolButtons()) {
        for (size_t i = 0; i < std::size(sectionStarts); ++i)
            if (tool.button == sectionStarts[i])
                dialog.Static(int(labels[i].first), labelTexts[i], SS_CENTER, labels[i].second);
        dialog.Button(int(tool.button), tool.caption, BS_ICON, At(tool.x, tool.y, kButtonWidth, kButtonHeight));
    }
    return dialog;
}
const platform::DialogRegistration toolsDialog([] { return ToolsTemplate(); });

const UINT kValueFields[] = {IDC_GDTT_VALUE1, IDC_GDTT_VALUE2, IDC_GDTT_VALUE3};
const UINT kValueLabels[] = {IDC_GDTT_VALUE1_LABEL, IDC_GDTT_VALUE2_LABEL, IDC_GDTT_VALUE3_LABEL};
const UINT kModeRadios[] = {IDC_GDTT_MODE_TOL, IDC_GDTT_MODE_LIMIT, IDC_GDTT_MODE_PLUS_MINUS};
} // namespace

DGDTAnnotationTools::DGDTAnnotationTools()
    : CDialog(IDD), m_annotationPicker(*this), m_datumPicker(*this), m_checkPicker(*this)
{
    for (const ToolButton& tool : ToolButtons()) {
        // Posted, not sent: the command goes through the view's own command handling.
        MapCommand(tool.button, [command = tool.command] {
            if (CTView* view = GetCurrentView())
                view->PostMessage(WM_COMMAND, command, 0);
        });
    }
    MapCommand(IDC_GDTT_MODE_TOL, [this] { OnSetToleranceMode(ModeTol); });
    MapCommand(IDC_GDTT_MODE_LIMIT, [this] { OnSetToleranceMode(ModeLimit); });
    MapCommand(IDC_GDTT_MODE_PLUS_MINUS, [this] { OnSetToleranceMode(ModePlusMinus); });
    MapCommand(IDC_GDTT_NOMINAL_FROM_CAD, [this] { UpdateParameterLayout(); });
    MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &DGDTAnnotationTools::OnToolTipText);
    MapMessage(SizeLockMessage, [this](WPARAM, LPARAM) {
        OnSizeLock();
        return LRESULT(0);
    });
}

DGDTAnnotationTools::~DGDTAnnotationTools()
{
    // A pending annotation pick has no receiver any more.
    if (CTDoc* document = GetCurrentDoc(); document && document->m_pExtraPickHandler == &m_annotationPicker)
        document->m_pExtraPickHandler = nullptr;
    m_pendingCheck.reset();
    if (m_hWnd)
        DestroyWindow();
}

BOOL DGDTAnnotationTools::CreateInside(CWnd* parent)
{
    if (!CreateFromTemplate(GetTemplate(), parent, true))
        return FALSE;
    // Visible from its creation, as its template says: no show request, which the first
    // position change would drop.
    ModifyStyle(0, WS_VISIBLE);
    return TRUE;
}

BOOL DGDTAnnotationTools::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    EnableToolTips(TRUE);
    for (const ToolButton& tool : ToolButtons())
        SubclassPictureButtons(*this, {{UINT(tool.button), UINT(tool.icon)}}, m_buttons);
    ApplyBoldFont(*this, m_boldFont,
                      {IDC_GDTT_DATUMS_LABEL, IDC_GDTT_CHECKS_LABEL, IDC_GDTT_PARAMETERS_LABEL, IDC_GDTT_TOOLS_LABEL,
                       IDC_GDTT_DIMENSIONS_LABEL});
    if (auto* tol = dynamic_cast<CButton*>(GetDlgItem(int(IDC_GDTT_MODE_TOL))))
        tol->SetCheck(BST_CHECKED);
    UpdateParameterLayout();
    GetWindowRect(&m_initialSize);
    return TRUE;
}

bool DGDTAnnotationTools::IsChecked(UINT id) const
{
    const auto* box = dynamic_cast<const CButton*>(GetDlgItem(int(id)));
    return box && box->GetCheck() == BST_CHECKED;
}

double DGDTAnnotationTools::FieldValue(UINT id) const
{
    CString text;
    if (const CWnd* field = GetDlgItem(int(id)))
        field->GetWindowText(text);
    // The leading number; text that is none reads as 0.
    return std::atof(text.GetString());
}

void DGDTAnnotationTools::ReadParameters()
{
    if (IsChecked(IDC_GDTT_MODE_TOL)) {
        m_toleranceMode = ModeTol;
        m_tolerance = FieldValue(IDC_GDTT_VALUE1);
        m_lowValue = m_highValue = m_nominal = 0.0;
    } else if (IsChecked(IDC_GDTT_MODE_LIMIT)) {
        m_toleranceMode = ModeLimit;
        m_tolerance = m_nominal = 0.0;
        m_lowValue = FieldValue(IDC_GDTT_VALUE1);
        m_highValue = FieldValue(IDC_GDTT_VALUE2);
    } else if (IsChecked(IDC_GDTT_MODE_PLUS_MINUS)) {
        m_toleranceMode = ModePlusMinus;
        m_tolerance = 0.0;
        m_nominal = FieldValue(IDC_GDTT_VALUE1);
        m_lowValue = FieldValue(IDC_GDTT_VALUE2);
        m_highValue = FieldValue(IDC_GDTT_VALUE3);
    }
}

void DGDTAnnotationTools::OnSetToleranceMode(int mode)
{
    for (int i = 0; i < int(std::size(kModeRadios)); ++i)
        if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(int(kModeRadios[i]))))
            radio->SetCheck(i + 1 == mode ? BST_CHECKED : BST_UNCHECKED);
    UpdateParameterLayout();
}

void DGDTAnnotationTools::UpdateParameterLayout()
{
    // Shown fields by mode, with their labels.
    const char* labels[3] = {"Tolerance", nullptr, nullptr};
    bool geometricTolerances = true;
    if (IsChecked(IDC_GDTT_MODE_LIMIT)) {
        labels[0] = "Low", labels[1] = "High";
        geometricTolerances = false;
    } else if (IsChecked(IDC_GDTT_MODE_PLUS_MINUS)) {
        labels[0] = "Nominal", labels[1] = "Low", labels[2] = "High";
        geometricTolerances = false;
    }
    const bool plusMinus = IsChecked(IDC_GDTT_MODE_PLUS_MINUS);
    for (int i = 0; i < 3; ++i) {
        const int show = labels[i] ? SW_SHOW : SW_HIDE;
        if (CWnd* label = GetDlgItem(int(kValueLabels[i]))) {
            if (labels[i])
                label->SetWindowText(BKWLang.Get(labels[i]));
            label->ShowWindow(show);
        }
        if (CWnd* field = GetDlgItem(int(kValueFields[i])))
            field->ShowWindow(show);
    }
    if (CWnd* box = GetDlgItem(int(IDC_GDTT_NOMINAL_FROM_CAD)))
        box->ShowWindow(plusMinus ? SW_SHOW : SW_HIDE);
    if (CWnd* first = GetDlgItem(int(IDC_GDTT_VALUE1)))
        first->EnableWindow(!(plusMinus && IsChecked(IDC_GDTT_NOMINAL_FROM_CAD)));
    for (const ToolButton& tool : ToolButtons())
        if (CWnd* button = GetDlgItem(int(tool.button)))
            button->EnableWindow(tool.group == ToolGroup::Always ||
                                 (tool.group == ToolGroup::Tolerance) == geometricTolerances);
}

CString DGDTAnnotationTools::GetChosenViewName() const
{
    CString text;
    const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(int(IDC_GDTT_VIEW_LIST)));
    if (list && list->GetCurSel() >= 0)
        list->GetLBText(list->GetCurSel(), text);
    return text;
}

bool DGDTAnnotationTools::ShowsPropertyEditor() const
{
    return IsChecked(IDC_GDTT_SHOW_PROP_EDITOR);
}

bool DGDTAnnotationTools::TakesNominalFromCad() const
{
    const CWnd* box = GetDlgItem(int(IDC_GDTT_NOMINAL_FROM_CAD));
    return box && box->IsWindowEnabled() && IsChecked(IDC_GDTT_NOMINAL_FROM_CAD);
}

BOOL DGDTAnnotationTools::UpdateViewList()
{
    if (!m_hWnd)
        return FALSE;
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_GDTT_VIEW_LIST)));
    if (!list)
        return TRUE;
    const CString chosen = GetChosenViewName();
    const bool hadChoice = list->GetCurSel() >= 0;
    list->ResetContent();
    list->SetWindowText("");
    int found = -1;
    if (const CTDoc* document = GetCurrentDoc()) {
        const PresetViewArray& views = document->m_presetViews;
        for (INT_PTR i = 0; i < views.GetSize(); ++i) {
            const CString& name = views.GetAt(i)->m_strName;
            const int position = list->AddString(name);
            if (hadChoice && name == chosen)
                found = position;
        }
    }
    if (found >= 0)
        list->SetCurSel(found);
    else if (list->GetCount() > 0)
        list->SetCurSel(0);
    return TRUE;
}

void DGDTAnnotationTools::OnToolTipText(UINT id, NMHDR* header, LRESULT* result)
{
    FillPictureButtonTip(*this, id, header, result);
}

void DGDTAnnotationTools::OnWindowPosChanging(WINDOWPOS* pos)
{
    if (m_firstShow) {
        pos->flags &= ~SWP_SHOWWINDOW;
        m_firstShow = false;
    }
    CDialog::OnWindowPosChanging(pos);
    PostMessage(SizeLockMessage);
}

void DGDTAnnotationTools::OnSizeLock()
{
    if (!m_hWnd)
        return;
    CRect now;
    GetWindowRect(&now);
    if (now.Width() != m_initialSize.Width() || now.Height() != m_initialSize.Height())
        SetWindowPos(nullptr, 0, 0, m_initialSize.Width(), m_initialSize.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

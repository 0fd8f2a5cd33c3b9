#include "document/display/DWorkingColor.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <utility>

namespace
{
// The list view's border-select style (the host draws a selected row with a border).
constexpr DWORD kBorderSelect = 0x00008000;

const platform::DialogRegistration workingColorDialog([] {
    return platform::DialogTemplate(DWorkingColor::IDD, "Working Color", CRect(0, 0, 240, 210))
        .Check(IDC_WORKING_COLOR_INCREMENT, "Automatically increment color")
        .Group("Current Working Color")
        .ListView(IDC_WORKING_COLOR_LIST)
        .EndGroup()
        .Button(IDC_WORKING_COLOR_MORE, "More Colors")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

int DWCFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font)
{
    const int result = FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    if (column == 0 && item >= 0 && size_t(item) < m_owner.m_colors.size())
        background = m_owner.m_colors[size_t(item)].GetColorRef();
    return result;
}

void DWCFancyList::OnCheckChange(int item, BOOL checked)
{
    if (!m_owner.m_ticking && checked)
        m_owner.Tick(item);
}

DWorkingColor::DWorkingColor(int autoAdvance, const ObjectColor& color, std::vector<ObjectColor> colors, CWnd* parent)
    : CDialog(IDD, parent), m_bAutoAdvance(autoAdvance), m_color(color), m_colors(std::move(colors)), m_list(*this)
{
}

BOOL DWorkingColor::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SubclassDlgItem(IDC_WORKING_COLOR_LIST, this);
    m_list.SetExtendedStyle(kBorderSelect | LVS_EX_FLATSB | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, BKWLang.Get("Color"), LVCFMT_LEFT, 75);
    const char* channels[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i)
        m_list.InsertColumn(i + 1, BKWLang.Get(channels[i]), LVCFMT_RIGHT, 50);
    FillList();
    return TRUE;
}

void DWorkingColor::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_WORKING_COLOR_INCREMENT, m_bAutoAdvance);
}

void DWorkingColor::FillList()
{
    m_ticking = true;
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    if (std::find(m_colors.begin(), m_colors.end(), m_color) == m_colors.end())
        m_colors.insert(m_colors.begin(), m_color);
    for (size_t i = 0; i < m_colors.size(); ++i) {
        const COLORREF color = m_colors[i].GetColorRef();
        const int row = m_list.InsertItem(int(i), " ");
        m_list.SetItemData(row, DWORD_PTR(i));
        const int channels[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
        for (int k = 0; k < 3; ++k) {
            CString text;
            text.Format("%d", channels[k]);
            m_list.SetItemText(row, k + 1, text);
        }
        m_list.SetCheck(row, m_colors[i] == m_color);
    }
    m_list.SetRedraw(TRUE);
    m_ticking = false;
}

void DWorkingColor::Tick(int item)
{
    if (item < 0 || size_t(item) >= m_colors.size())
        return;
    m_color = m_colors[size_t(item)];
    m_ticking = true;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (int(m_list.GetItemData(row)) != item)
            m_list.SetCheck(row, FALSE);
    m_ticking = false;
}

BOOL DWorkingColor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_WORKING_COLOR_MORE) {
        ObjectColor chosen = m_color;
        if (chosen.ChooseColor()) {
            m_color = chosen;
            FillList();
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL DWorkingColor::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (CDialog::OnNotify(wParam, lParam, result))
        return TRUE;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_WORKING_COLOR_LIST && header->code == NM_DBLCLK) {
        OnOK();
        return TRUE;
    }
    return FALSE;
}

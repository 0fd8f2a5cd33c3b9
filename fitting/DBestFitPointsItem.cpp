/*
 * Edits six numbers and a use flag for a whole selection of pairs in one modal dialog.
 * OnInitDialog reads the pairs in place from the owner, compares them and keeps a copy of the
 * texts and flag it shows. Later steps exchange the controls with m_texts and m_use, and OnOK
 * compares these with that copy to decide what to write straight into the owner's pairs. Index 0
 * to 5 means the same in the control table, the texts and Field.
 */
#include "fitting/DBestFitPointsItem.h"

#include "fitting/DBestFitPoints.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <cstdio>

namespace
{
constexpr int kTextControls[6] = {IDC_BFI_NOMINAL_X, IDC_BFI_NOMINAL_Y, IDC_BFI_NOMINAL_Z,
                                  IDC_BFI_WEIGHT_X,  IDC_BFI_WEIGHT_Y,  IDC_BFI_WEIGHT_Z};
constexpr int kOneButtons[3] = {IDC_BFI_ONE_X, IDC_BFI_ONE_Y, IDC_BFI_ONE_Z};
constexpr int kZeroButtons[3] = {IDC_BFI_ZERO_X, IDC_BFI_ZERO_Y, IDC_BFI_ZERO_Z};

const platform::DialogRegistration itemDialog([] {
    return platform::DialogTemplate(DBestFitPointsItem::IDD, "Best-Fit Item", CRect(0, 0, 220, 160))
        .Check(IDC_BFI_USE, "Use in Fit", BS_AUTO3STATE)
        .Group("Nominals")
        .Static(-1, "X")
        .Edit(IDC_BFI_NOMINAL_X)
        .Static(-1, "Y")
        .Edit(IDC_BFI_NOMINAL_Y)
        .Static(-1, "Z")
        .Edit(IDC_BFI_NOMINAL_Z)
        .EndGroup()
        .Group("Weights")
        .Edit(IDC_BFI_WEIGHT_X)
        .Button(IDC_BFI_ONE_X, "1")
        .Button(IDC_BFI_ZERO_X, "0")
        .Edit(IDC_BFI_WEIGHT_Y)
        .Button(IDC_BFI_ONE_Y, "1")
        .Button(IDC_BFI_ZERO_Y, "0")
        .Edit(IDC_BFI_WEIGHT_Z)
        .Button(IDC_BFI_ONE_Z, "1")
        .Button(IDC_BFI_ZERO_Z, "0")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// i runs from 0 to 5: 4 is not below 3, so it picks the weights, and 4 % 3 = 1 picks y.
double* Field(DBestFitPoints::BestFitItem& pair, int i)
{
    Vector& v = i < 3 ? pair.m_nominal : pair.m_weights;
    double* components[3] = {&v.x, &v.y, &v.z};
    return components[i % 3];
}
} // namespace

DBestFitPointsItem::DBestFitPointsItem(DBestFitPoints& owner, const CDWordArray& pairs)
    : CDialog(IDD, &owner), m_owner(owner)
{
    m_selected.Copy(pairs);
}

BOOL DBestFitPointsItem::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    bool common[7] = {true, true, true, true, true, true, true};
    // The selection must hold at least one pair; EditSelectedPairs returns before building the
    // dialog when it is empty.
    DBestFitPoints::BestFitItem& first = m_owner.m_pairs[m_selected[0]];
    for (INT_PTR s = 1; s < m_selected.GetSize(); ++s) {
        DBestFitPoints::BestFitItem& pair = m_owner.m_pairs[m_selected[s]];
        for (int i = 0; i < 6; ++i)
            common[i] = common[i] && *Field(pair, i) == *Field(first, i);
        common[6] = common[6] && pair.m_use == first.m_use;
    }
    for (int i = 0; i < 6; ++i) {
        m_texts[i].Empty();
        // Six decimals are shown, so 0.12345678 reads 0.123457. The stored value keeps its full
        // precision while the text is left alone, since OnOK compares texts, not numbers.
        if (common[i])
            m_texts[i].Format("%lf", *Field(first, i));
        m_shownTexts[i] = m_texts[i];
    }
    m_use = common[6] ? (first.m_use ? 1 : 0) : 2;
    m_shownUse = m_use;
    UpdateData(FALSE);
    return TRUE;
}

void DBestFitPointsItem::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_BFI_USE, m_use);
    for (int i = 0; i < 6; ++i)
        DDX_Text(dx, kTextControls[i], m_texts[i]);
}

BOOL DBestFitPointsItem::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    for (int axis = 0; axis < 3; ++axis) {
        if (id == kOneButtons[axis] || id == kZeroButtons[axis]) {
            // Fetches what was typed in the other fields first; the UpdateData(FALSE) below would
            // otherwise overwrite it with older texts.
            UpdateData(TRUE);
            m_texts[3 + axis] = id == kOneButtons[axis] ? "1.0" : "0.0";
            UpdateData(FALSE);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DBestFitPointsItem::OnOK()
{
    UpdateData(TRUE);
    for (int i = 0; i < 6; ++i) {
        double value = 0.0;
        // A changed text that does not read as a number is not applied.
        if (m_texts[i].IsEmpty() || m_texts[i] == m_shownTexts[i] ||
            std::sscanf(m_texts[i].GetString(), "%lf", &value) != 1)
            continue;
        for (INT_PTR s = 0; s < m_selected.GetSize(); ++s)
            *Field(m_owner.m_pairs[m_selected[s]], i) = value;
    }
    // A box left at 2 writes nothing, so pairs that differ keep their own flags.
    if (m_use != 2 && m_use != m_shownUse)
        for (INT_PTR s = 0; s < m_selected.GetSize(); ++s)
            m_owner.m_pairs[m_selected[s]].m_use = m_use;
    EndDialog(IDOK);
}

/*
 * Registers the sort dialog's template and moves the operator's choice between the radio buttons
 * and a file-wide record of the last choice. OnInitDialog checks the buttons from that record.
 * OnOK reads them back into it, then copies it into the instructions that the caller fetches, so
 * Cancel leaves both as they were.
 */
#include "objects/DSortPointGroup.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr int kCoordinates = 9;

// The last choice made since the program started: criterion, coordinate, order (0 ascending).
struct LastChoice {
    int criterion = 0;
    int coordinate = 0;
    int order = 0;
};
LastChoice lastChoice;

// The coordinates run down one column before the next starts. Coordinate 5 gives column 1 and row
// 2, so its rectangle is (72, 158, 124, 170).
CRect CoordinateRect(int coordinate)
{
    const int column = coordinate / 3;
    const int row = coordinate % 3;
    return CRect(14 + 58 * column, 126 + 16 * row, 66 + 58 * column, 138 + 16 * row);
}

platform::DialogTemplate SortTemplate()
{
    platform::DialogTemplate dialog(DSortPointGroup::IDD, "Sort Point Group", CRect(0, 0, 187, 263));
    dialog.Group("Sort Criterion", -1, CRect(7, 7, 180, 50))
        .EndGroup()
        .Radio(IDC_SORT_BY_NAME, "Sort by Point Name", 0, CRect(14, 18, 170, 30))
        .Radio(IDC_SORT_BY_COORDINATE, "Sort by Coordinate Value", 0, CRect(14, 33, 170, 45))
        .Group("Order", -1, CRect(7, 56, 180, 99))
        .EndGroup()
        .Radio(IDC_SORT_ASCENDING, "Ascending", 0, CRect(14, 67, 170, 79))
        .Radio(IDC_SORT_DESCENDING, "Descending", 0, CRect(14, 82, 170, 94));
    // The three boxes first, so that the nine coordinate radios follow each other as one group.
    const char* systems[] = {"Cartesian", "Cylindric", "Polar"};
    for (int column = 0; column < 3; ++column)
        dialog.Group(systems[column], -1, CRect(7 + 58 * column, 110, 62 + 58 * column, 180)).EndGroup();
    const char* names[kCoordinates] = {"X", "Y", "Z", "R", "Theta", "Z", "R", "Theta", "Phi"};
    // The index is added to the first id here, in OnInitDialog and in OnOK, so the nine ids must
    // be consecutive and in the order of the names.
    for (int i = 0; i < kCoordinates; ++i)
        dialog.Radio(int(IDC_SORT_FIRST_COORDINATE) + i, names[i], 0, CoordinateRect(i));
    dialog.DefButton(IDOK, "OK", 0, CRect(40, 240, 90, 254)).Button(IDCANCEL, "Cancel", 0, CRect(97, 240, 147, 254));
    return dialog;
}

const platform::DialogRegistration sortPointGroupDialog([] { return SortTemplate(); });
} // namespace

DSortPointGroup::DSortPointGroup(const PointSortInstructions& instructions, CWnd* parent)
    : CDialog(IDD, parent), m_instructions(instructions)
{
}

BOOL DSortPointGroup::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The criterion ids enclose the order ids: checked one by one.
    CheckDlgButton(int(IDC_SORT_BY_NAME), lastChoice.criterion == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(IDC_SORT_BY_COORDINATE), lastChoice.criterion == 1 ? BST_CHECKED : BST_UNCHECKED);
    // The order is added to the id of "Ascending", so the id of "Descending" must be the next one.
    CheckRadioButton(int(IDC_SORT_ASCENDING), int(IDC_SORT_DESCENDING),
                     int(IDC_SORT_ASCENDING) + lastChoice.order);
    const int first = int(IDC_SORT_FIRST_COORDINATE);
    CheckRadioButton(first, first + kCoordinates - 1, first + lastChoice.coordinate);
    return TRUE;
}

void DSortPointGroup::OnOK()
{
    lastChoice.criterion = IsDlgButtonChecked(int(IDC_SORT_BY_COORDINATE)) == BST_CHECKED ? 1 : 0;
    lastChoice.order = IsDlgButtonChecked(int(IDC_SORT_DESCENDING)) == BST_CHECKED ? 1 : 0;
    const int first = int(IDC_SORT_FIRST_COORDINATE);
    // With no coordinate button checked the earlier coordinate stays.
    for (int i = 0; i < kCoordinates; ++i)
        if (IsDlgButtonChecked(first + i) == BST_CHECKED)
            lastChoice.coordinate = i;
    // The record counts 0 as ascending while the instructions hold a flag, hence the inversion:
    // order 1 gives m_ascending 0.
    m_instructions.m_ascending = lastChoice.order == 0 ? 1 : 0;
    m_instructions.m_criterion = lastChoice.criterion;
    m_instructions.m_coordinate = lastChoice.coordinate;
    CDialog::OnOK();
}

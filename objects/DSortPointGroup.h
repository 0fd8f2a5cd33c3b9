#pragma once
// "Sort Point Group": sort a group's points by name or by one coordinate, ascending or descending.
// The choice is remembered while the program runs, whatever instructions the dialog is given.
#include "gdt/PointSortInstructions.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DSortPointGroup : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SORT_POINT_GROUP;

    explicit DSortPointGroup(const PointSortInstructions& instructions, CWnd* parent = nullptr);

    // After OK: the operator's choice.
    const PointSortInstructions& GetInstructions() const { return m_instructions; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    PointSortInstructions m_instructions;
};

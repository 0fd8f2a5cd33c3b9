#pragma once
// "Known Values": the coordinates three points are to have in a new frame, each checked as a
// constraint or left free. OK needs a checked value in every row and six in all; the weights are then
// 1 for each checked value and 0 for the others.
#include "platform/ui/CDialog.h"

class CTDoc;

class DKnownPointFit : public CDialog
{
public:
    static constexpr UINT IDD = 377;
    // Edit and check box of row r (point), column c (X, Y, Z).
    static constexpr int ValueId(int row, int column) { return kValueIds[row][column]; }
    static constexpr int CheckId(int row, int column) { return kCheckIds[row][column]; }

    explicit DKnownPointFit(CWnd* parent = nullptr);

    CString m_names[3];
    double m_values[3][3] = {};
    int m_constrained[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    double m_weights[3][3] = {};
    CTDoc* m_pDoc = nullptr; // the job, set by the command

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    static constexpr int kValueIds[3][3] = {{4385, 4389, 4394}, {4386, 4390, 4395}, {4387, 4391, 4396}};
    static constexpr int kCheckIds[3][3] = {{4779, 4780, 4781}, {4784, 4785, 4786}, {4789, 4790, 4791}};
    static constexpr int kNameIds[3] = {4392, 4393, 4397};

    void EnableValuesOfCheckedBoxes();
};

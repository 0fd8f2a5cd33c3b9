#pragma once
// "VX Report Template": edits a copy of a report item (name, instruction list, output selection)
// and writes it back into the report on OK only.
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CMenu.h"
#include "reports/templates/CReportTemplateInstructionList.h"
#include "res/resource.h"

#include <memory>

class VXReport;

class DVXReportTemplate : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VX_REPORT_TEMPLATE;

    explicit DVXReportTemplate(VXReport* report, CWnd* parent = nullptr);
    ~DVXReportTemplate() override;

    // The copy being edited.
    VXReport& GetWorkingCopy() { return *m_copy; }
    CReportTemplateInstructionList& GetInstructionList() { return m_list; }
    const CBitmapButton& GetUpButton() const { return m_up; }
    const CBitmapButton& GetDownButton() const { return m_down; }

    // The edit box's text as lines: CR LF ends a line, a lone LF is dropped, a last line is kept
    // only when not empty.
    static void TextToLines(const CString& text, CStringArray& lines);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    // The help texts of outputs that ignore modes and positions are drawn in red.
    CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;

private:
    void OnNameChange();
    void OnAdd();
    void AddInstruction(CObject* instruction);
    void OnTitleChange();
    void OnSummaryFilesChange();
    void OnBrowseSummaryFile(UINT editId);
    void OnCurrentView();
    void OnCalloutView();
    void OnSelectCalloutView();
    void OnCalloutViewChange();
    void OnItemChange();
    void OnSelectItem();
    void OnOutputMode(int mode);
    void OnOutputPositionChange();
    void OnOutputKind(int kind);
    void OnOutputFieldChange(UINT editId);
    void OnBrowseOutputFile(bool save, UINT editId);
    void ShowControls(std::initializer_list<UINT> ids, bool show);
    void RefreshHelpTexts();

    VXReport* m_pReport;
    std::unique_ptr<VXReport> m_copy;
    CString m_strName;
    CReportTemplateInstructionList m_list;
    CFont m_boldFont;
    CMenu m_addMenu;
    CBitmapButton m_up;
    CBitmapButton m_down;
    bool m_outputUpdating = false;
    // Whether the output kind uses the mode and the position instructions.
    bool m_modesSupported = false;
    bool m_positionsSupported = false;
};

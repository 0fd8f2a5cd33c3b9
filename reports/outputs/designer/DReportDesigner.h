#pragma once
// The report designer window of a designed report: a row of buttons ("Print", "Settings",
// "PDF Export", "Quick Tips") over the designer view, which fills the rest of the window.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/ui/CDialog.h"
#include "reports/outputs/designer/CReportDesignerView.h"
#include "res/resource.h"

#include <memory>

class BlobRef;
class CReportDesignerDocument;
class MergeHelper;
class ModelessDialogTracker;
class RelationshipRef;
class VXDynamicReport;

class DReportDesigner : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_REPORT_DESIGNER;

    // Edits the layout, which stays its owner's; without one it makes a layout of its own.
    DReportDesigner(CReportDesignerDocument* document, ModelessDialogTracker* tracker);
    ~DReportDesigner() override;

    // Creates and shows the window; false (and the window deleted) when it could not be created.
    static bool Open(DReportDesigner* window);
    // The designed report whose layout this is: it gives the title and the PDF file's name.
    void SetDesignedReport(VXDynamicReport* report) { m_report = report; }
    CReportDesignerView& GetView() { return m_view; }

    // The layout's reference upkeep, passed on while the view exists.
    bool OnBlobRemoved(const BlobRef& removed);
    bool OnRelationshipRemoved(const RelationshipRef& removed);
    void OnBlobReplaced(const BlobRef& from, const BlobRef& to);
    void OnBlobChanged(const BlobRef& changed);
    void RemapCollectionIndices(const MergeHelper& tables);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    // The window wants all keys, so that typed characters reach the view.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnPrint();
    void OnSettings();
    void OnPdfExport();
    void OnQuickTips();
    void PlaceView();
    bool HasView() const { return m_view.GetSafeHwnd() != nullptr; }

    VXDynamicReport* m_report = nullptr;
    std::unique_ptr<CReportDesignerDocument> m_ownDocument;
    CReportDesignerDocument* m_document;
    CReportDesignerView m_view;
    PictureButton m_tipsButton;
    bool m_placed = false;
};

// "Report Designer Settings Dialog": the layout's two default fonts, horizontal lines and page setup.
class DReportDesignerSettings : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_DESIGNER_SETTINGS;
    DReportDesignerSettings(CReportDesignerDocument& document, CReportDesignerView& view, CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnOK() override;

private:
    void OnTabularFont();
    void OnTextFont();
    void OnPageSetup();

    CReportDesignerDocument& m_document;
    CReportDesignerView& m_view;
    bool m_placed = false;
};

#pragma once
// The property dialogs of the report instructions: output target, job item reference, view image.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

// "Report Output": kind, collection, item and file of a report's target.
class DReportOutputProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_OUTPUT_PROP;
    explicit DReportOutputProp(CWnd* parent = nullptr);

    int m_nKind = 1;
    CString m_strCollection;
    CString m_strItem;
    CString m_strFile;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnBrowse();
};

// "Report item (or object) Properties": kind, collection and name of a job item reference.
class DReportItemProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_ITEM_PROP;
    explicit DReportItemProp(CWnd* parent = nullptr);

    int m_nKind = 0;
    CString m_strCollection;
    CString m_strItem;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSelectItem();
};

// "Report View Properties": kind, collection and callout view of a view image.
class DReportViewProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_VIEW_PROP;
    explicit DReportViewProp(CWnd* parent = nullptr);

    int m_nKind = 1;
    CString m_strCollection;
    CString m_strView;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSelectView();
};

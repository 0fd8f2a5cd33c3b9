#pragma once
// "Callout Page Properties" of a page view, and the "Callout Visibility Control" it opens. The font,
// the thicknesses and the row lines reach the page on OK only; the viewpoint, lock, working-frame
// and layer buttons act on the page at once.
#include "platform/ui/CDialog.h"
#include "reports/callouts/PlacedDialog.h"
#include "res/resource.h"

class CalloutPageView;

class DCalloutPage : public PlacedDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_PAGE;

    explicit DCalloutPage(CalloutPageView& page, CWnd* parent = nullptr);

    int m_nBorderThickness = 1;
    int m_nLeaderThickness = 1;
    BOOL m_bDivideTextWithLines = 0;
    CString m_heading;
    BOOL m_bLock = 0;
    BOOL m_bRecallWorkingFrame = 0;
    CString m_fontName;
    int m_nFontSize = 0; // points

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void OnChangeFont();
    void OnSaveViewpoint();
    void OnLock();
    void OnRecallWorkingFrame();
    void OnVisibleLayers();

    CalloutPageView& m_page;
};

class DCalloutVisibilityLayers : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_VISIBILITY_LAYERS;

    explicit DCalloutVisibilityLayers(CWnd* parent = nullptr);

    CString m_layerName;
    BOOL m_bShowOnlyLayer = 0;
    CString m_pageName; // names a new layer

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnAddLayer();
    void OnUpdateLayer();
};

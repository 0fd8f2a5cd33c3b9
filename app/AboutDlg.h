#pragma once
// "About The Veltrane": the product, its maker and the copying notice, with a button that opens
// the maker's web site.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class AboutDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ABOUTBOX;
    static constexpr const char* WebAddress = "https://www.brackwater.com";

    explicit AboutDlg(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    void OnWebSite();
};

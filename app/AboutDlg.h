#pragma once
// "About The Veltrane": the product's picture, its maker and the copying notice, with a button that
// opens the maker's web site.
#include "platform/gdi/CDC.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/PictureWindow.h"
#include "res/resource.h"

#include <memory>

// A static control that shows a bitmap resource at its full size.
class BitmapPicture : public CStatic, public PictureWindow
{
public:
    // False, and the control left empty, when there is no such bitmap.
    bool LoadPicture(UINT bitmapId);
    const CImageDC* GetPicture() const override { return m_picture.get(); }

private:
    std::unique_ptr<CImageDC> m_picture;
};

class AboutDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ABOUTBOX;
    static constexpr const char* WebAddress = "https://www.brackwater.com";

    explicit AboutDlg(CWnd* parent = nullptr);
    const BitmapPicture& GetPictureControl() const { return m_picture; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnWebSite();

    BitmapPicture m_picture;
};

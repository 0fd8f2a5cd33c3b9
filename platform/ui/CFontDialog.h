#pragma once
// The font chooser, answered by the UI host. On OK the chosen font is written into the font
// description that m_cf.lpLogFont points at (the dialog's own copy unless the caller set it).
#include "platform/ui/CDialog.h"
#include "platform/ui/LogFont.h"

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_NOVECTORFONTS = 0x00000800;
constexpr DWORD CF_LIMITSIZE = 0x00002000;
constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;
constexpr DWORD CF_SCALABLEONLY = 0x00020000;
constexpr DWORD CF_TTONLY = 0x00040000;

struct CHOOSEFONT {
    HWND hwndOwner = nullptr;
    LOGFONT* lpLogFont = nullptr;
    int iPointSize = 0; // tenths of a point
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
    int nSizeMin = 0;
    int nSizeMax = 0;
};

class CFontDialog : public CDialog {
public:
    explicit CFontDialog(LPLOGFONT initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         void* printerDC = nullptr, CWnd* parent = nullptr);

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

    INT_PTR DoModal() override;
    void GetCurrentFont(LPLOGFONT font) const { *font = *m_cf.lpLogFont; }
    CString GetFaceName() const { return m_cf.lpLogFont->lfFaceName; }
    // Tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return int(m_cf.lpLogFont->lfWeight); }
    BOOL IsStrikeOut() const { return m_cf.lpLogFont->lfStrikeOut != 0; }
    BOOL IsUnderline() const { return m_cf.lpLogFont->lfUnderline != 0; }
    BOOL IsBold() const { return m_cf.lpLogFont->lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_cf.lpLogFont->lfItalic != 0; }
};

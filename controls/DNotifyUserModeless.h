#pragma once
// "Notification": lines of text, left-aligned one under the other in a font and text colour, over
// "OK". The window grows with its text. "OK" runs the action it holds (a running plan's step result)
// and closes it; closing it any other way runs nothing. The window deletes itself once closed.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/LogFont.h"
#include "res/resource.h"

#include <functional>

class DNotifyUserModeless : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_NOTIFY_USER_MODELESS;

    DNotifyUserModeless(ModelessDialogTracker* tracker, const CStringArray& lines, const LOGFONT& font, COLORREF color,
                        std::function<void()> onOk);

    // Shows other lines, and "OK" runs the new action instead.
    void Replace(const CStringArray& lines, std::function<void()> onOk);
    CString GetText() const;
    COLORREF GetTextColor() const { return m_color; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void ShowLines();

    CStringArray m_lines;
    LOGFONT m_logFont;
    CFont m_font;
    COLORREF m_color;
    std::function<void()> m_onOk;
};

/*
 * Measures a question's text and enlarges its static control, then the dialog, when the text needs
 * more room. All rectangles are brought into the dialog's client coordinates first, so positions
 * can be compared and handed to SetWindowPos. The old spacing is read before anything is resized,
 * because the later placement of the controls below depends on it.
 */
#include "plans/editor/QuestionFit.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CWnd.h"

#include <algorithm>
#include <cstdlib>

namespace questionfit {
namespace {

// A control's rectangle in the dialog's client coordinates.
CRect InDialog(CWnd& dialog, CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

// The dialog's window rectangle in its client coordinates: left and top are minus the frame.
CRect WindowInClient(CWnd& dialog)
{
    CRect rect;
    dialog.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

int Gap(CWnd& dialog, const std::vector<CWnd*>& controls)
{
    // Needs two controls; FitToText returns early with fewer.
    return InDialog(dialog, *controls[1]).top - InDialog(dialog, *controls[0]).bottom;
}

} // namespace

void FitToText(CWnd& dialog, CWnd& question, CFont& font, const CString& text, const Below& below)
{
    if (below.controls.size() < 2)
        return;
    const CRect window = WindowInClient(dialog);
    CRect client;
    dialog.GetClientRect(&client);
    const CRect first = InDialog(dialog, *below.controls[0]);
    const int bottomBand = window.Height() - first.top;
    const int gap = Gap(dialog, below.controls);
    const int clearance =
        below.clearance == Clearance::Gap ? gap : int(client.bottom - first.bottom) - std::abs(int(window.left));

    CRect textRect = InDialog(dialog, question);
    CRect textClient;
    question.GetClientRect(&textClient);
    // SetWindowPos takes outer sizes while the text is measured against the client area, so the
    // border's share is added back.
    const int frameWidth = textRect.Width() - textClient.Width();
    const int frameHeight = textRect.Height() - textClient.Height();

    CImageDC dc(1, 1);
    dc.SelectObject(&font);
    CRect measured = textClient;
    // Measured as one line per line break; the device context never takes '&' as a prefix.
    dc.DrawText(text, &measured, DT_CALCRECT);
    if (measured.Width() <= textClient.Width() && measured.Height() <= textClient.Height())
        return;
    const int width = std::max(int(measured.Width()), int(textClient.Width()));
    const int height = std::max(int(measured.Height()), int(textClient.Height()));
    question.SetWindowPos(nullptr, 0, 0, width + frameWidth, height + frameHeight,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    textRect = InDialog(dialog, question);
    // Growing the question is enough while it stays smaller than the client area and ends more
    // than clearance above the first control.
    if (textRect.Width() < client.Width() && textRect.Height() < client.Height() &&
        textRect.bottom < first.top - clearance)
        return;

    const int fx = std::abs(window.left);
    const int fy = std::abs(window.top);
    // The question's left margin is repeated on the right.
    const int dialogWidth = width + 2 * fx + 2 * textRect.left;
    const int dialogHeight = fx + fy + textRect.bottom + bottomBand;
    dialog.SetWindowPos(nullptr, 0, 0, dialogWidth, dialogHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Traced with text bottom 120, fx 8, fy 30 and bottomBand 100: the height is 258 and the first
    // control lands at 258 - 100 - 8 = 150, fy below the text.
    int y = dialogHeight - bottomBand - fx;
    for (CWnd* control : below.controls) {
        const CRect rect = InDialog(dialog, *control);
        control->SetWindowPos(nullptr, dialogWidth / 2 - rect.Width() / 2, y, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        y += rect.Height() + gap;
    }
}

} // namespace questionfit

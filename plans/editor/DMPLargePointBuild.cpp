/*
 * Repeats three read-outs in a window whose rows and font are scaled to its size. The prompt
 * pushes texts and states in through ShowValues and ClearValues, which need the controls bound
 * during initialisation. A one-shot timer started there runs the first layout and sets m_ready;
 * from then on each resize lays the window out again. Closing destroys the window, and the object
 * deletes itself at the end of that.
 */
#include "plans/editor/DMPLargePointBuild.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <cstdint>

namespace
{
constexpr UINT kLargeReadoutIds[3] = {IDC_LARGE_BUILD_X, IDC_LARGE_BUILD_Y, IDC_LARGE_BUILD_Z};
constexpr UINT kLargeLabelIds[3] = {IDC_LARGE_BUILD_LABEL_X, IDC_LARGE_BUILD_LABEL_Y, IDC_LARGE_BUILD_LABEL_Z};
// Top of each row as a share of the height; the rows are 0.3 high, so they follow one another
// without overlapping.
constexpr double kLargeRowFactors[3] = {0.1, 0.4, 0.7};
const char* const kLargeBuildPlacement = "DMPLargePointBuild";

const platform::DialogRegistration largePointBuildDialog([] {
    return platform::DialogTemplate(DMPLargePointBuild::IDD, "Required Motion", CRect(0, 0, 240, 160))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(IDC_LARGE_BUILD_LABEL_X, "X", 0, CRect(4, 10, 30, 50))
        .Edit(IDC_LARGE_BUILD_X, ES_RIGHT | ES_READONLY | WS_DISABLED, CRect(36, 10, 236, 50))
        .Static(IDC_LARGE_BUILD_LABEL_Y, "Y", 0, CRect(4, 60, 30, 100))
        .Edit(IDC_LARGE_BUILD_Y, ES_RIGHT | ES_READONLY | WS_DISABLED, CRect(36, 60, 236, 100))
        .Static(IDC_LARGE_BUILD_LABEL_Z, "Z", 0, CRect(4, 110, 30, 150))
        .Edit(IDC_LARGE_BUILD_Z, ES_RIGHT | ES_READONLY | WS_DISABLED, CRect(36, 110, 236, 150));
});
} // namespace

COLORREF BuildReadoutTextColor(int row, int state)
{
    // The grey of state 2 wins over the row's own colour. In the other states a row outside 0 to 2
    // gets the first row's red.
    if (state == 2)
        return RGB(170, 170, 170);
    static constexpr COLORREF rows[3] = {RGB(255, 0, 0), RGB(0, 200, 0), RGB(0, 0, 255)};
    return rows[row < 0 || row > 2 ? 0 : row];
}

COLORREF BuildReadoutBackground(int state)
{
    return state == 0 ? RGB(255, 255, 255) : state == 1 ? RGB(255, 255, 0) : RGB(200, 200, 200);
}

DMPLargePointBuild::DMPLargePointBuild(ModelessDialogTracker* tracker)
    : CDialog(IDD), ModelessDialogHelper(tracker, this)
{
}

void DMPLargePointBuild::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int k = 0; k < 3; ++k) {
        DDX_Control(dx, int(kLargeReadoutIds[k]), m_readouts[k]);
        DDX_Control(dx, int(kLargeLabelIds[k]), m_labels[k]);
    }
}

BOOL DMPLargePointBuild::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The size is in tenths of a point, so this is 26 points, used until the first layout replaces
    // it.
    m_font.CreatePointFont(260, "Arial Bold");
    for (int k = 0; k < 3; ++k) {
        m_readouts[k].SetFont(&m_font);
        m_labels[k].SetFont(&m_font);
        m_readouts[k].SetTextColor(BuildReadoutTextColor(k, 0));
        m_labels[k].SetTextColor(BuildReadoutTextColor(k, 0));
        m_readouts[k].SetBkColor(BuildReadoutBackground(0));
        m_labels[k].SetWindowText(k == 0 ? "X" : k == 1 ? "Y" : "Z");
    }
    // The zero delay puts the first layout off until the message loop runs; until then m_ready
    // keeps OnSize from laying out.
    SetTimer(kLayoutTimer, 0);
    return TRUE;
}

// Call it once the window exists: initialisation writes X, Y and Z and would overwrite these
// letters.
void DMPLargePointBuild::SetPolarLabels()
{
    for (int k = 0; k < 3; ++k)
        m_labels[k].SetWindowText(k == 0 ? "A" : k == 1 ? "E" : "D");
}

void DMPLargePointBuild::ShowValues(const CString* texts, int count, const int states[3])
{
    if (count < 3)
        return;
    // Texts beyond the third are ignored, and states must hold three entries whatever the count.
    for (int k = 0; k < 3; ++k) {
        m_readouts[k].SetWindowText(texts[k]);
        m_readouts[k].SetTextColor(BuildReadoutTextColor(k, states[k]));
        m_readouts[k].SetBkColor(BuildReadoutBackground(states[k]));
    }
}

void DMPLargePointBuild::ClearValues()
{
    for (NewColorStatic& readout : m_readouts) {
        readout.SetWindowText("");
        // Only the background turns grey here; the text colour stays until ShowValues sets it
        // again.
        readout.SetBkColor(BuildReadoutBackground(2));
    }
}

void DMPLargePointBuild::OnTimer(UINT_PTR id)
{
    if (id != kLayoutTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // A window timer repeats until killed, and one run is enough.
    KillTimer(kLayoutTimer);
    m_ready = true;
    Layout();
}

void DMPLargePointBuild::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_ready)
        Layout();
}

void DMPLargePointBuild::Layout()
{
    CRect window;
    GetWindowRect(&window);
    // Takes 4 and 24 off the window's size, then keeps 95 percent. A window of 404 by 224 gives w
    // = 380 and h = 190: a 34.2 point font, rows at 25, 82 and 139, each 45 high, labels from 6 to
    // 51 and read-outs from 63 to 374.
    const int w = std::int16_t((window.Width() - 4) * 0.95);
    const int h = std::int16_t((window.Height() - 24) * 0.95);
    // m_font holds one font at a time, so the old one is released before the next is created, and
    // all six controls must then be given the new one.
    m_font.DeleteObject();
    m_font.CreatePointFont(int(h * 1.8), "Arial Bold");
    for (int k = 0; k < 3; ++k) {
        m_readouts[k].SetFont(&m_font);
        m_labels[k].SetFont(&m_font);
        const int y = int(h * kLargeRowFactors[k] + 6);
        m_readouts[k].MoveWindow(int(w * 0.15 + 6), y, int(w * 0.85 - 12), int(h * 0.3 - 12));
        m_labels[k].MoveWindow(6, y, int(w * 0.15 - 12), int(h * 0.3 - 12));
    }
}

void DMPLargePointBuild::OnCancel()
{
    // A modeless dialog has to be destroyed; ending it as a modal one would only hide it, and
    // PostNcDestroy would not run.
    DestroyWindow();
}

void DMPLargePointBuild::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kLargeBuildPlacement, this, 9);
}

void DMPLargePointBuild::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kLargeBuildPlacement, this, 15);
    CDialog::OnDestroy();
}

void DMPLargePointBuild::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The object must therefore come from new, and nothing may touch it after this line.
    delete this;
}

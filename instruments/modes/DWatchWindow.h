#pragma once
// The watch window: a resizable grid of large text boxes through which live readings reach the
// operator. Its owner (a watch item or a relationship) decides the grid and fills the boxes; the
// window lays them out, draws them into an off-screen picture, lets the operator restyle them
// from a right-button menu and remembers the style per kind of watch in the job.
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/PictureWindow.h"
#include "reports/TextBox.h"
#include "reports/TextBoxData.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class CImageDC;
class CTDoc;
class WatchItem;

class DWatchWindow : public CDialog, public ModelessDialogHelper, public PictureWindow, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_WATCH_WINDOW;

    // With an item the saved layout of its kind is applied at once.
    DWatchWindow(const CString& title, ModelessDialogTracker* tracker, WatchItem* item);
    ~DWatchWindow() override;

    // Row heights and column widths as fractions of the client area, all but the last row and
    // column; the grouped boxes share one font size when at least two are listed.
    void BuildTextBoxes(const DoubleArray& rowHeights, const DoubleArray& columnWidths, const CWordArray& grouped);
    // Binds the window to a watch item: white boxes, the item's name as title, the kind's saved layout.
    void AttachWatchItem(WatchItem* item);
    // The item is going: nothing is reported or stored for it when the window closes.
    void DetachWatchItem() { m_pItem = nullptr; }
    // Entry i fills box i for every index both have; the box count.
    int SetTextBoxData(const BKWObArray<TextBoxData>& boxes);
    void ApplyTextBoxData(int index, const TextBoxData& data);
    // Draws every box into the window's picture now.
    void Redraw();
    // The first visible box under a client point, or -1.
    int TextBoxAt(CPoint point) const;
    // The box, visible or not, whose centre is nearest (under 1000000 squared pixels), or -1.
    int NearestTextBox(CPoint point) const;
    void LoadLayout();
    void SaveLayout();

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    BKWObArray<TextBox>& GetTextBoxes() { return m_boxes; }
    const CString& GetLayoutName() const { return m_strLayoutName; }
    WatchItem* GetWatchItem() const { return m_pItem; }
    // The last picture drawn, or null before the first drawing.
    const CImageDC* GetPicture() const override { return m_picture.get(); }
    int GetClickedBox() const { return m_nClickedBox; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    // At least 50 pixels wide and 100 high.
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM info);
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    int Columns() const { return int(m_columnWidths.GetSize()) + 1; }
    int Rows() const { return int(m_rowHeights.GetSize()) + 1; }
    CRect PixelRect(const TextBox& box) const;
    void MarkGroupedBoxes(const CWordArray& grouped);
    void LayoutTextBoxes(const DoubleArray& rowHeights, const DoubleArray& columnWidths);
    CString PlacementKey() const;
    CTDoc* GetDocument() const;

    void OnPrecision();
    void OnFont();
    void OnColor(COLORREF TextBox::*colour);
    void OnArrowSettings();
    void OnHideRowItems();
    void OnShowAllItems();
    void OnCoordinateMode(int mode);
    void OnFrameOfReference();
    void OnDefaultTolerance();
    void OnProjectionOptions();

    CSize m_clientSize{0, 0};
    CPoint m_lastRightClick{0, 0};
    int m_nClickedBox = 0;
    CString m_strTitle;
    BKWObArray<TextBox> m_boxes;
    DoubleArray m_rowHeights;
    DoubleArray m_columnWidths;
    CString m_strLayoutName;
    WatchItem* m_pItem = nullptr;
    std::unique_ptr<CImageDC> m_picture;
};

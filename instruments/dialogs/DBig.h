#pragma once
// The "Big Text" window: the document's read-out boxes in large type for an operator away from the
// screen. The boxes can be moved and sized with the mouse, every new read-out is kept in the
// document's ring of snapshots that <Back>, <Forward> and <Last> browse, and each one is written to
// the job log. Modeless; the document holds the open one; it deletes itself when its window is gone.
#include "platform/ui/CDialog.h"
#include "platform/ui/PictureWindow.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"

#include <memory>

class CImageDC;
class CTDoc;

class DBig : public CDialog, public PictureWindow
{
public:
    static constexpr UINT IDD = IDD_BIG_TEXT;

    explicit DBig(CTDoc& document);
    ~DBig() override;

    // After the document refilled the boxes: redraw, keep a snapshot, log it.
    void RecordLiveData();
    // Draws every box into the window's picture now.
    void RedrawBoxes();
    // Copies the snapshot's lines back into the boxes; nothing for an index outside the buffer.
    void ShowEntry(int index);

    int GetShownEntry() const { return m_shownEntry; }
    int GetWriteIndex() const { return m_writeIndex; }
    bool IsSizingAllowed() const { return m_sizingAllowed; }
    int GetPickedBox() const { return m_pickedBox; }
    // The last picture drawn, or null before the first drawing.
    const CImageDC* GetPicture() const override { return m_picture.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { DestroyWindow(); }
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void StoreEntry();
    void PickBoxCorner(CPoint point);
    // The caption of a snapshot: the prefix, its serial and its time.
    CString EntryCaption(const char* prefix, int index) const;

    void OnCustomize();
    void OnAllowSizing();
    void OnHowToResize();
    void OnCopyText();
    void OnCopyGraphics();
    void OnBack();
    void OnForward();
    void OnLast();

    CTDoc& m_document;
    CMenu m_menu;
    CSize m_clientSize{0, 0};
    int m_pickedBox = -1;
    int m_pickedCorner = -1;
    CPoint m_lastPoint{0, 0};
    int m_shownEntry = -1;
    int m_writeIndex = 0;
    bool m_sizingAllowed = false;
    std::unique_ptr<CImageDC> m_picture;
};

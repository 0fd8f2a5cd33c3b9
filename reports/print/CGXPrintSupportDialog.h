#pragma once
// A dialog hosting a grid that can print: the print dialog, the page loop with its begin, prepare,
// print and end hooks, printing to a file and a status window while the pages are sent. The
// derived windows pass the hooks to their grid's own printing.
#include "platform/grid/GridDialog.h"

class CGXPrintDevice;
class CPrintDC;
struct CPrintInfo;

class CGXPrintSupportDialog : public GridDialog
{
    DECLARE_DYNAMIC(CGXPrintSupportDialog)
public:
    explicit CGXPrintSupportDialog(UINT templateId = 0, CWnd* parent = nullptr) : GridDialog(templateId, parent) {}
    CGXPrintSupportDialog(LPCTSTR templateName, CWnd* parent) : GridDialog(templateName, parent) {}
    ~CGXPrintSupportDialog() override;

    // Deletes the held device when owned, then keeps this one.
    void SetPrintDevice(CGXPrintDevice* device, bool owns = true);
    CGXPrintDevice* GetPrintDevice() const { return m_printDevice; }
    // Makes the device's printer the application's current printer, so that the next print dialog
    // starts with it.
    void ApplyPrintDevice(CGXPrintDevice* device);

    void OnGridLButtonUp(int, UINT) override {}
    void OnGridNotify(int, int, int, int) override {}
    bool CanGridDblClk() override { return true; }

    // Called when the print dialog chose another printer than the print device holds.
    virtual void OnPrinterChanged() {}
    // Prints the current page.
    virtual void OnPrint(CPrintDC* dc, CPrintInfo* info);
    virtual void OnPrepareDC(CPrintDC* dc, CPrintInfo* info);
    // Derived windows set the page range and call DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CPrintDC* dc, CPrintInfo* info);
    // The print dialog; true when printing may go on.
    virtual BOOL DoPreparePrinting(CPrintInfo* info);
    // The whole print run.
    virtual void OnFilePrint();

private:
    bool m_ownsPrintDevice = false;
    CGXPrintDevice* m_printDevice = nullptr;
};

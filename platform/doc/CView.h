#pragma once
// The framework's view: a window that shows a document. A document keeps the list of its views and
// tells them of its changes through UpdateAllViews; a view leaves that list when it is destroyed.
#include "platform/ui/CWnd.h"

class CDC;
class CDocument;
class CPrintDC;

struct CPrintInfo;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    // The document whose view list holds this view; null when there is none.
    CDocument* GetDocument() const { return m_pDocument; }

    // The first update, once the view has its document: OnUpdate without a sender or hint.
    virtual void OnInitialUpdate();
    // The document changed: the hint and its object say what (both defined by the document); by
    // default the view is repainted.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    // Every paint: the view draws itself into the window's device context; by default nothing.
    void OnPaint() override;
    virtual void OnDraw(CDC* dc);
    // The print dialog, starting with the application's printer, whose choice becomes the
    // application's printer; false when the operator cancels. A direct run or a preview takes the
    // printer it was given, else the application's, and asks only when that one is not available.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // The framework's print command: the print cycle below for the pages the print dialog chose,
    // on the chosen printer's sheet, into the file the operator names or to the chosen queue. As the
    // direct print command it prints without the dialog, to the printer the command line names.
    void OnFilePrint();
    // The framework's print preview: the same cycle for every page.
    void OnFilePrintPreview();

protected:
    CView() = default;

    // The print cycle. Preparing goes on unless it returns false (by default it does not ask); a
    // view that does not set its page count prints one page; by default a page shows nothing.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info);
    // Before each page: the view sets the device's mapping; by default it stays.
    virtual void OnPrepareDC(CPrintDC* dc, CPrintInfo* info);
    virtual void OnPrint(CPrintDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CPrintDC* dc, CPrintInfo* info);

private:
    // Prepares the run, then prints its pages to the chosen printer.
    void RunPrint(CPrintInfo& info);

    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

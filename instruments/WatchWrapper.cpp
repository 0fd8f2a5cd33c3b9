#include "instruments/WatchWrapper.h"

#include "document/CTDoc.h"
#include "instruments/WatchItem.h"
#include "instruments/modes/DWatchWindow.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_DYNAMIC(WatchWrapper, CObject)

void TrackWatchWindow::OnDialogClosed()
{
    if (CTDoc* document = m_owner.GetDocument())
        document->DeferViewUpdate();
}

WatchWrapper::~WatchWrapper()
{
    // The item is going: the window must neither report nor store it.
    if (DWatchWindow* window = GetWindow())
        window->DetachWatchItem();
}

void WatchWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

bool WatchWrapper::IsOpen() const
{
    const DWatchWindow* window = GetWindow();
    return m_tracker.IsPopped() && window && !window->IsIconic();
}

void WatchWrapper::Open()
{
    if (m_tracker.IsAlreadyPopped(true))
        return;
    auto* window = new DWatchWindow(BKWLang.Get("Watch Window"), &m_tracker, nullptr);
    m_window = window;
    window->BuildTextBoxes(m_rowHeights, m_columnWidths, m_commonFontBoxes);
    window->AttachWatchItem(&m_owner);
    if (!DlgFontCode::PreModelessWithFont(window, DWatchWindow::IDD)) {
        delete window;
        return;
    }
    window->ShowWindow(SW_SHOW);
}

void WatchWrapper::Repaint()
{
    if (DWatchWindow* window = GetWindow(); window && window->GetSafeHwnd())
        window->Redraw();
}

void WatchWrapper::Relayout()
{
    if (DWatchWindow* window = GetWindow(); window && window->GetSafeHwnd())
        window->BuildTextBoxes(m_rowHeights, m_columnWidths, m_commonFontBoxes);
}

void WatchWrapper::ClearLayout()
{
    m_rowHeights.RemoveAll();
    m_columnWidths.RemoveAll();
    m_commonFontBoxes.RemoveAll();
}

void WatchWrapper::SetSingleRow(double height)
{
    SetRows({height});
}

void WatchWrapper::SetTwoRows(double first, double second)
{
    ClearLayout();
    m_rowHeights.Add(first);
    m_rowHeights.Add(second);
}

void WatchWrapper::SetRows(std::initializer_list<double> heights)
{
    ClearLayout();
    for (double height : heights)
        m_rowHeights.Add(height);
    m_columnWidths.Add(0.1);
}

void WatchWrapper::SetSingleColumn(double width)
{
    ClearLayout();
    m_columnWidths.Add(width);
}

void WatchWrapper::SetCommonFontBoxes(std::initializer_list<WORD> indices)
{
    m_commonFontBoxes.RemoveAll();
    for (WORD index : indices)
        m_commonFontBoxes.Add(index);
}

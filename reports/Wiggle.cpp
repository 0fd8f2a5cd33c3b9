/*
 * Keeps a chart as a database item: its data, its option sets and a tracker for the one window
 * that shows it. The chart's name is stored in its options, so naming, display and saving all
 * depend on an option set being present. Opening, redrawing and closing go through the tracker,
 * and the JPG export runs through the same window.
 */
#include "reports/Wiggle.h"

#include "document/database/Collection.h"
#include "document/database/items/CollectionCharts.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "reports/charts/ChartTracker.h"
#include "reports/charts/DWigglePad.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"

IMPLEMENT_SERIAL(Wiggle, DatabaseItem, 0)

Wiggle::Wiggle() : m_data(std::make_unique<WiggleData>()), m_tracker(std::make_unique<ChartTracker>(*this)) {}

Wiggle::~Wiggle()
{
    m_data.reset();
    m_tracker.reset();
    m_options.DeleteAll();
}

void Wiggle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    // Data and options are read back in the order they were written, after the version byte;
    // changing the order would break stored charts.
    m_data->Serialize(ar);
    m_options.SerializeObArray(ar);
    // The name is read from the options, so a loaded chart without any is refused here instead of
    // failing later.
    if (ar.IsLoading() && m_options.GetSize() == 0)
        ar.ThrowError(CArchiveException::badIndex, "A chart holds no option set.");
}

void Wiggle::SetOptions(const WiggleOpt& prototype)
{
    m_options.DeleteAll();
    m_options.Add(prototype.Clone());
}

CString Wiggle::GetName() const
{
    return GetOptions().name;
}

void Wiggle::SetName(const CString& name)
{
    GetOptions().name = name;
}

CString Wiggle::GetDisplayName() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CString text;
    // A chart "Run 1" in collection "Parts" shows as "Parts::Run 1"; without an owner list or
    // collection it shows as "::Run 1".
    text.Format("%s::%s", collection ? collection->GetName().GetString() : "", GetName().GetString());
    return text;
}

void Wiggle::OpenChartWindow()
{
    if (m_tracker->IsAlreadyPopped(true))
        return;
    // The window is deleted here only when its creation fails.
    auto* window = new DWigglePad(m_tracker.get(), this);
    if (!window->Create(DWigglePad::IDD))
        delete window;
}

void Wiggle::CloseWindow()
{
    m_tracker->CloseDialog();
}

void Wiggle::Redraw()
{
    if (m_tracker->IsPopped())
        static_cast<DWigglePad*>(m_tracker->GetDlg())->Refresh();
}

bool Wiggle::SaveJPG(const CString& path, bool closeAfter, int quality, int width, int height, CString* error)
{
    OpenChartWindow();
    auto* window = static_cast<DWigglePad*>(m_tracker->GetDlg());
    // The window does the export, so it is opened first and must still be open here. The result is
    // taken before the window may be closed.
    const bool written = window && m_tracker->IsPopped() && window->ExportJPG(path, quality, width, height, error);
    if (closeAfter)
        CloseWindow();
    return written;
}

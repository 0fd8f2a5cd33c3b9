#include "instruments/Watch3PtFrame.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"

IMPLEMENT_SERIAL(Watch3PtFrame, WatchItem, 0)

namespace
{

// Whether the instrument is still one of the job's: a removed instrument is not read.
bool IsInJob(const CTDoc& document, const Instrument* instrument)
{
    CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (instruments.GetAt(i) == instrument)
                return true;
    }
    return false;
}

} // namespace

void Watch3PtFrame::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}

void Watch3PtFrame::SetInstruments(const Instrument* origin, const Instrument* xAxis, const Instrument* xyPlane)
{
    m_instruments[0] = origin;
    m_instruments[1] = xAxis;
    m_instruments[2] = xyPlane;
}

void Watch3PtFrame::SetupColumns()
{
    m_window.SetRows({0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125});
    m_window.SetCommonFontBoxes({1, 3, 5, 7, 9, 11, 13, 15});
}

void Watch3PtFrame::Refresh()
{
    if (!m_window.IsOpen() || !m_pDoc)
        return;
    for (const Instrument* instrument : m_instruments)
        if (!instrument || !IsInJob(*m_pDoc, instrument))
            return;
    for (int i = 0; i < 3; ++i)
        m_points[i] = m_instruments[i]->GetLivePoint();
    m_frame.Set(m_points[0], m_points[1], m_points[2]);
    RefreshForTransform(m_frame);
}

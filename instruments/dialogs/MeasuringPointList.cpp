#include "instruments/dialogs/MeasuringPointList.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPGroupTarget.h"

#include <algorithm>

bool MeasuringPointList::SelectOnly(int row)
{
    if (row < 0 || row >= GetItemCount())
        return false;
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    EnsureVisible(row, FALSE);
    return true;
}

void AnnounceSelectedPoint(const CListCtrl& list, Instrument& instrument, const Collection* collection,
                           const CString& group)
{
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    VXIPGroupTarget target;
    target.m_collection = collection ? collection->GetName() : CString();
    target.m_group = group;
    target.m_target = list.GetItemText(row, 0);
    instrument.GetQuickSock().SendPacket(target);
}

int FindPointByName(const Container* group, const CString& name)
{
    if (!group)
        return -1;
    const ContainerTargetArray& targets = group->GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const Target* target = targets.BKWObArray<Target>::GetAt(i);
        if (target && StringHelper::NameCompare(target->GetName(), name))
            return int(i);
    }
    return -1;
}

void DeviationTotals::Texts(CString& average, CString& maximumText) const
{
    if (matched == 0) {
        average = BKWLang.Get("Insufficient data.");
        maximumText = BKWLang.Get("Measure more points.");
        return;
    }
    average.Format("%s %f", BKWLang.Get("AVG Mag:").GetString(), sum / matched);
    maximumText.Format("%s %f", BKWLang.Get("MAX Mag:").GetString(), maximum);
}

void DeviationList::InsertDeviationColumns(const CString& title, CWnd* parent, const char* nameHeading)
{
    m_text = title;
    m_pParent = parent;
    SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    AddColumn(0, BKWLang.Get(nameHeading), LVCFMT_CENTER, 75, 0);
    int column = 1;
    for (const char* heading : {"dX", "dY", "dZ", "dMag"}) {
        AddColumn(column, BKWLang.Get(heading), LVCFMT_RIGHT, 70, column);
        ++column;
    }
}

DeviationTotals DeviationList::FillDeviations(
    const CTDoc& document, const Container* reference, const Container* measured,
    const std::function<void(const Target& reference, const Vector& deviation)>& matched)
{
    DeleteAllItems();
    DeviationTotals totals;
    const unsigned long count = reference ? reference->GetTargets().GetSize() : 0;
    for (unsigned long i = 0; i < count; ++i) {
        const Target* point = reference->GetTargets().BKWObArray<Target>::GetAt(i);
        const int row = int(i);
        SetCellText(row, 0, point ? point->GetName() : CString());
        if (!point || !measured)
            continue;
        const ContainerTargetArray& partners = measured->GetTargets();
        for (unsigned long j = 0; j < partners.GetSize(); ++j) {
            const Target* partner = partners.BKWObArray<Target>::GetAt(j);
            if (!partner || !StringHelper::NameCompare(partner->GetName(), point->GetName()))
                continue;
            const Vector deviation = *partner->GetPosition() - *point->GetPosition();
            if (matched)
                matched(*point, deviation);
            Vector working;
            document.ToWorkingRot(deviation, working);
            const double magnitude = working.Length();
            int column = 1;
            for (double value : {working.x, working.y, working.z, magnitude})
                SetCellDouble(row, column++, value, document.m_nDecimalPlaces);
            totals.maximum = totals.matched == 0 ? magnitude : std::max(totals.maximum, magnitude);
            totals.sum += magnitude;
            ++totals.matched;
        }
    }
    return totals;
}

#include "instruments/dialogs/MeasuringPointList.h"

#include "document/Collection.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPGroupTarget.h"

bool MeasuringPointList::SelectOnly(int row)
{
    if (row < 0 || row >= GetItemCount())
        return false;
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    EnsureVisible(row, FALSE);
    return true;
}

void MeasuringPointList::AnnounceSelected(Instrument& instrument, const Collection* collection, const CString& group)
{
    const int row = GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    VXIPGroupTarget target;
    target.m_collection = collection ? collection->GetName() : CString();
    target.m_group = group;
    target.m_target = GetItemText(row, 0);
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

/*
 * Archives a chart's subgroups and can fill them with random samples. The list is stored through
 * SerializeObArray, and each item stores its own label and values.
 */
#include "reports/charts/WiggleData.h"

#include "olmarek/RandomDataGenerator.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(WiggleDataItem, CObject, 0)
IMPLEMENT_SERIAL(WiggleData, CObject, 0)

void WiggleDataItem::Serialize(CArchive& ar)
{
    // Both branches keep the order version byte, label, values; the byte read back selects
    // nothing.
    if (ar.IsStoring()) {
        ar << BYTE(0) << label;
    } else {
        BYTE version;
        ar >> version >> label;
    }
    values.Serialize(ar);
}

void WiggleData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    SerializeObArray(ar);
}

void WiggleData::MakeRandom(int n, int m)
{
    DeleteAll();
    RandomDataGenerator generator;
    for (int i = 1; i <= n; ++i) {
        auto* item = new WiggleDataItem;
        item->label.Format("Rand %d", i);
        item->values.Create(m);
        for (int k = 0; k < m; ++k)
            item->values[k] = generator.GaussianRandom() * 3.0;
        Add(item);
    }
}

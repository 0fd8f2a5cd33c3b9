// A report item that names a job item finds it again in its collection.
#include "reports/ReportItem.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Both instruments share one name, so the number in the label decides. It counts from 0: "1 -
// TRACKER" finds the second instrument, with the text before "::" ignored and the name compared
// without regard to case.
TEST(ReportItem, AnInstrumentIsFoundByItsLabelWhateverCollectionNameTheLabelCarries)
{
    CTDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    SetCurrentDoc(&document);
    Collection& collection = *document.GetDatabase().GetAt(0);
    std::vector<Instrument*> added;
    for (const char* name : {"Tracker", "Tracker"}) {
        auto* instrument = new Instrument;
        instrument->SetName(name);
        collection.GetInstruments().Add(instrument);
        added.push_back(instrument);
    }
    ReportItem item;
    item.m_nKind = ReportItem::Instrument;
    item.m_strCollection = collection.GetName();
    item.m_strItem = "Renamed::1 - TRACKER"; // written while the collection had another name
    EXPECT_EQ(item.GetObject(), added[1]);
    // Two instruments have the numbers 0 and 1, so 2 finds nothing, although the name matches.
    item.m_strItem = "Renamed::2 - Tracker";
    EXPECT_EQ(item.GetObject(), nullptr);
    // The document lives on this stack frame, so the global pointer must be cleared before it
    // goes.
    SetCurrentDoc(nullptr);
}

} // namespace

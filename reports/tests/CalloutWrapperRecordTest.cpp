// The callout manager's record: what each version holds, and a read that never switches the display on.
#include "reports/CalloutWrapper.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

// The reference is stored by its own class, so the expected records below follow its format
// without spelling it out.
RecordBytes ViewRef(int collection, int view)
{
    CalloutViewRef ref{CollectionIndex(collection), CalloutViewIndex(view)};
    return Store(ref);
}

// Both records hold 1 for the display. The read keeps that in WasCalloutViewActive only, while
// IsCalloutViewActive stays false. A record cut short at any point must throw and not leave a
// half-read manager.
TEST(CalloutWrapperRecord, EachVersionReadsToItsEndWithTheDisplayOff)
{
    CalloutPageView page;
    const struct {
        const char* name;
        RecordBytes bytes;
    } cases[] = {
        {"version 0: no default page", Golden().Byte(0).Int(1).Bytes(ViewRef(0, 2))},
        {"version 1: the default page", Golden().Byte(1).Int(1).Bytes(Store(page)).Bytes(ViewRef(0, 2))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalloutWrapper read;
        Load(c.bytes, read);
        EXPECT_TRUE(read.WasCalloutViewActive());
        EXPECT_FALSE(read.IsCalloutViewActive());
        EXPECT_EQ(read.GetCurrentViewRef(), CalloutViewRef(CollectionIndex(0), CalloutViewIndex(2)));
        EXPECT_TRUE(EveryPrefixThrows<CalloutWrapper>(c.bytes));
    }
}

TEST(CalloutWrapperRecord, WrittenAsVersionOneWithTheDisplayState)
{
    CalloutPageView page;
    CalloutWrapper fresh;
    EXPECT_EQ(Store(fresh), Golden().Byte(1).Int(0).Bytes(Store(page)).Bytes(ViewRef(-1, 0)).bytes())
        << "a new manager designates no view";

    // The stored state says true, yet the record gets 0 because the display itself is off. The
    // last check depends on the Store before it, which also resets the remembered state.
    CalloutWrapper stored;
    stored.SetStoredState(true, CalloutViewRef(CollectionIndex(1), CalloutViewIndex(0)));
    EXPECT_EQ(Store(stored), Golden().Byte(1).Int(0).Bytes(Store(page)).Bytes(ViewRef(1, 0)).bytes());
    EXPECT_FALSE(stored.WasCalloutViewActive()) << "a save records the display as it is";
}

} // namespace

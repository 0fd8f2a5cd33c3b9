// Records of the job file that a damaged or hostile file can hold: each must end in an archive
// exception, never in a crash.
#include <gtest/gtest.h>

#include "document/LayerManager.h"
#include "testsupport/platform/StoredRecord.h"

namespace
{

template <class T> std::function<void(CArchive&)> Reader()
{
    return [](CArchive& ar) {
        T record;
        record.Serialize(ar);
    };
}

TEST(JobFileHostileRecords, EndInAnArchiveException)
{
    const struct {
        const char* name;
        std::function<void(CArchive&)> read;
        RecordBytes bytes;
    } cases[] = {
        {"layer list of version 0 with an empty entry", Reader<LayerManager>(),
         Golden().Byte(0).Int(1).Word(1).Word(0)},
        {"layer list with an empty entry", Reader<LayerManager>(), Golden().Byte(1).Int(1).Word(1).Word(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(LoadRecord(c.bytes, c.read), CArchiveException);
    }
}

} // namespace

// Records of the job file that a damaged or hostile file can hold: each must end in an archive
// exception, never in a crash.
#include <gtest/gtest.h>

#include <memory>

#include "document/database/NetworkElementIndex.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/settings/LayerManager.h"
#include "instruments/NetworkElementsDeviceMapper.h"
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

// Readers that keep copies of what they read drop the objects themselves: a later reference to one
// of them must be refused, not handed out after the object was deleted.
TEST(JobFileHostileRecords, ReferencesToObjectsAReaderDroppedAreRefused)
{
    PresetViewArray views;
    PresetView top;
    top.m_strName = "Top";
    views.AddCopy(top);
    NetworkElementsDeviceMapper elements;
    elements.Add(new NetworkElementIndex(4));
    const struct {
        const char* name;
        RecordBytes record;
        std::function<void(CArchive&)> read;
    } cases[] = {
        {"stored views", Store(views), Reader<PresetViewArray>()},
        {"network element indices", Store(elements), Reader<NetworkElementsDeviceMapper>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list's first element is the archive's object 2, after its class.
        const RecordBytes bytes = Golden().Bytes(c.record).Word(2);
        EXPECT_THROW(LoadRecord(bytes,
                                [&](CArchive& ar) {
                                    c.read(ar);
                                    std::unique_ptr<CObject> again(ar.ReadObject(nullptr));
                                }),
                     CArchiveException);
    }
}

} // namespace

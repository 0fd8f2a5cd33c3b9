// Thinning cloud records to a minimum spacing: the progress it shows and what a stop leaves.
#include "surfacing/CloudRecordThinning.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "surfacing/CloudPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Records the positions shown; raises the stop flag once a position reaches stopAt.
class RecordingSink : public ProgressSink
{
public:
    explicit RecordingSink(long stopAt) : m_stopAt(stopAt) {}
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress& progress) override
    {
        positions.push_back(progress.GetPosition());
        if (progress.GetPosition() >= m_stopAt)
            StopNow = 1;
    }
    void OnProgressClosed(const BKWProgress&) override {}
    std::vector<long> positions;

private:
    long m_stopAt;
};

// 60000 records cycling over ten positions one apart: thinned at 0.5 only the first ten stay.
std::vector<CloudPoint> Cycling()
{
    std::vector<CloudPoint> records;
    for (int i = 0; i < 60000; ++i)
        records.push_back(CloudPoint{float(i % 10), 0.0f, 0.0f, 1});
    return records;
}

std::vector<const CloudPoint*> Pointers(const std::vector<CloudPoint>& records)
{
    std::vector<const CloudPoint*> pointers;
    for (const CloudPoint& record : records)
        pointers.push_back(&record);
    return pointers;
}

int Kept(const std::vector<const CloudPoint*>& records)
{
    int kept = 0;
    for (const CloudPoint* record : records)
        kept += record ? 1 : 0;
    return kept;
}

class CloudRecordThinning : public testing::Test
{
protected:
    void TearDown() override
    {
        ProgressSink::Install(nullptr);
        StopNow = 0;
    }
};

TEST_F(CloudRecordThinning, ProgressIsTheShareOfPairsCompared)
{
    RecordingSink sink(1000);
    ProgressSink::Install(&sink);
    const std::vector<CloudPoint> records = Cycling();
    std::vector<const CloudPoint*> pointers = Pointers(records);
    {
        BKWProgress progress("Thinning Cloud...");
        sink.positions.clear();
        ThinCloudRecords(pointers, 0.5, &progress);
    }
    EXPECT_EQ(Kept(pointers), 10);
    // Every 16384 records: i (i - 1) / 2 of the n (n - 1) / 2 pairs.
    const double n = 60000;
    std::vector<long> expected;
    for (double i : {0.0, 16384.0, 32768.0, 49152.0})
        expected.push_back(long(100 * (i * (i > 0 ? i - 1 : 0) / 2) / (n * (n - 1) / 2)));
    EXPECT_EQ(sink.positions, expected);
}

TEST_F(CloudRecordThinning, AStopLeavesNoLaterRecordNearAKeptOne)
{
    RecordingSink sink(1); // the second update stops
    ProgressSink::Install(&sink);
    const std::vector<CloudPoint> records = Cycling();
    std::vector<const CloudPoint*> pointers = Pointers(records);
    {
        BKWProgress progress("Thinning Cloud...");
        ThinCloudRecords(pointers, 0.5, &progress);
    }
    EXPECT_EQ(StopNow, 1);
    EXPECT_EQ(Kept(pointers), 10);
}

} // namespace

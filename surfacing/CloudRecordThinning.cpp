#include "surfacing/CloudRecordThinning.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "surfacing/CloudPoint.h"

void ThinCloudRecords(std::vector<const CloudPoint*>& records, double spacing, BKWProgress* progress)
{
    const double limit = spacing * spacing;
    const long long n = static_cast<long long>(records.size());
    const long long pairs = n * (n - 1) / 2;
    long long done = 0;
    for (long long i = 0; i < n && !StopNow; ++i) {
        if (progress && pairs > 0)
            progress->Update(long(100 * done / pairs), 100);
        done += n - 1 - i;
        const CloudPoint* kept = records[size_t(i)];
        if (!kept)
            continue;
        for (long long j = i + 1; j < n && !StopNow; ++j) {
            const CloudPoint* other = records[size_t(j)];
            if (!other)
                continue;
            const float dx = other->x - kept->x, dy = other->y - kept->y, dz = other->z - kept->z;
            if (limit > double(dx) * dx + double(dy) * dy + double(dz) * dz)
                records[size_t(j)] = nullptr;
        }
    }
}


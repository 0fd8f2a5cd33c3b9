#pragma once
// The restore points of the program run, oldest first; owns them.
#include "document/files/BackupRestorePoint.h"
#include "olmarek/BKWObArray.h"

class BackupData : public CObject
{
    DECLARE_SERIAL(BackupData)
public:
    BackupData() = default;
    BackupData(const BackupData&) = delete;
    BackupData& operator=(const BackupData&) = delete;
    ~BackupData() override = default;

    // Version byte 0, then the restore points as an object list; loading replaces the list.
    void Serialize(CArchive& ar) override;

    BKWObArray<BackupRestorePoint> m_points;
};

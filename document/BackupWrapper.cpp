/*
 * Holds the restore-point list, starts both backup clocks at the same moment and steps over the
 * settings block of old job files.
 */
#include "document/BackupWrapper.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_DYNAMIC(BackupWrapper, CObject)

BackupWrapper::BackupWrapper()
    : m_lastRestorePointTime(CTime::GetCurrentTime()), m_lastMeasurementBackupTime(m_lastRestorePointTime)
{
}

void BackupWrapper::ClearRestorePoints()
{
    m_restorePoints.m_points.DeleteAll();
}

void BackupWrapper::SkipStoredSettings(CArchive& ar)
{
    BYTE version;
    LONG enabled, minutes, days;
    ar >> version >> enabled >> minutes >> days;
    // The reads must match the stored layout, because the restore points follow directly: version
    // 0 holds three LONGs, version 1 four, version 2 six.
    if (version >= 1) {
        LONG onOpen;
        ar >> onOpen;
    }
    if (version >= 2) {
        LONG measurementsEnabled, measurementMinutes;
        ar >> measurementsEnabled >> measurementMinutes;
    }
    m_restorePoints.Serialize(ar);
}

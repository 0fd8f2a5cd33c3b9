#pragma once
// How every point cloud of the job is drawn: point size in pixels and draw stride.
#include "platform/core/CObject.h"

class CloudDisplayProps : public CObject
{
    DECLARE_SERIAL(CloudDisplayProps)
public:
    CloudDisplayProps() = default;
    ~CloudDisplayProps() override = default;

    // Point size 1, stride 8.
    void SetDefaults();
    DWORD GetPointSize() const { return m_nPointSize; }
    void SetPointSize(DWORD size) { m_nPointSize = size; }
    DWORD GetStride() const { return m_nStride; }
    // A stride of 0 is stored as 1.
    void SetStride(DWORD stride) { m_nStride = stride == 0 ? 1 : stride; }

    // Runs "Point Cloud Display" on the two settings; OK stores them and answers true.
    bool Edit();

    // Version byte 0 (ignored), point size, stride.
    void Serialize(CArchive& ar) override;

private:
    DWORD m_nPointSize = 1;
    DWORD m_nStride = 8;
};

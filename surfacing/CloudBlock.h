#pragma once
// A fixed block of 2000 cloud points, of which the first count are in use. Stored as its count and
// all 26000 record bytes. While an interactive move runs, it keeps a copy of its content to move from.
#include "platform/core/CObject.h"
#include "surfacing/CloudPoint.h"

#include <array>
#include <cstdio>
#include <memory>

class Transform;
class Vector;

class CloudBlock : public CObject
{
    DECLARE_SERIAL(CloudBlock)
public:
    static constexpr int kCapacity = 2000;

    CloudBlock() = default;
    ~CloudBlock() override;
    CloudBlock(const CloudBlock&) = delete;
    CloudBlock& operator=(const CloudBlock&) = delete;

    // The index used, or -1 when the block is full. The flag byte is 1 for a non-zero flag, else 0.
    int AddPoint(float x, float y, float z, int flag);
    // Appends a record as it stands, flags included; false when the block is full.
    bool AppendRecord(const CloudPoint& record);
    // Keeps the first count records (0 <= count <= GetCount()).
    void Truncate(int count) { m_count = count; }
    // Same count and records; no saved copy.
    CloudBlock* Clone() const;
    void CopyFrom(const CloudBlock& other);
    // Writes t x (p scaled by s about c) of every record in use into the same record of the target
    // (this block when none); flags and the target's count stay.
    void TransformInto(const Transform& t, double s, const Vector& c, CloudBlock* target);

    virtual void BeginMove();
    virtual void MoveScaledFromOriginal(const Transform& t, double s, const Vector& c);
    virtual void EndMove();
    virtual void CancelMove();

    // Version byte 0, count, then every record, unused ones included.
    void Serialize(CArchive& ar) override;
    // One line per record in use: the point through the transform, separated by ", " (choice 1) or
    // a blank; with a label number, each line starts with the running label.
    void WriteAscii(FILE* file, const Transform& t, int separator, int* label) const;

    int GetCount() const { return m_count; }
    bool IsFull() const { return m_count >= kCapacity; }
    CloudPoint& GetAt(int index) { return m_points[size_t(index)]; }
    const CloudPoint& GetAt(int index) const { return m_points[size_t(index)]; }
    const CloudPoint* GetRecords() const { return m_points.data(); }

private:
    int m_count = 0;
    std::array<CloudPoint, kCapacity> m_points{};
    std::unique_ptr<CloudBlock> m_saved;
};

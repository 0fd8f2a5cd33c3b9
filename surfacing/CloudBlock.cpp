/*
 * Stores up to 2000 points in a fixed array and refuses more, which tells the owning cloud to open
 * another block. Records at or beyond the count are unused, though copying and storing still carry
 * the whole array. An interactive move runs from BeginMove through any number of
 * MoveScaledFromOriginal calls to EndMove, with CancelMove putting the saved content back.
 */
#include "surfacing/CloudBlock.h"

#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"
#include "surfacing/CloudText.h"

#include <cstring>
#include <string>

IMPLEMENT_SERIAL(CloudBlock, CObject, 0)

CloudBlock::~CloudBlock() = default;

int CloudBlock::AddPoint(float x, float y, float z, int flag)
{
    if (IsFull())
        return -1;
    m_points[size_t(m_count)] = CloudPoint{x, y, z, BYTE(flag != 0 ? 1 : 0)};
    return m_count++;
}

bool CloudBlock::AppendRecord(const CloudPoint& record)
{
    if (IsFull())
        return false;
    m_points[size_t(m_count++)] = record;
    return true;
}

CloudBlock* CloudBlock::Clone() const
{
    auto* copy = new CloudBlock;
    copy->CopyFrom(*this);
    return copy;
}

void CloudBlock::CopyFrom(const CloudBlock& other)
{
    m_count = other.m_count;
    m_points = other.m_points;
}

// With no target, source and target are the same record, so the point is copied into p before
// anything is written. A separate target must already have the matching count.
void CloudBlock::TransformInto(const Transform& t, double s, const Vector& c, CloudBlock* target)
{
    CloudBlock& into = target ? *target : *this;
    for (int i = 0; i < m_count; ++i) {
        const CloudPoint& from = m_points[size_t(i)];
        Vector p(from.x, from.y, from.z);
        p.ScaleFromOrigin(s, c);
        p = t.Multiply(p);
        CloudPoint& to = into.m_points[size_t(i)];
        to.x = float(p.x);
        to.y = float(p.y);
        to.z = float(p.z);
    }
}

void CloudBlock::BeginMove()
{
    if (!m_saved)
        m_saved = std::make_unique<CloudBlock>();
    m_saved->CopyFrom(*this);
}

// Each step starts from the saved copy, so steps replace one another and rounding does not build
// up: shifts of 5 and then 7 end at 7, not 12. Without BeginMove nothing happens.
void CloudBlock::MoveScaledFromOriginal(const Transform& t, double s, const Vector& c)
{
    if (m_saved)
        m_saved->TransformInto(t, s, c, this);
}

void CloudBlock::EndMove()
{
    m_saved.reset();
}

// The saved copy survives the restore; EndMove releases it.
void CloudBlock::CancelMove()
{
    if (m_saved)
        CopyFrom(*m_saved);
}

void CloudBlock::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_count);
        ar.Write(m_points.data(), UINT(sizeof m_points));
        return;
    }
    BYTE version;
    LONG count;
    ar >> version >> count;
    // A larger count would send later loops past the array. m_count is set only after the records
    // are read, so a failed read leaves the old count.
    if (count < 0 || count > kCapacity)
        throw CArchiveException(CArchiveException::genericException, "A cloud block holds a bad point count.");
    ar.ReadExact(m_points.data(), UINT(sizeof m_points));
    m_count = int(count);
}

void CloudBlock::WriteAscii(FILE* file, const Transform& t, int separator, int* label) const
{
    const char* between = separator == 1 ? ", " : " ";
    std::string line;
    for (int i = 0; i < m_count; ++i) {
        const CloudPoint& point = m_points[size_t(i)];
        const Vector p = t.Multiply(Vector(point.x, point.y, point.z));
        line.clear();
        // The caller's number is advanced in place, so numbering continues in the next block.
        if (label)
            line += std::to_string((*label)++) + between;
        line += FormatCloudNumber(p.x) + between + FormatCloudNumber(p.y) + between + FormatCloudNumber(p.z) + "\n";
        std::fputs(line.c_str(), file);
    }
}

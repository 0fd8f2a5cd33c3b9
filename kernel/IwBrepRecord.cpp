// Our stored record of a model: record version, face count, face ids, the set tolerance (0 when none
// is set; from version 2), then the geometry in Open CASCADE's binary shape format.
#include "kernel/IwBrep.h"

#include "kernel/BrepData.h"

#include <BinTools.hxx>
#include <Standard_Failure.hxx>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {
template <class T> void Put(std::string& out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <class T> bool Take(const std::string& in, size_t& at, T& value)
{
    if (in.size() - at < sizeof(T))
        return false;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}
} // namespace

std::string IwBrep::WriteRecord() const
{
    std::string out;
    Put<int32_t>(out, kRecordVersion);
    Put<uint32_t>(out, uint32_t(m_data->faceIds.size()));
    for (uint32_t id : m_data->faceIds)
        Put<uint32_t>(out, id);
    Put<double>(out, m_data->tolerance);
    Put<uint8_t>(out, IsEmpty() ? 0 : 1);
    if (!IsEmpty()) {
        std::ostringstream geometry(std::ios::binary);
        BinTools::Write(m_data->shape, geometry);
        out += geometry.str();
    }
    return out;
}

IwStatus IwBrep::ReadRecord(const std::string& record)
{
    size_t at = 0;
    int32_t version = 0;
    uint32_t count = 0;
    if (!Take(record, at, version) || version < 1 || version > kRecordVersion || !Take(record, at, count) ||
        count > (record.size() - at) / sizeof(uint32_t))
        return IW_ERR_GENERAL;
    std::vector<uint32_t> ids(count);
    for (uint32_t& id : ids)
        Take(record, at, id);
    double tolerance = 0.0;
    if (version >= 2 && (!Take(record, at, tolerance) || !std::isfinite(tolerance) || tolerance < 0.0))
        return IW_ERR_GENERAL;
    uint8_t hasShape = 0;
    if (!Take(record, at, hasShape))
        return IW_ERR_GENERAL;
    TopoDS_Shape shape;
    if (hasShape) {
        try {
            std::istringstream geometry(record.substr(at), std::ios::binary);
            BinTools::Read(shape, geometry);
        } catch (const Standard_Failure&) {
            return IW_ERR_GENERAL;
        }
        if (shape.IsNull())
            return IW_ERR_GENERAL;
    }
    kernel::BrepData probe;
    probe.SetShape(shape);
    if (probe.faceIds.size() != ids.size())
        return IW_ERR_GENERAL;
    m_data->SetShape(shape);
    m_data->faceIds = ids;
    m_data->tolerance = tolerance;
    return IW_SUCCESS;
}

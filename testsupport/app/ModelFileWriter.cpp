#include "testsupport/app/ModelFileWriter.h"

#include "document/display/Material.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"

#include <gtest/gtest.h>

#include <algorithm>

void WriteModel(const std::string& path, const std::vector<ModelPart>& parts)
{
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    CArchive ar(&file, CArchive::store);
    ar << BYTE(0) << WORD(parts.size());
    for (const ModelPart& part : parts) {
        Material material;
        material.m_diffuseColor = part.color;
        material.Serialize(ar);
        ar << BYTE(0) << WORD(part.points.size());
        for (std::size_t i = 0; i < part.points.size(); ++i) {
            const Vector& p = part.points[i];
            const bool withNormal = i < part.normals.size();
            ar << BYTE(withNormal ? 1 : 0) << float(p.x) << float(p.y) << float(p.z);
            if (withNormal)
                ar << float(part.normals[i].x) << float(part.normals[i].y) << float(part.normals[i].z);
        }
        // Up to two edges along the first points, (second << 16) | first.
        const std::size_t edges = std::min<std::size_t>(2, part.points.empty() ? 0 : part.points.size() - 1);
        ar << WORD(edges);
        for (std::size_t e = 0; e < edges; ++e)
            ar << LONG(((e + 1) << 16) | e);
        ar << WORD(part.polygons.size());
        for (const ModelPolygon& polygon : part.polygons) {
            ar << WORD(polygon.indices.size()) << BYTE(polygon.smooth ? 1 : 0);
            for (WORD index : polygon.indices)
                ar << index;
        }
    }
    ar.Close();
    file.Close();
}

ModelPart Triangle(COLORREF color, double z, bool smooth)
{
    return {color, {Vector(0, 0, z), Vector(1, 0, z), Vector(0, 1, z)}, {{smooth, {0, 1, 2}}}};
}

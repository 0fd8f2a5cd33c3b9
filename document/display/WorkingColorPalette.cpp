#include "document/display/WorkingColorPalette.h"

#include <random>
#include <vector>

IMPLEMENT_SERIAL(WorkingColorPalette, CObject, 0)

void WorkingColorPalette::Generate()
{
    m_nCursor = 0;
    m_colors.DeleteAll();

    std::vector<ObjectColor> ordered;
    for (int red : {255, 128, 0})
        for (int green : {0, 255, 128})
            for (int blue : {128, 255, 0})
                if (!(red == green && green == blue))
                    ordered.emplace_back(red, green, blue);

    static std::mt19937 generator{std::random_device{}()};
    while (!ordered.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, ordered.size() - 1);
        auto chosen = ordered.begin() + std::ptrdiff_t(pick(generator));
        m_colors.Add(*chosen);
        ordered.erase(chosen);
    }
}

ObjectColor WorkingColorPalette::GetNextColor()
{
    ObjectColor color = *m_colors.GetAt(static_cast<unsigned long>(m_nCursor));
    if (static_cast<unsigned long>(++m_nCursor) >= m_colors.GetSize())
        m_nCursor = 0;
    return color;
}

void WorkingColorPalette::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

#include "olmarek/CTEMaterialList.h"

#include <cstdlib>
#include <fstream>
#include <string>

CTEMaterialList& CTEMaterialList::GetApplicationList()
{
    static CTEMaterialList list;
    return list;
}

bool CTEMaterialList::Load(const CString& path)
{
    std::ifstream file(path.GetString());
    if (!file)
        return false;
    BKWObArray<CTEMaterial> loaded;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::string::size_type tab = line.rfind('\t');
        if (tab == std::string::npos || tab == 0)
            return false;
        const std::string number = line.substr(tab + 1);
        char* end = nullptr;
        const double coefficient = std::strtod(number.c_str(), &end);
        if (number.empty() || *end != '\0')
            return false;
        loaded.Add(new CTEMaterial(CString(line.substr(0, tab).c_str()), coefficient));
    }
    m_materials.Copy(loaded);
    return true;
}

void CTEMaterialList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_materials.SerializeObArray(ar);
}

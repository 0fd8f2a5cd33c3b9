#include "olmarek/CTEMaterialList.h"

#include "olmarek/StringHelper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
CTEMaterialList* g_pApplicationList = nullptr;
}

CTEMaterialList& CTEMaterialList::GetApplicationList()
{
    static CTEMaterialList withoutApplication;
    return g_pApplicationList ? *g_pApplicationList : withoutApplication;
}

void CTEMaterialList::SetApplicationList(CTEMaterialList* list)
{
    g_pApplicationList = list;
}

bool CTEMaterialList::Load(const CString& path)
{
    m_strFilePath = path;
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

int CTEMaterialList::FindMaterial(const CString& name) const
{
    for (unsigned long i = 0; i < m_materials.GetSize(); ++i)
        if (StringHelper::NameCompare(m_materials[i].m_strName, name))
            return int(i);
    return -1;
}

bool CTEMaterialList::AddMaterial(const CTEMaterial& material)
{
    const CString& name = material.m_strName;
    if (name.IsEmpty() || name.FindOneOf("\t\r\n") >= 0 || !std::isfinite(material.m_dCoefficient) ||
        FindMaterial(name) >= 0)
        return false;
    m_materials.Add(new CTEMaterial(material));
    return true;
}

bool CTEMaterialList::SaveMaterialsToFile(const CString& path) const
{
    if (path.IsEmpty())
        return false;
    std::ofstream file(path.GetString(), std::ios::trunc);
    if (!file)
        return false;
    file << "# name\tcoefficient per degree Fahrenheit\n";
    for (unsigned long i = 0; i < m_materials.GetSize(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%.17g", m_materials[i].m_dCoefficient);
        file << m_materials[i].m_strName.GetString() << '\t' << number << '\n';
    }
    file.flush();
    return bool(file);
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

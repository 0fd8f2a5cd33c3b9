// A vector group written to a text file, one vector a line.
#include "document/VectorGroupTextExport.h"
#include "document/CTDoc.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "platform/core/FileSystem.h"

#include <string>

bool ExportVectorGroupToTextFile(const CTDoc& doc, const VectorContainer& group, const CString& path)
{
    const int digits = doc.m_nDecimalPlaces + 2;
    std::string text;
    const VectorContainerGVectorArray& list = group.GetVectors();
    for (int i = 0; i < list.GetCount(); ++i) {
        const GVector& vector = *list.GetAt(i);
        Vector base, delta;
        doc.ToWorking(vector.m_base, base);
        doc.ToWorkingRot(vector.m_vector, delta);
        CString line;
        line.Format("%s, %.*f, %.*f, %.*f,  %.*f, %.*f, %.*f,  %.*f\n", vector.m_name.GetString(), digits, base.x,
                    digits, base.y, digits, base.z, digits, delta.x, digits, delta.y, digits, delta.z, digits,
                    vector.GetSignedLength());
        text += line.GetString();
    }
    return platform::WriteFileAtomically(path, text);
}

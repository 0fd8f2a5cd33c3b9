// VectorContainer: the group's vectors as lines of a text file.
#include "document/CTDoc.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/TextFileContainer.h"

void VectorContainer::WriteTextLines(TextFileContainer* lines) const
{
    const CTDoc* doc = GetDoc();
    // Two digits more than the job shows: 3 decimal places give 5. Without a document, 2 are
    // written.
    const int digits = (doc ? doc->m_nDecimalPlaces : 0) + 2;
    const VectorContainerGVectorArray& list = GetVectors();
    for (int i = 0; i < list.GetCount(); ++i) {
        const GVector& vector = *list.GetAt(i);
        // The copies start as world values, and these are what is written when there is no
        // document.
        Vector base = vector.m_base, delta = vector.m_vector;
        if (doc) {
            doc->ToWorking(vector.m_base, base);
            doc->ToWorkingRot(vector.m_vector, delta);
        }
        CString line;
        // Each %.*f takes two arguments, the digit count and then the number, so digits has to
        // stand before every value.
        line.Format("%s, %.*f, %.*f, %.*f,  %.*f, %.*f, %.*f,  %.*f", vector.m_name.GetString(), digits, base.x,
                    digits, base.y, digits, base.z, digits, delta.x, digits, delta.y, digits, delta.z, digits,
                    vector.GetSignedLength());
        lines->AddLine(line);
    }
}

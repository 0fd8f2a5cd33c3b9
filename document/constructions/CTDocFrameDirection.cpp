// CTDoc: a direction expressed in a frame of the active collection named by the operator's data.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

// An empty name means no frame: the direction comes back unchanged with true. An unknown name is
// reported to the operator, and the result is left untouched.
bool CTDoc::RotateIntoFrame(const Vector& direction, const CString& frameName, Vector& result)
{
    if (frameName.IsEmpty()) {
        result = direction;
        return true;
    }
    BlobRef found;
    const Blob* frame =
        FindObjectInActiveCollection(frameName, RUNTIME_CLASS(Frame), found) ? GetDatabase().GetBlob(found) : nullptr;
    if (!frame) {
        CString message;
        message.Format("%s%s%s", BKWLang.Get("Frame, '"), frameName, BKWLang.Get("' not found.\nContact Administrator."));
        AfxMessageBox(message, MB_OK);
        return false;
    }
    // Rotation only, since a direction has no position. In a frame turned 90 degrees about Z, (1,
    // 0, 0) becomes (0, -1, 0).
    result = frame->GetTransform().GetInverse().MultiplyRot(direction);
    return true;
}

#pragma once
// Base of the program's GD&T features: the CAD faces a datum or a check is evaluated on.
#include "platform/core/Arrays.h"

class GDTFeatureBase : public CObject
{
    DECLARE_SERIAL(GDTFeatureBase)
public:
    // The feature's face ids without repeats, formed into one text.
    CString GetIdentifier() const;

    CDWordArray& GetFaceIds() { return m_faceIds; }

protected:
    CDWordArray m_faceIds;
};

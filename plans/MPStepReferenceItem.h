#pragma once
// One reference between plan steps: the referring step and argument (and list element), the
// target step and argument (-1: the target step itself), and a description.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class MPStepReferenceItem : public CObject
{
    DECLARE_SERIAL(MPStepReferenceItem)
public:
    MPStepReferenceItem() = default;
    MPStepReferenceItem(int targetStep, int targetArgument, int referringStep, int referringArgument, int element)
        : m_targetStep(targetStep), m_targetArgument(targetArgument), m_referringStep(referringStep),
          m_referringArgument(referringArgument), m_element(element)
    {
    }
    MPStepReferenceItem(int referringStep, int referringArgument, int targetStep, int targetArgument)
        : MPStepReferenceItem(targetStep, targetArgument, referringStep, referringArgument, -1)
    {
    }
    MPStepReferenceItem(const MPStepReferenceItem& other) : CObject() { *this = other; }
    MPStepReferenceItem& operator=(const MPStepReferenceItem& other) = default;
    // Equal when the five numbers are; the description does not count.
    bool operator==(const MPStepReferenceItem& other) const;

    // Version byte 0, referring step, referring argument, element, target step, target argument, description.
    void Serialize(CArchive& ar) override;

    int m_targetStep = -1;
    int m_targetArgument = -1;
    int m_referringStep = -1;
    int m_referringArgument = -1;
    int m_element = -1;
    CString m_description;
};

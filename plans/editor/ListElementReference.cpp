/*
 * Lets the author point a list element at a step's argument through a modal browser, and supplies
 * the shared list of argument types such a reference may have. The element is written only after
 * OK with an argument chosen, so a cancelled pick leaves it untouched.
 */
#include "plans/editor/ListElementReference.h"

#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DRefBrowse.h"
#include "plans/values/MPListElement.h"

bool PickElementReference(MPWrapper* plan, ListElement& element, const CWordArray& acceptedTypes)
{
    if (!plan)
        return false;
    DRefBrowse browser(plan);
    if (element.m_referenceFlag) {
        browser.m_hasSelection = true;
        browser.m_selectedStep = int(element.m_referenceStep);
        browser.m_selectedArgument = int(element.m_referenceArgument);
    }
    browser.m_acceptedTypes.Copy(acceptedTypes);
    DlgFontCode::PreModalWithFont(&browser, DRefBrowse::IDD);
    if (browser.DoModal() != IDOK || browser.m_resultArgument < 0)
        return false;
    element.m_referenceFlag = 1;
    element.m_referenceStep = browser.m_resultStep;
    element.m_referenceArgument = browser.m_resultArgument;
    return true;
}

const CWordArray& ValueReferenceTypes()
{
    // Built once, on the first call; callers share this array through the returned reference.
    static const CWordArray types = [] {
        CWordArray list;
        for (WORD type : {100, 101, 103, 104, 105, 109, 108, 115, 119, 120, 130, 132, 135, 140, 139, 142, 144, 147, 149,
                          150, 320, 160, 165, 170, 175, 180, 190, 192, 195, 196, 205, 210, 215, 225, 260, 270, 280, 290})
            list.Add(type);
        return list;
    }();
    return types;
}

#include "plans/arguments/MPArguement.h"

#include "platform/grid/GridDialog.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/editor/DRefBrowse.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(MPArguement, CObject, 0)

namespace
{

// The arguments whose references are being followed right now (the GUI thread only): meeting one
// again means the chain of references has come back on itself.
std::vector<const MPArguement*>& ResolvingChain()
{
    static std::vector<const MPArguement*> chain;
    return chain;
}

} // namespace

MPArguement::~MPArguement()
{
    delete m_value;
}

void MPArguement::Define(int typeCode, const CString& typeName, std::initializer_list<const char*> modes,
                         std::initializer_list<int> acceptedTypes, MPArgReturn* value)
{
    for (const char* mode : modes)
        m_allowedModes.Add(mode);
    m_typeCode = typeCode;
    for (int type : acceptedTypes)
        m_acceptedTypes.Add(WORD(type));
    m_typeName = typeName;
    m_value = value;
}

void MPArguement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(4) << LONG(m_typeCode) << m_typeName << m_mode << m_referenceFlag << m_referenceStep
           << m_referenceArgument << m_label << m_resultFlag << m_variableName;
        if (m_value)
            m_value->Serialize(ar);
        m_acceptedTypes.Serialize(ar);
        return;
    }
    BYTE version;
    LONG typeCode;
    ar >> version >> typeCode >> m_typeName >> m_mode >> m_referenceFlag >> m_referenceStep >> m_referenceArgument >>
        m_label;
    m_typeCode = typeCode;
    if (version >= 1)
        ar >> m_resultFlag;
    if (version >= 3)
        ar >> m_variableName;
    if (version <= 3) {
        CStringArray oldModes, unused;
        oldModes.Serialize(ar);
        unused.Serialize(ar);
        for (INT_PTR i = 0; i < oldModes.GetSize(); ++i) {
            if (oldModes[i] == m_mode) {
                if (i < m_allowedModes.GetSize())
                    m_mode = m_allowedModes[i];
                break;
            }
        }
        m_currentFormat = 0;
    } else {
        m_currentFormat = 1;
    }
    if (m_value)
        m_value->Serialize(ar);
    if (version >= 2)
        m_acceptedTypes.Serialize(ar);
}

void MPArguement::RenameStoredMode(const char* stored, const char* mode)
{
    if (m_mode == stored)
        m_mode = mode;
}

int MPArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    const int state = (m_allowedModes.GetSize() > 0 && mode == m_allowedModes[0]) ? 0 : 1;
    if (grid)
        grid->OnGridCellToggled(row, column, state);
    return 0;
}

// In mode "Reference": the reference picked in the reference browser. Argument classes with dialogs
// of their own call this first.
void MPArguement::Edit()
{
    if (ModeIs("Reference"))
        EditReference();
}

// A picked reference that would close a chain of references back to this argument is refused.
int MPArguement::EditReference()
{
    LONG flag = m_referenceFlag, step = m_referenceStep, argument = m_referenceArgument;
    return PickReference(flag, step, argument, m_acceptedTypes) && SetReference(step, argument) ? 1 : 0;
}

int MPArguement::PickReference(LONG& flag, LONG& step, LONG& argument, const CWordArray& acceptedTypes)
{
    if (!HasOwners())
        return 0;
    DRefBrowse browser(m_wrapper);
    int index = -1;
    if (m_step->FindArgument(this, index))
        browser.SetEditedArgument(int(m_step->m_stepIndex), index);
    if (flag == 1) {
        browser.m_hasSelection = true;
        browser.m_selectedStep = step;
        browser.m_selectedArgument = argument;
    }
    browser.m_acceptedTypes.Copy(acceptedTypes);
    DlgFontCode::PreModalWithFont(&browser, DRefBrowse::IDD);
    if (browser.DoModal() != IDOK)
        return 0;
    flag = 1;
    step = browser.m_resultStep;
    argument = browser.m_resultArgument;
    return 1;
}

void MPArguement::GetValueTextList(CStringArray& lines)
{
    lines.RemoveAll();
    lines.Add(GetValueText());
}

MPArgReturn* MPArguement::GetValue()
{
    if (!HasOwners())
        return nullptr;
    if (m_referenceFlag == 1 && m_referenceArgument >= 0)
        return GetReferencedValue();
    if (m_referenceFlag == 1 && m_referenceArgument == -1) {
        MPStep* step = m_wrapper->GetStepAt(m_referenceStep);
        return step ? step->GetResultValue() : nullptr;
    }
    return m_value;
}

MPArguement* MPArguement::Clone()
{
    auto* copy = new MPArguement;
    copy->CopyDefinition(*this);
    return copy;
}

void MPArguement::CopyDefinition(const MPArguement& source)
{
    m_typeCode = source.m_typeCode;
    m_typeName = source.m_typeName;
    m_mode = source.m_mode;
    m_label = source.m_label;
    m_resultFlag = source.m_resultFlag;
    m_variableName = source.m_variableName;
}

void MPArguement::CopyFrom(const MPArguement& source)
{
    CopyDefinition(source);
    CopyOwners(source);
    SetReferenceFields(source.m_referenceFlag, source.m_referenceStep, source.m_referenceArgument);
}

void MPArguement::CopyOwners(const MPArguement& source)
{
    m_wrapper = source.m_wrapper;
    m_step = source.m_step;
}

CString MPArguement::GetMode()
{
    if (m_mode.IsEmpty() && m_allowedModes.GetSize() > 0)
        m_mode = m_allowedModes[0];
    return m_mode;
}

bool MPArguement::SetReference(int step, int argument)
{
    if (!m_wrapper || argument < -1)
        return false;
    if (argument == -1) {
        if (!m_wrapper->GetStepAt(step))
            return false;
        SetReferenceFields(1, step, argument);
        return true;
    }
    std::vector<const MPArguement*> seen;
    for (MPArguement* next = FindReferencedArgument(step, argument); next;) {
        if (next == this || std::find(seen.begin(), seen.end(), next) != seen.end())
            return false;
        seen.push_back(next);
        if (next->m_referenceFlag != 1 || next->m_referenceArgument < 0)
            break;
        next = next->FindReferencedArgument(next->m_referenceStep, next->m_referenceArgument);
    }
    if (seen.empty())
        return false;
    SetReferenceFields(1, step, argument);
    return true;
}

void MPArguement::SetReferenceFields(int flag, int step, int argument)
{
    m_referenceFlag = flag;
    m_referenceStep = step;
    m_referenceArgument = argument;
}

CString MPArguement::GetReferenceText() const
{
    CString text;
    if (m_referenceFlag == 0)
        return text;
    if (m_referenceArgument < 0)
        text.Format("%s {S%d}", "Ref", int(m_referenceStep));
    else
        text.Format("%s {S%d A%d}", "Ref", int(m_referenceStep), int(m_referenceArgument));
    return text;
}

MPArguement* MPArguement::FindReferencedArgument(int step, int argument) const
{
    if (!m_wrapper || !m_wrapper->IsValidArgumentReference(step, argument))
        return nullptr;
    return m_wrapper->GetStepAt(step)->GetArgumentAt(argument);
}

MPArgReturn* MPArguement::GetReferencedValue()
{
    MPArguement* target = FindReferencedArgument(m_referenceStep, m_referenceArgument);
    if (!target)
        return nullptr;
    auto& chain = ResolvingChain();
    if (std::find(chain.begin(), chain.end(), this) != chain.end())
        return nullptr;
    chain.push_back(this);
    MPArgReturn* value = nullptr;
    try {
        value = target->GetValue();
    } catch (...) {
        chain.pop_back();
        throw;
    }
    chain.pop_back();
    return value;
}

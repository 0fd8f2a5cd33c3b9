/*
 * Thins a list by a stride of m_i or down to m_n entries, as m_choice says. Thin also records the
 * two counts that GetDescription prints, so that text describes a list only after Thin or
 * SetCounts has run.
 */
#include "fitting/SubSampler.h"

#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "surfacing/DSubSampler.h"

IMPLEMENT_SERIAL(SubSampler, CObject, 0)

void SubSampler::CopyFrom(const SubSampler& other)
{
    m_i = other.m_i;
    m_n = other.m_n;
    m_choice = other.m_choice;
}

void SubSampler::Set(int choice, int i, int n)
{
    m_choice = choice;
    m_i = i;
    m_n = unsigned(n);
}

double SubSampler::GetStep(unsigned count) const
{
    return m_n < count ? double(count) / double(m_n) : 1.0;
}

void SubSampler::Thin(const BKWObArray<TargetRef>& input, BKWObArray<TargetRef>& output)
{
    const unsigned long count = input.GetSize();
    m_total = m_kept = int(count);
    output.DeleteAll();
    if (IsEveryIth()) {
        // A stride below 1 becomes 1, since a step of 0 would never end the loop. Ten points with
        // i = 3 keep indices 0, 3, 6 and 9.
        const unsigned long step = m_i > 1 ? static_cast<unsigned long>(m_i) : 1;
        for (unsigned long index = 0; index < count; index += step)
            output.Add(input[index]);
    } else if (m_n >= count) {
        for (unsigned long index = 0; index < count; ++index)
            output.Add(input[index]);
    } else {
        const double step = GetStep(unsigned(count));
        // The product is truncated to an index: 10 points with n = 4 give step 2.5 and indices 0,
        // 2, 5 and 7. With n = 0 the output stays empty.
        for (unsigned k = 0; k < m_n; ++k)
            output.Add(input[(unsigned long)(double(k) * step)]);
    }
    m_kept = int(output.GetSize());
}

CString SubSampler::GetDescription() const
{
    if (!IsOn())
        return BKWLang.Get("Sub Sampling OFF");
    CString text;
    text.Format(BKWLang.Get("Sub-sampling ON. Thinned to %d of %d"), m_kept, m_total);
    return text;
}

bool SubSampler::Edit()
{
    DSubSampler dialog;
    dialog.m_i = m_i;
    dialog.m_n = int(m_n);
    dialog.m_choice = m_choice;
    if (dialog.DoModal() != IDOK)
        return false;
    Set(dialog.m_choice, dialog.m_i, dialog.m_n);
    return true;
}

void SubSampler::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_i) << DWORD(m_n) << LONG(m_choice);
        return;
    }
    BYTE version;
    LONG i;
    ar >> version >> i;
    m_i = int(i);
    // For version 0, n and the choice keep the values the object already had.
    if (version >= 1) {
        DWORD n;
        LONG choice;
        ar >> n >> choice;
        m_n = unsigned(n);
        m_choice = int(choice);
    }
}

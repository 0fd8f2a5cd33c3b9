/*
 * Keeps the frames in an array and finds them by a linear search on the name. The lookups and the
 * auto 3-D setters go through Find, so they agree on what counts as the same name.
 */
#include "surveylink/DiraziFrameSet.h"

#include "olmarek/StringHelper.h"

int DiraziFrameSet::Find(const CString& name) const
{
    for (unsigned long i = 0; i < m_frames.GetSize(); ++i)
        if (StringHelper::NameCompare(m_frames[i].name, name))
            return int(i);
    return -1;
}

// The pointer refers to the set's own frame, so changes through it take effect at once; don't keep
// it across RemoveAbsent.
DiraziFrame* DiraziFrameSet::Get(const CString& name) const
{
    int index = Find(name);
    return index < 0 ? nullptr : m_frames.GetAt(static_cast<unsigned long>(index));
}

bool DiraziFrameSet::AddIfAbsent(const CString& name)
{
    if (Contains(name))
        return false;
    m_frames.Add(new DiraziFrame(name));
    return true;
}

void DiraziFrameSet::RemoveAbsent()
{
    // Runs from the end so that a deletion moves only frames already looked at. With three frames
    // i takes 2, 1, 0; with none the unsigned index never wraps into the body.
    for (unsigned long i = m_frames.GetSize(); i-- > 0;)
        if (!m_frames[i].present)
            m_frames.DeleteAt(i);
}

bool DiraziFrameSet::SetAuto3D(const CString& name)
{
    DiraziFrame* frame = Get(name);
    if (frame)
        frame->auto3D = true;
    return frame != nullptr;
}

bool DiraziFrameSet::ClearAuto3D(const CString& name)
{
    DiraziFrame* frame = Get(name);
    if (frame)
        frame->auto3D = false;
    return frame != nullptr;
}

void DiraziFrameSet::StopAll()
{
    // Listening and checked stay as they are; only what IsAnyFrameActive looks at is cleared.
    for (unsigned long i = 0; i < m_frames.GetSize(); ++i)
        m_frames[i].streaming = m_frames[i].auto3D = false;
}

bool DiraziFrameSet::IsAnyFrameActive() const
{
    for (unsigned long i = 0; i < m_frames.GetSize(); ++i)
        if (m_frames[i].streaming || m_frames[i].auto3D)
            return true;
    return false;
}

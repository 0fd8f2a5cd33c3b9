#pragma once
// The surveying software's frames as the bridge knows them, in the order first seen, with the flags
// that decide what is relayed. Names are matched as the class library matches names.
#include "olmarek/BKWObArray.h"
#include "platform/core/CString.h"

class DiraziFrame : public CObject
{
public:
    explicit DiraziFrame(const CString& frameName = CString()) : name(frameName) {}

    bool present = true;    // seen in the last read of the frames
    bool listening = false; // its events are registered
    bool checked = false;   // picked for the "All Checked" measurements
    bool streaming = false; // its 6-D updates are sent
    bool auto3D = false;    // every move measures a 3-D point
    double error = 0;       // inches
    CString name;
};

class DiraziFrameSet
{
public:
    bool Contains(const CString& name) const { return Find(name) >= 0; }
    // Index of the frame, or -1.
    int Find(const CString& name) const;
    DiraziFrame* Get(const CString& name) const;
    // Appends a new frame of the name; true when added.
    bool AddIfAbsent(const CString& name);
    // Deletes every frame not present.
    void RemoveAbsent();
    // False when the name is unknown.
    bool SetAuto3D(const CString& name);
    bool ClearAuto3D(const CString& name);
    // Clears streaming and auto 3-D of every frame.
    void StopAll();
    // Some frame streams or measures automatically.
    bool IsAnyFrameActive() const;

    unsigned long GetSize() const { return m_frames.GetSize(); }
    DiraziFrame& operator[](unsigned long index) const { return m_frames[index]; }

private:
    BKWObArray<DiraziFrame> m_frames;
};

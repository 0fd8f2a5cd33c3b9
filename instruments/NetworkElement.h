#pragma once
// One physical part of an instrument network (a camera, a transmitter) with its pose relative to the
// instrument; its pose in the job is the instrument's placement times this pose.
#include "document/database/DatabaseItem.h"
#include "olmarek/Transform.h"

class VXIPNetworkElement;

class NetworkElement : public DatabaseItem
{
    DECLARE_SERIAL(NetworkElement)
public:
    // A new element takes the next colour of the working palette.
    NetworkElement();
    ~NetworkElement() override = default;

    // Version byte 1, name, shown, field of view shown, highlight, colour, shot rays shown (read from
    // version 1), then the pose. The move start is not stored.
    void Serialize(CArchive& ar) override;

    // Moves of the pose: remember it, restore it, or set it to delta times the remembered pose.
    virtual void BeginMove();
    virtual void CancelMove();
    virtual void ApplyMoveDelta(const Transform& delta);
    const Transform& GetMoveStart() const { return m_moveStart; }

    // Name, pose, the four flags and the colour.
    void CopyFrom(const NetworkElement& other);
    // Name and pose of an element reported by an interface program; flags and colour stay.
    void SetFromPacket(const VXIPNetworkElement& element);
    bool NameEquals(const VXIPNetworkElement& element) const;
    bool NameEquals(const NetworkElement& element) const;

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const Transform& GetTransform() const { return m_transform; }
    void SetTransform(const Transform& pose) { m_transform = pose; }
    Transform& GetTransform() { return m_transform; }
    bool IsHighlightOn() const { return m_highlight != 0; }
    void SetHighlight(bool on) { m_highlight = on ? 1 : 0; }
    bool IsShown() const { return m_shown != 0; }
    void SetShown(bool shown) { m_shown = shown ? 1 : 0; }
    bool IsFieldOfViewShown() const { return m_fieldOfViewShown != 0; }
    void SetFieldOfViewShown(bool shown) { m_fieldOfViewShown = shown ? 1 : 0; }
    bool AreShotRaysShown() const { return m_shotRaysShown != 0; }
    void SetShotRaysShown(bool shown) { m_shotRaysShown = shown ? 1 : 0; }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }

private:
    CString m_name;
    Transform m_transform;
    BYTE m_highlight = 0;
    BYTE m_shown = 1;
    BYTE m_fieldOfViewShown = 0;
    BYTE m_shotRaysShown = 1;
    COLORREF m_color = 0;
    Transform m_moveStart;
};

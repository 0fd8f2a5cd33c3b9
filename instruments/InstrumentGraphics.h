#pragma once
// An instrument's 3-D model: part groups, each read from one model file. Group 0 is the base; the
// groups after it are the moving parts, which the devices pose as readings arrive. Drawing and
// picking are in view/render/items/InstrumentGraphicsDraw.cpp.
#include "objects/Prop.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CTView;
class Instrument;
class InstrumentListWrapper;

class InstrumentGraphics
{
public:
    class Group : public CObject
    {
    public:
        Group() = default;
        // Reads the props of a model file, scaled by the factor. A file that cannot be opened leaves the group
        // as it was after a warning; false. A truncated or malformed file raises CArchiveException and adds
        // none of its props.
        bool ReadModelFile(const CString& path, double scale);
        // Moves every prop's model by the transform; the group's transform stays.
        void BuildGraphics(const Transform& transform);
        // Places every prop at the transform and keeps it as the group's pose.
        void SetTransform(const Transform& transform);
        Transform GetTransform() const { return m_transform; }
        void SetHighlighted(bool highlighted);
        void Scale(double factor);
        // The props become copies of the other group's at their placements, not highlighted.
        void CopyFrom(const Group& other);
        void Draw(CTView& view, COLORREF contrast) const;
        double PickDistance(const CTView& view, CPoint point) const;

        int GetPartCount() const { return int(m_parts.GetSize()); }
        Prop& GetPart(int index) const { return *m_parts.GetAt(index); }
        bool IsVisible() const { return m_visible != 0; }
        void SetVisible(bool visible) { m_visible = visible ? 1 : 0; }

    private:
        BKWObArray<Prop> m_parts;
        Transform m_transform;
        BYTE m_visible = 1;
    };

    explicit InstrumentGraphics(Instrument& owner) : m_owner(owner) {}
    InstrumentGraphics(const InstrumentGraphics&) = delete;
    InstrumentGraphics& operator=(const InstrumentGraphics&) = delete;

    // Builds the groups of the instrument's rows: group 0 from the first model file of the base model row
    // of the model code (the list's first row when there is none), the others from the type row's model
    // files; each at its row placement, translations in inches scaled by the factor. A moving part that the
    // model of the same type already holds is copied from it as it stands. A type code without a
    // row builds nothing; false. A malformed model file raises CArchiveException and the groups stay as they were.
    bool Load(const InstrumentListWrapper& models, WORD typeCode, WORD modelCode, const CString& modelFolder,
              double inchesToUnits, const InstrumentGraphics* sameType = nullptr);

    bool HasModel() const { return m_groups.GetSize() > 0; }
    bool HasMovingParts() const { return m_groups.GetSize() > 1; }
    int GetGroupCount() const { return int(m_groups.GetSize()); }
    Group& GetGroup(int index) const { return *m_groups.GetAt(index); }
    Group& AddGroup();

    void SetHighlighted(bool highlighted);
    void Scale(double factor);
    // Nothing while the instrument is hidden; then every group and, when the job shows instrument shots,
    // the instrument's observation lines.
    void Draw(CTView& view);
    // The smallest pixel distance of any part; 1,000,000 without parts.
    double PickDistance(const CTView& view, CPoint point) const;
    void CopyFrom(const InstrumentGraphics& other);

private:
    Instrument& m_owner;
    BKWObArray<Group> m_groups;
};

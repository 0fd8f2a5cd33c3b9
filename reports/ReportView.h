#pragma once
// A report instruction that puts a picture into a report: the current 3-D view, a callout view,
// the stored view of a GD&T datum or check, or an image the instruction holds.
#include "olmarek/CDibSection.h"
#include "platform/core/CString.h"

#include <memory>

class GLBackground;
class PresetView;
class CalloutViewRef;

class ReportView : public CObject
{
    DECLARE_SERIAL(ReportView)
public:
    enum Kind { None = 0, CurrentView = 1, Callout = 2, CheckImage = 3, InspectionView = 4, PictureImage = 5 };
    enum InspectionTarget { NoTarget = 0, Datum = 1, Check = 2 };

    ReportView();
    ~ReportView() override;
    ReportView(const ReportView&) = delete;
    ReportView& operator=(const ReportView&) = delete;

    void Serialize(CArchive& ar) override;
    // Copies the fields that name the picture; not the image.
    virtual void CopyFrom(const ReportView& other);

    CString GetDescription() const;
    bool EditProperties();
    CDibSection& GetImage() { return m_image; }
    const CDibSection& GetImage() const { return m_image; }
    void SetImage(const CDibSection& image) { m_image = image; }
    // True for the kinds whose picture is the held image.
    bool HoldsImage() const { return m_nKind == CheckImage || m_nKind == PictureImage; }

    // Bring the 3-D view into the instruction's state, and put it back afterwards.
    bool ApplyToView(bool animate);
    void RestoreView(bool animate);
    bool GetInspectionPresetView(PresetView& out) const;
    void SetInspectionActive(bool active);

    int m_nKind = CurrentView;
    CString m_strCollection;
    CString m_strCalloutView;
    int m_nInspectionTarget = NoTarget;
    CString m_strInspectionCollection;
    CString m_strInspectionItem;

private:
    CDibSection m_image;
    std::unique_ptr<GLBackground> m_savedBackground;
    std::unique_ptr<PresetView> m_savedView;
    std::unique_ptr<CalloutViewRef> m_savedCallout;
    bool m_bRestore = false;
};

#pragma once
// How the operator last arranged a watch window of one kind: its text boxes and a template item
// carrying the kind's settings. The job keeps one per name and kind.
#include "instruments/WatchItem.h"
#include "olmarek/BKWObArray.h"
#include "reports/TextBox.h"

#include <memory>

class WatchConfiguration : public CObject
{
    DECLARE_SERIAL(WatchConfiguration)
public:
    enum Kind {
        point = 100,
        closestPoint = 101,
        text = 102,
        objects = 103,
        threePointFrame = 104,
        frameToFrame = 105,
        item = 106,
        itemSpec = 107,
    };

    // A plain item as template, kind 106.
    WatchConfiguration();
    WatchConfiguration(const WatchConfiguration&) = delete;
    WatchConfiguration& operator=(const WatchConfiguration&) = delete;
    ~WatchConfiguration() override = default;

    // The stored configuration of the name and the item's kind in the item's job, when there is one: its
    // coordinate mode and tolerance (for the point watches also the vector tolerance) go into the item
    // and copies of its boxes replace the window's. The keyword of the kind in both cases; true when
    // found.
    virtual bool Apply(const CString& name, WatchItem& item, BKWObArray<TextBox>& boxes, CString& keyword);
    // Takes the kind and a copy of the item's stored settings as template, and copies of the
    // window's boxes without their lines.
    virtual bool Capture(const CString& name, const WatchItem& item, const BKWObArray<TextBox>& boxes);
    // The kind code of an item, by its class.
    static int GetKindCode(const WatchItem& item);
    // The keyword of the kind in window-placement keys; empty for an unknown code.
    virtual CString GetKeyword() const;
    WatchItem& GetTemplate() const { return *m_template; }

    // Version byte 0 (ignored), name, kind code, the text boxes, then the template item's record
    // without class information. Reading makes a template of the class the kind code names; an
    // unknown code is an archive error, as its record cannot be read.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    int m_nKind = item;
    BKWObArray<TextBox> m_boxes;

private:
    // The template's coordinate mode, tolerance and its switch.
    static void CopyItemSettings(const WatchItem& from, WatchItem& to);
    // The own vector tolerance, between items of the point family; false for any other item.
    static bool CopyVectorTolerance(const WatchItem& from, WatchItem& to);
    void CopyBoxesTo(BKWObArray<TextBox>& boxes) const;
    void CopyBoxesWithoutText(const BKWObArray<TextBox>& boxes);

    std::unique_ptr<WatchItem> m_template;
};

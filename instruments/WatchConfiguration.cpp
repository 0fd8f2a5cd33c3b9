#include "instruments/WatchConfiguration.h"

#include "document/CTDoc.h"
#include "instruments/Watch3PtFrame.h"
#include "instruments/WatchClosestPoint.h"
#include "instruments/WatchFrameToFrame.h"
#include "instruments/WatchItemSpec.h"
#include "instruments/WatchObjects.h"
#include "instruments/WatchPoint.h"
#include "instruments/WatchPointBase.h"
#include "instruments/WatchText.h"
#include "olmarek/ObArrayHelper.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(WatchConfiguration, CObject, 0)

namespace
{

struct KindInfo {
    int code;
    const CRuntimeClass* cls;
    const char* keyword;
};

// In the order in which an item's class is tested: the first match wins.
const KindInfo kinds[] = {
    {WatchConfiguration::closestPoint, RUNTIME_CLASS(WatchClosestPoint), "Closest_Point"},
    {WatchConfiguration::point, RUNTIME_CLASS(WatchPoint), "Point"},
    {WatchConfiguration::objects, RUNTIME_CLASS(WatchObjects), "Objects"},
    {WatchConfiguration::threePointFrame, RUNTIME_CLASS(Watch3PtFrame), "Three_Pt_Frame"},
    {WatchConfiguration::frameToFrame, RUNTIME_CLASS(WatchFrameToFrame), "Frame_to_Frame"},
    {WatchConfiguration::text, RUNTIME_CLASS(WatchText), "Text"},
    {WatchConfiguration::itemSpec, RUNTIME_CLASS(WatchItemSpec), "WatchItemSpec"},
    {WatchConfiguration::item, RUNTIME_CLASS(WatchItem), "WatchItem"},
};

const KindInfo* FindKind(int code)
{
    for (const KindInfo& kind : kinds)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

} // namespace

WatchConfiguration::WatchConfiguration() : m_template(std::make_unique<WatchItem>()) {}

bool WatchConfiguration::Capture(const CString& name, const WatchItem& watch, const BKWObArray<TextBox>& boxes)
{
    m_nKind = GetKindCode(watch);
    m_strName = name;
    m_template.reset(ObArrayHelper::Copy(&watch));
    CopyBoxesWithoutText(boxes);
    return true;
}

void WatchConfiguration::CopyBoxesWithoutText(const BKWObArray<TextBox>& boxes)
{
    m_boxes.Copy(boxes);
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i)
        m_boxes[i].m_lines.RemoveAll();
}

void WatchConfiguration::CopyBoxesTo(BKWObArray<TextBox>& boxes) const
{
    boxes.Copy(m_boxes);
}

void WatchConfiguration::CopyItemSettings(const WatchItem& from, WatchItem& to)
{
    to.m_nCoordinateMode = from.m_nCoordinateMode;
    to.m_dTolerance = from.m_dTolerance;
    to.m_bToleranceOn = from.m_bToleranceOn;
}

bool WatchConfiguration::CopyVectorTolerance(const WatchItem& from, WatchItem& to)
{
    const auto* source = dynamic_cast<const WatchPointBase*>(&from);
    auto* target = dynamic_cast<WatchPointBase*>(&to);
    if (!source || !target)
        return false;
    target->GetTolerance().Copy(source->GetDefaultTolerance());
    return true;
}

bool WatchConfiguration::Apply(const CString& name, WatchItem& watch, BKWObArray<TextBox>& boxes, CString& keyword)
{
    m_nKind = GetKindCode(watch);
    keyword = GetKeyword();
    CTDoc* document = watch.GetDocument();
    WatchConfiguration* stored = nullptr;
    if (!document || !document->FindWatchConfiguration(name, m_nKind, stored))
        return false;
    CopyItemSettings(stored->GetTemplate(), watch);
    if (m_nKind == point || m_nKind == closestPoint)
        CopyVectorTolerance(stored->GetTemplate(), watch);
    stored->CopyBoxesTo(boxes);
    keyword = stored->GetKeyword();
    return true;
}

int WatchConfiguration::GetKindCode(const WatchItem& watch)
{
    for (const KindInfo& kind : kinds)
        if (kind.code != item && watch.IsKindOf(kind.cls))
            return kind.code;
    return item;
}

CString WatchConfiguration::GetKeyword() const
{
    const KindInfo* kind = FindKind(m_nKind);
    return kind ? kind->keyword : "";
}

void WatchConfiguration::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << LONG(m_nKind);
        m_boxes.SerializeObArray(ar);
        m_template->Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_strName >> m_nKind;
    m_boxes.SerializeObArray(ar);
    const KindInfo* kind = FindKind(m_nKind);
    if (!kind) {
        CString message;
        message.Format("Unknown watch window kind %d.", m_nKind);
        ar.ThrowError(CArchiveException::badClass, message);
    }
    m_template.reset(static_cast<WatchItem*>(kind->cls->CreateObject()));
    m_template->Serialize(ar);
}

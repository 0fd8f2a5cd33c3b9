#include "hullbay/StrakelModuleWrapper.h"

#include "platform/archive/CArchive.h"
#include "platform/paths/AppFolders.h"

IMPLEMENT_DYNAMIC(StrakelModuleWrapper, CObject)

namespace
{

// A bool is one byte, true when non-zero.
void SerializeField(CArchive& ar, bool& flag)
{
    if (ar.IsStoring()) {
        ar << BYTE(flag ? 1 : 0);
    } else {
        BYTE value;
        ar >> value;
        flag = value != 0;
    }
}

template <class T> void SerializeField(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

} // namespace

StrakelModuleWrapper::StrakelModuleWrapper(CTDoc* document)
    : m_strMaterialsPath(platform::AppFolderPath(platform::AppFolder::Data) +
                         "Strakel/Materials/Available Materials.csv"),
      m_pDocument(document)
{
}

void StrakelModuleWrapper::Serialize(CArchive& ar)
{
    BYTE version = 9;
    SerializeField(ar, version);
    auto since = [&](int introduced, auto& field) {
        if (ar.IsStoring() || version >= introduced)
            SerializeField(ar, field);
    };
    for (double& gap : m_dPerimeterGap)
        since(0, gap);
    since(0, m_dSpatialIncrement);
    since(0, m_dFilterHeight);
    since(0, m_dSearchCubeSize);
    since(0, m_dSpatialMultiplier);
    since(0, m_bStoredFlag);
    since(0, m_dStoredValue);
    since(0, m_bPrintFullText);
    since(1, m_dBackingBarVerticalClearance);
    since(1, m_dBackingBarLateralClearance);
    since(1, m_dWeldBevelClearance);
    since(2, m_dSpacerPerimeterGap);
    since(3, m_bXStaggerStartSet);
    since(3, m_bYStaggerStartSet);
    since(3, m_dYStaggerStart);
    since(3, m_dXStaggerStart);
    since(3, m_nXExpansionGapPattern);
    since(4, m_bCalculateExpansionGaps);
    since(4, m_bCalculatePerimeterGaps);
    since(5, m_strConfigurationPath);
    since(5, m_strMaterialsPath);
    since(5, m_bUseAdaptiveFilter);
    since(5, m_dAdaptiveFilterMinAngle);
    since(6, m_nYExpansionGapPattern);
    since(7, m_dXExpansionGapDistance);
    since(7, m_dYExpansionGapDistance);
    since(8, m_bPromptForExtentsOverrides);
    since(8, m_bUpdateGraphicsDuringFilter);
    since(8, m_nGraphicsUpdatePoints);
    since(9, m_strSingleCutCollection);
}

#pragma once
// One row of the instrument model list: an instrument model (its class kind, type code, name, pictures,
// default uncertainties and 3-D model parts, with motion axes for arms) or a base model that can be put
// under an instrument.
#include "platform/core/Arrays.h"

#include <string>
#include <vector>

class InstrumentType : public CObject
{
    DECLARE_DYNCREATE(InstrumentType)
public:
    static constexpr int kMaxParts = 10;
    static constexpr int kMaxModelFileName = 99;
    // Class kinds: 1 Theodolite, 2 EDMTheodolite, 3 XYZDevice, 4 CMM, 5 AuxiliaryDevice, 6 LaserProjector,
    // 7 DigitalLevel, 8 XYZNetworkDevice, 9 CameraXYZNetworkDevice; 10 a base model row.
    enum { kBaseModelKind = 10, kArmKind = 4 };

    InstrumentType();

    // Reads one row from the lines, starting at the given one; the index moves past the row. Lines keep
    // their line ends. A part count above kMaxParts keeps the first parts and skips the others' lines.
    void Read(const std::vector<std::string>& lines, std::size_t& next);
    // The axis word of a code (0 "none" ... 6 "rz"); false for other codes.
    static bool AxisWordOf(WORD axisCode, CString& text);
    // The code of an axis word, without regard to case; -1 when it is none of them.
    static int AxisCodeOf(const CString& word);

    CString m_name;
    WORD m_classKind = 0;
    WORD m_code = 0;
    WORD m_baseModelRow = 0;
    WORD m_armRow = 0;
    double m_partPlacement[kMaxParts][6];
    CString m_picture;
    CString m_secondPicture;
    double m_jointParameters[kMaxParts][6];
    WORD m_jointAxis[kMaxParts];
    double m_jointIncrement[kMaxParts];
    CWordArray m_coupledAxes[kMaxParts];
    double m_uncertainty[4];
    LONG m_partCount = 0;
    CString m_modelFile[kMaxParts];

private:
    void ReadMotionLine(const std::string& line, int part);
};

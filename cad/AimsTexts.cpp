// The texts of the TDF library's codes, as the TDF report shows them.
#include "cad/AimsWrapper.h"
#include "cad/AimsLibrary.h"
#include "olmarek/BKWLanguageSupport.h"

#include <initializer_list>

namespace
{
// Codes first, first + 1, ... with a text each (null: that code has none).
CString CodeText(long code, long first, std::initializer_list<const char*> texts, const char* fallback)
{
    CString text = BKWLang.Get(fallback);
    // The lower bound is tested first, so the difference is not negative when it is compared and
    // used as an index. With first = 1 and five texts, code 5 reads index 4, while 0 and 6 keep
    // the fallback.
    if (code >= first && code - first < long(texts.size()))
        if (const char* found = texts.begin()[code - first])
            text = BKWLang.Get(found);
    return text;
}
} // namespace

CString AimsWrapper::OperationTypeText(long code)
{
    return CodeText(code, 1, {"DEFAULT", "COORDINATE SYSTEM", "MULT PLP", "TARGET ALIGNMENT", "SCANOP"},
                     "UNKNOWN TYPE");
}

CString AimsWrapper::FeatureTypeText(long code)
{
    // The position in the list is the code, so no entry may be moved or dropped. The null holds
    // the place of code 13, which gives the fallback, and keeps LED at 14 and VIEW ONLY at 16, the
    // value of AIMS_FEATURE_VIEW_ONLY.
    return CodeText(code, 1,
                     {"SURFACE", "THICKNESS", "CURVE", "POINT", "CYLINDER", "HOLE", "SLOT", "CONE", "SPHERE", "PLANE",
                      "SURFACE CURVE", "SURFACE EDGE", nullptr, "LED", "CAD REFERENCE", "VIEW ONLY", "HOLE PATTERN",
                      "DATUM", "TOLERANCE", "DIMENSION", "SUB PLP", "STEP", "RADII", "ASSEMBLY FEATURE", "GAP",
                      "TARGET"},
                     "UNKNOWN TYPE");
}

CString AimsWrapper::GDTFeatureKindText(long code)
{
    // These codes (71003, 71005, 71009) start high and have gaps, so they are compared one by one
    // instead of indexing a list.
    if (code == AIMS_GDT_DATUM)
        return BKWLang.Get("DATUM");
    if (code == AIMS_GDT_TOLERANCE)
        return BKWLang.Get("TOLERANCE");
    if (code == AIMS_GDT_DIMENSION)
        return BKWLang.Get("DIMENSION");
    return BKWLang.Get("UNKNOWN TYPE");
}

CString AimsWrapper::CharacteristicText(long code)
{
    // Counted from 0, which has a text of its own: 0 gives UNDEFINED, 10 gives POSITION and 15 is
    // the first code past the list.
    return CodeText(code, 0,
                     {"UNDEFINED", "STRAIGHTNESS", "FLATNESS", "CIRCULAR", "CYLINDRICAL", "LINE PROFILE",
                      "SURFACE PROFILE", "ANGULAR", "PERPENDICULAR", "PARALLEL", "POSITION", "CONCENTRIC",
                      "SYMMETRIC", "CIRCULAR RUNOUT", "TOTAL RUNOUT"},
                     "UNKNOWN CHARACTERISTICS");
}

CString AimsWrapper::ZoneShapeText(long code)
{
    // NONE is the text of a real code, 4; the fallback starts at 5.
    return CodeText(code, 0, {"PLANAR", "CYLINDRICAL", "SPHERICAL", "OFFSET", "NONE"}, "UNKNOWN ZONE SHAPE");
}

CString AimsWrapper::ToleranceFeatureTypeText(long code)
{
    // Numbered apart from the measurement feature types: a hole is 3 here but 6 in
    // FeatureTypeText, so a code of one kind gives a wrong text in the other.
    return CodeText(code, 0,
                     {"GENERAL", "SLOT", "TAB", "HOLE", "PIN", "SOCKET", "BALL", "ELONGATED HOLE", "PLANE",
                      "BOUNDED", "TAPERED HOLE", "TAPERED PIN", "HOLLOW TORUS", "SOLID TORUS", "HOLLOW REVOLVED",
                      "SOLID REVOLVED", "HOLE PATTERN", "STEP"},
                     "UNKNOWN FEATURE TYPE");
}

CString AimsWrapper::SizeToleranceTypeText(long code)
{
    return CodeText(code, 0, {"NONE", "LINEAR", "RADIAL", "DIAMETRAL", "ANGULAR"}, "UNKNOWN SIZE TOLERANCE TYPE");
}

CString AimsWrapper::PrimitiveTypeText(long code)
{
    // The positions agree with AIMSPrimType: CYLINDER 2, HOLE 3, POINT 7, TRIM SURF 10.
    return CodeText(code, 0,
                     {"CIRCLE", "CURVE", "CYLINDER", "HOLE", "LED POINT", "LINE", "MDI", "POINT", "REF POINT",
                      "SURFACE", "TRIM SURF", "SPHERE", "SLOT", "PLANE", "CONE", "UNDEFINED"},
                     "UNKNOWN CAD PRIMITIVE TYPE");
}

CString AimsWrapper::ZoneModifierText(long code)
{
    return CodeText(code, 0,
                     {"FREE STATE", "UNIT BASIS LENGTH", "UNIT BASIS AREA", "PROJECTED ZONE", "STATISTICAL",
                      "NO MODIFIERS", "MAX BONUS"},
                     "UNKNOWN ZONE TOLERANCE MODIFIER");
}

CString AimsWrapper::MaterialModifierText(long code)
{
    return CodeText(code, 0, {"MMC", "LMC", "RFS", "TANGENTIAL", "FREE", "NO MOD"}, "UNKNOWN ZONE MATERIAL MODIFIER");
}

CString AimsWrapper::DatumTypeText(long code)
{
    return CodeText(code, 0, {"POINT", "LINE", "PLANE", "UNDEFINED"}, "UNKNOWN DATUM TYPE");
}

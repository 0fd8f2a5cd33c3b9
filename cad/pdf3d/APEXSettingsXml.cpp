// The import options as the toolkit's XML settings text, one attribute a line; values go in as
// they stand.
#include "cad/pdf3d/APEXWrapper.h"

#include <utility>

namespace {
// Options are held as ints: zero gives false and any other value, 2 or -1 included, gives true.
const char* Flag(int value) { return value ? "true" : "false"; }
// Gives plain decimal digits, with a leading minus for negatives, so 0 comes out as the digit 0
// and not as an empty value.
CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
} // namespace

// Builds the text in three steps: the start of the root element, the attribute table in its listed
// order, then the assembly block and the end of the element. ImportCADFile writes the result to a
// temp file and gives the loader that file's path.
CString APEXCADImportSettings::GetXMLSettings() const
{
    // Entries with a literal value are the same for each import; those built from a member follow
    // the options. CString as the second type lets literals, Flag, Number and the font name stand
    // in one table.
    const std::pair<const char*, CString> attributes[] = {
        {"SettingsCenterAtOriginFlag", Flag(m_centerAtOrigin)},
        {"SettingsMeshQualityValue", "100"},
        {"SettingsMeshQualityFlag", "false"},
        {"SettingsPRCCompressTessFlag", Flag(m_compressTessellation)},
        {"SettingsPRCCompressBrepValue", Number(m_compressBrepLevel)},
        {"SettingsPRCCompressBrepFlag", Flag(m_compressBrep)},
        {"SettingsWritingBinaryMode", "false"},
        {"SettingsTriangleMinimumAngle", "20"},
        {"SettingsSurfaceMaximumChord", "1"},
        {"SettingsNormalTolValue", Number(m_normalTolerance)},
        {"SettingsSurfaceTolValue", Number(m_surfaceTolerance)},
        {"SettingsTessellationTolValue", "2"},
        {"SettingsStreamValue", Number(m_streamValue)},
        {"SettingsModelUnitsType", "7"},
        {"SettingsModelUnitsValue", "1"},
        {"SettingsModelUnitsFlag", "false"},
        {"SettingsImportFileViewsFlag", "false"},
        {"SettingsImport3DDrawingsFlag", Flag(m_import3DDrawings)},
        {"SettingsImportActiveFilterFlag", Flag(m_importActiveFilter)},
        {"SettingsImportConstructionFlag", Flag(m_importConstruction)},
        {"SettingsImportHiddenFlag", Flag(m_importHidden)},
        {"SettingsImportAnimationFlag", "true"},
        {"SettingsImportAttributesFlag", Flag(m_importAttributes)},
        {"SettingsDisplayUnits", "2"},
        {"SettingsNumberOfPMIDigits", "2"},
        {"SettingsSubstitutionFont", m_substitutionFont},
        {"SettingsAlwaysSubstituteFontFlag", Flag(m_alwaysSubstituteFont)},
        {"SettingsImportTextFlag", Flag(m_importText)},
        {"SettingsImportWireFlag", Flag(m_importWire)},
        {"SettingsImportSurfacesFlag", Flag(m_importSurfaces)},
        {"SettingsImportSolidsFlag", Flag(m_importSolids)},
        {"SettingsDefaultShowToolbarFlag", "true"},
        {"SettingsDefaultOpenTreeFlag", "false"},
        {"SettingsDefaultAnimationFlag", "1"},
        {"SettingsDefaultViewsValue", "5"},
        {"SettingsDefaultViewsFlag", "true"},
        {"SettingsDefaultLightingValue", "0"},
        {"SettingsDefaultRenderingValue", "8"},
        {"SettingsBackgroundBlueValue", "16384"},
        {"SettingsBackgroundGreenValue", "16384"},
        {"SettingsBackgroundRedValue", "16384"},
        {"SettingsVersionLowValue", "0"},
        {"SettingsVersionHighValue", "9"},
    };
    // The start tag is left open here because the attributes must stand inside it; the bracket
    // that ends it comes after the loop.
    CString text = "<A3D_Settings\n";
    // With m_compressBrepLevel at 1, its pass adds three spaces, SettingsPRCCompressBrepValue, an
    // equals sign, a quoted 1 and a line end.
    for (const auto& [name, value] : attributes)
        text += CString("   ") + name + "=\"" + value + "\"\n";
    text += ">\n"
            "   <assemblyOptions>\n"
            "      <UseRootDirectory value=\"true\"/>\n"
            "      <Recursive value=\"false\"/>\n"
            "      <cacheActivation value=\"false\"/>\n"
            "   </assemblyOptions>\n"
            "</A3D_Settings>\n";
    return text;
}

// The import options as the toolkit's XML settings text, written with an XML writer so that a font
// name holding quotes or angle brackets stays one attribute value.
#include "cad/pdf3d/APEXWrapper.h"

#include <pugixml.hpp>
#include <sstream>

namespace {
const char* Flag(int value) { return value ? "true" : "false"; }
CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
} // namespace

CString APEXCADImportSettings::GetXMLSettings() const
{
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
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("A3D_Settings");
    for (const auto& [name, value] : attributes)
        root.append_attribute(name).set_value(value.GetString());
    pugi::xml_node options = root.append_child("assemblyOptions");
    options.append_child("UseRootDirectory").append_attribute("value").set_value("true");
    options.append_child("Recursive").append_attribute("value").set_value("false");
    options.append_child("cacheActivation").append_attribute("value").set_value("false");
    std::ostringstream text;
    document.save(text, "   ", pugi::format_indent | pugi::format_indent_attributes | pugi::format_no_declaration);
    return CString(text.str().c_str());
}

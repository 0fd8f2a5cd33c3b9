#pragma once
// What the user-options command hands the "Units", "Analysis", "Machine Configuration" and
// "Automation" pages before the sheet opens, and takes back from them after OK.
class CTApp;
class CTDoc;
class DAnalysis;
class DDirectories;
class DIncr;
class DPropAutomation;

namespace UserOptionsPages
{
void LoadUnits(DIncr& page, CTDoc& document, const CTApp* app);
// Everything but the length unit, which only a confirmed conversion changes.
void StoreUnits(const DIncr& page, CTDoc& document, CTApp* app);
void LoadAnalysis(DAnalysis& page, CTDoc& document);
void StoreAnalysis(const DAnalysis& page, CTDoc& document);
void LoadMachineConfiguration(DDirectories& page, CTApp& app);
// Parallel processing, remote viewing (only when changed) and the backup service's settings.
void StoreMachineConfiguration(const DDirectories& page, CTApp& app);
void LoadAutomation(DPropAutomation& page, const CTDoc& document, const CTApp* app);
void StoreAutomation(const DPropAutomation& page, CTDoc& document, CTApp* app);
} // namespace UserOptionsPages

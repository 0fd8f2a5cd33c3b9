#pragma once
// The inspection auto-filter: picks the measured points that lie on CAD faces, face by face.
// Its settings record is InspAutoFilter::Settings (InspAutoFilterSettings.h).

class InspAutoFilter
{
public:
    class Settings;
};

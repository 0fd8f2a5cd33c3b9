#include "testsupport/app/ServerPorts.h"

#include "platform/settings/SettingsStore.h"

void UseAnyFreeServerPorts()
{
    platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
    settings.WriteProfileInt("Networking", "SDK Port", 0);
    settings.WriteProfileInt("Networking", "Portal Port", 0);
    settings.WriteProfileInt("Networking", "Remote Monitor Port", 0);
    settings.WriteProfileInt("Networking", "Browse Port", 0);
    settings.WriteProfileInt("Networking", "Remote View Port", 0);
}

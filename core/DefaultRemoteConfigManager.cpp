/*
 * Hands the default of each lookup straight back without looking at the key, so initialising or
 * fetching has no effect on the result.
 */
#include "core/DefaultRemoteConfigManager.h"

std::string DefaultRemoteConfigManager::GetStringValue(const std::string&, const std::string& defValue) { return defValue; }
int DefaultRemoteConfigManager::GetIntValue(const std::string&, int defValue) { return defValue; }
float DefaultRemoteConfigManager::GetFloatValue(const std::string&, float defValue) { return defValue; }
bool DefaultRemoteConfigManager::GetBoolValue(const std::string&, bool defValue) { return defValue; }

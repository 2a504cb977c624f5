#pragma once

#include <string>

/// Small device-local values that are not part of the save: each key holds one string, int or float.
///
/// A change is visible at once, and reaches the disk on `Save` and when the application ends. Reading a key that is
/// missing or holds another kind of value gives the fallback. Main thread only.
///
/// A damaged file is kept as "preferences.txt.damaged" and the last good copy takes its place. Where that is damaged
/// too, it is kept as "preferences_backup.txt.damaged", no value of either is trusted, the store starts empty, and
/// `WereLost` says so.
namespace brinehold::Preferences {

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);
void DeleteAll();

void Save();

/// The file was damaged at the start of this run and no good copy could replace it.
bool WereLost();

}  // namespace brinehold::Preferences

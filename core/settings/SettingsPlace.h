#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The user's settings file of the organisation and application (QSettings' INI format, user
// scope), opened so that nothing in its place can stall the game: a named pipe, a device or a
// folder there is never opened (QSettings reads its file as it is made, and a pipe would wait
// for a writer for good); the settings are then the defaults. Values that could not be saved
// (see saveSetting) come back in every settings object of the file until the game ends. What is
// wrong is said once on standard error, with the place.
std::unique_ptr<QSettings> openSettingsFile(const QString& organisation,
                                            const QString& application);

// Writes the settings' changes to their file. False when that failed: standard error says so,
// with the file, and the key's value then holds on in memory until the game ends.
bool saveSetting(QSettings& settings, const QString& key);

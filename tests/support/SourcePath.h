#pragma once

#include <QString>
#include <QtGlobal>

#include <filesystem>
#include <string>

// A file of the source tree: under ZORBANIX_SOURCE_DIR from the test environment, else under
// the tree this header was compiled from.
inline std::string sourcePath(const char* relative) {
    const QString dir = qEnvironmentVariable("ZORBANIX_SOURCE_DIR");
    const std::filesystem::path root =
        dir.isEmpty() ? std::filesystem::path(__FILE__).parent_path().parent_path().parent_path()
                      : std::filesystem::path(dir.toStdString());
    return (root / relative).string();
}

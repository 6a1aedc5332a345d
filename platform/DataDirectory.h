#pragma once

#include <QString>

// The folder the game opens game24.db, rotate.png and the sounds from. Start-up picks it once:
// the working directory when it holds game24.db (the build tree, a copied folder), else the
// folder of the program, else the installed data folder, found from the program's folder by
// the relative path the build was installed with, so a moved prefix still works. When none
// holds the bank, the working directory stays in use and the bank's load reports the missing
// file.
QString findDataDirectory(const QString& workingDirectory, const QString& programDirectory,
                          const QString& installedRelativeToProgram);

// The folder of the running program. Unlike QCoreApplication's answer, it needs no
// application object, so the start can look for its data before making one.
QString programDirectory();

// The folder for this process, from its working directory and its program's folder.
QString chooseDataDirectory();

// A data file by its bare name, in the folder.
QString dataFilePath(const QString& directory, const QString& name);

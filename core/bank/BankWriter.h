#pragma once

#include "core/bank/BankBuilder.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Writes a new encrypted bank file: table data24 (question, level) holding the rows in the
// given order. An existing file at the path is replaced. Throws std::runtime_error on failure.
void writeBankFile(const QString& path, const std::vector<BankRow>& rows, const QByteArray& key);

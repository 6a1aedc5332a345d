#pragma once

class QTranslator;

// Loads Qt's own simplified-Chinese texts (the standard buttons 确定, 是, 否, ...) into the
// translator and installs it, whatever the system's language; false when Qt's translations
// are not installed, and the buttons keep their English texts.
bool installQtChineseTranslation(QTranslator& translator);

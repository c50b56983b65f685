#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The program's texts, and Qt's own, in the first of the user's languages that the program
// speaks: QLocale::system().uiLanguages() lists them as LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// set them. A text with no translation, or a user who prefers English, gets the English text.
class Translations
{
public:
    explicit Translations(const QStringList &languages = QLocale::system().uiLanguages());

    // The language chosen, as its translation file names it ("de"), or empty for English.
    QString language() const { return _language; }

    // `sourceText` in the chosen language, for what is said before the application exists.
    QString translate(const char *context, const char *sourceText) const;

    // From now on tr() answers in the chosen language, and Qt's own texts follow it.
    void install();

private:
    QString _language;
    QTranslator _program;
    QTranslator _qt;
};

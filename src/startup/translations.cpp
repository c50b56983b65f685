#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

Translations::Translations(const QStringList &languages)
{
    // QTranslator::load(QLocale) would pass over English, which the program is written in and
    // ships no file for, and load the next language the user lists: "en_GB:de" would be German.
    for (QString language : languages) {
        language.replace(u'-', u'_');
        if (language == u"C" || language == u"POSIX"
            || QLocale(language).language() == QLocale::English)
            return;
        if (_program.load(QStringLiteral("tolvane_") + language, QStringLiteral(":/i18n"))) {
            _language = QFileInfo(_program.filePath()).completeBaseName().section(u'_', 1);
            break;
        }
    }
    // Where Debian's qt6-translations-l10n is missing, Qt's own texts stay English.
    if (!_language.isEmpty())
        (void)_qt.load(QStringLiteral("qtbase_") + _language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString Translations::translate(const char *context, const char *sourceText) const
{
    const QString text = _program.translate(context, sourceText);
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

void Translations::install()
{
    if (_language.isEmpty())
        return;
    QCoreApplication::installTranslator(&_program);
    if (!_qt.isEmpty())
        QCoreApplication::installTranslator(&_qt);
}

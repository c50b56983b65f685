#pragma once

#include <QDir>
#include <QStringList>

// The languages the program speaks besides English, as its compiled-in translations name them.
inline QStringList shippedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({"tolvane_*.qm"}))
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    return languages;
}

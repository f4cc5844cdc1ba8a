// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "integration/user_language.h"

#include "model/shown_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace quorvant {

namespace {

const QString ProgramTranslations = QStringLiteral(":/i18n");
const QString ProgramPrefix = QStringLiteral("quorvant_");
const QString QtPrefix = QStringLiteral("qtbase_");

QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;
QString inUse;

// "de_DE.UTF-8@euro" as "de_DE".
QString withoutCodeset(const QString& name)
{
    QString language = name;
    if (const auto at = language.indexOf(QLatin1Char('@')); at >= 0)
        language.truncate(at);
    if (const auto dot = language.indexOf(QLatin1Char('.')); dot >= 0)
        language.truncate(dot);
    return language;
}

bool isCLocale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

std::string translatedCoreText(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english).toStdString();
}

void removeTranslators()
{
    delete programTranslator;
    delete qtTranslator;
    setTextTranslator(nullptr);
    inUse.clear();
}

} // namespace

LanguageVariables languageVariablesOfProcess()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList askedLanguages(const LanguageVariables& variables)
{
    QString locale = variables.all;
    if (locale.isEmpty())
        locale = variables.messages;
    if (locale.isEmpty())
        locale = variables.lang;
    if (isCLocale(locale))
        return {};
    QStringList asked;
    for (const QString& language : variables.language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        asked << withoutCodeset(language);
    if (asked.isEmpty() && !isCLocale(withoutCodeset(locale)))
        asked << withoutCodeset(locale);
    return asked;
}

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(ProgramTranslations)
            .entryList({ProgramPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(ProgramPrefix.size(), file.size() - ProgramPrefix.size() - 3);
    return languages;
}

QString chooseLanguage(const QStringList& asked, const QStringList& translated)
{
    for (const QString& language : asked) {
        const QString alone = language.section(QLatin1Char('_'), 0, 0);
        // The program's own texts are English.
        if (alone == QLatin1String("en"))
            return {};
        if (translated.contains(language))
            return language;
        if (translated.contains(alone))
            return alone;
    }
    return {};
}

bool useLanguage(const QString& language)
{
    removeTranslators();
    if (language.isEmpty())
        return false;
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(ProgramPrefix + language, ProgramTranslations) ||
        !QCoreApplication::installTranslator(program)) {
        delete program;
        return false;
    }
    programTranslator = program;
    // Qt's own may be missing (a system without them): its standard
    // buttons stay English then.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QtPrefix + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt))
        qtTranslator = qt;
    else
        delete qt;
    setTextTranslator(translatedCoreText);
    inUse = language;
    return true;
}

QString languageInUse()
{
    return inUse;
}

QString useUserLanguage()
{
    const QString language =
        chooseLanguage(askedLanguages(languageVariablesOfProcess()), translatedLanguages());
    useLanguage(language);
    return languageInUse();
}

} // namespace quorvant

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The language the program speaks to its user, chosen once at start-up the
// way gettext chooses for every other program of the desktop: the locale of
// messages is LC_ALL's, else LC_MESSAGES', else LANG's; in the C or POSIX
// locale (or none) the program speaks English and LANGUAGE is not read;
// otherwise LANGUAGE's list of languages ("fr:de"), where it is set, takes
// the locale's place. The first language of the list the program has a
// translation of is spoken, English where English ("en") comes first.
//
// The program's translations are compiled in (:/i18n/quorvant_LANG.qm, from
// translations/); Qt's own, for the texts of its standard dialogs and
// buttons, are the system's (qtbase_LANG.qm in Qt's translations folder).
// Using a language installs both and routes the core's words
// (model/shown_text.h) through them; figures, number input, the parameter
// file and the export are not touched, since they never take a translated
// text or the locale's number format.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvant {

// The variables that choose the language, as the environment has them.
struct LanguageVariables {
    QString language; // LANGUAGE
    QString all;      // LC_ALL
    QString messages; // LC_MESSAGES
    QString lang;     // LANG
};

LanguageVariables languageVariablesOfProcess();

// The languages asked for, first first, each as the variable names it with
// its codeset and modifier left off ("de_DE", "de"); empty for English.
QStringList askedLanguages(const LanguageVariables& variables);

// The languages the program has a translation of ("de"), from its
// resources.
QStringList translatedLanguages();

// The translation to use for `asked` among `translated`: a language of its
// region ("de_DE") or the language alone ("de"); empty for English.
QString chooseLanguage(const QStringList& asked, const QStringList& translated);

// Installs the program's translation of `language` ("de") and Qt's, in
// place of any installed before, and shows the core's words through them;
// an empty language, or one without a translation, is English. Returns
// whether the program's translation was installed. Windows made before
// keep the texts they were made with.
bool useLanguage(const QString& language);

// The language in use ("de"), empty for English.
QString languageInUse();

// Chooses the language from the environment and uses it; returns it.
QString useUserLanguage();

} // namespace quorvant

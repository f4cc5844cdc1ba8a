// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/system_paper.h"

#include "painting/spooler_tool.h"
#include "platform/file_bytes.h"

#include <cstdint>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace quorvant {
namespace {

constexpr int SpoolerWaitMs = 3000;

// A page size by its PPD or libpaper name ("A4", "letter", "A4.Fullbleed").
std::optional<QPageSize> pageSizeNamed(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(size).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(size);
    }
    return std::nullopt;
}

// The PageSize the default queue marks in `lpoptions -l`
// ("PageSize/Media Size: Letter *A4 Legal").
std::optional<QPageSize> cupsDefaultPaper()
{
    const std::optional<QByteArray> options =
        spoolerToolOutput(QStringLiteral("lpoptions"), {QStringLiteral("-l")}, SpoolerWaitMs);
    if (!options)
        return std::nullopt;
    for (const QByteArray& line : options->split('\n')) {
        if (!line.startsWith("PageSize/") && !line.startsWith("PageSize:"))
            continue;
        for (const QByteArray& choice : line.mid(line.indexOf(':') + 1).simplified().split(' '))
            if (choice.startsWith('*'))
                return pageSizeNamed(QString::fromLatin1(choice.mid(1)));
    }
    return std::nullopt;
}

// LC_PAPER of the locale the environment names; the C locale says nothing.
std::optional<QPageSize> localePaper()
{
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    if (name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C."))
        return std::nullopt;
#ifdef __GLIBC__
    const locale_t locale = newlocale(LC_PAPER_MASK, name.constData(), locale_t(nullptr));
    if (locale == locale_t(nullptr))
        return std::nullopt;
    // glibc hands the millimetres over in the pointer itself.
    const auto millimetres = [locale](nl_item item) {
        return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(item, locale)));
    };
    const QSizeF size(millimetres(_NL_PAPER_WIDTH), millimetres(_NL_PAPER_HEIGHT));
    freelocale(locale);
    if (size.isEmpty())
        return std::nullopt;
    return QPageSize(QPageSize::id(size, QPageSize::Millimeter, QPageSize::FuzzyMatch));
#else
    return std::nullopt;
#endif
}

// libpaper's choice: the name in PAPERSIZE, else the first word that is not
// a comment in the file PAPERCONF names, else in /etc/papersize.
std::optional<QPageSize> libpaperPaper()
{
    if (const QByteArray name = qgetenv("PAPERSIZE"); !name.isEmpty())
        return pageSizeNamed(QString::fromLatin1(name));
    const QByteArray named = qgetenv("PAPERCONF");
    std::string bytes;
    if (!readWholeFile(named.isEmpty() ? std::string("/etc/papersize") : named.toStdString(), bytes))
        return std::nullopt;
    for (const QByteArray& line : QByteArray::fromStdString(bytes).split('\n')) {
        const QByteArray word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith('#'))
            return pageSizeNamed(QString::fromLatin1(word));
    }
    return std::nullopt;
}

} // namespace

QPageSize systemDefaultPaper()
{
    if (const std::optional<QPageSize> cups = cupsDefaultPaper())
        return *cups;
    if (const std::optional<QPageSize> locale = localePaper())
        return *locale;
    if (const std::optional<QPageSize> libpaper = libpaperPaper())
        return *libpaper;
    return QPageSize(QPageSize::Letter);
}

PdfPageSetup systemPdfPageSetup()
{
    PdfPageSetup setup = defaultPdfPageSetup();
    setup.layout.setPageSize(systemDefaultPaper());
    return setup;
}

} // namespace quorvant

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// chart: the balance chart as an SVG or PNG picture of a given size, drawn as
// the desktop program's window draws it, the format taken from OUT's
// extension, with the line of the loan's payment plan (the file's plan and
// the events of --lump, --extra, --rate-change, --recast and --holiday). "-" as OUT writes the
// SVG to standard output: a dash names no format, and SVG is the one that
// is text.
#include "cli/drawing_commands.h"
#include "cli/drawing_options.h"
#include "cli/offscreen_painting.h"
#include "cli/plan_options.h"
#include "layouts/balance_chart.h"
#include "painting/chart_picture.h"
#include "platform/safe_write.h"

#include <QByteArray>
#include <QSize>

#include <memory>
#include <string>

namespace quorvant::cli {

void runChart(const LoanJob& job, Session& session, Reply& reply)
{
    const std::string_view output = job.request.output;
    const bool toStandardOutput = output == StandardOutputName;
    // Both checked before any loan was read.
    const PictureFormat format =
        toStandardOutput ? PictureFormat::Svg : *pictureFormatFor(std::string(output));
    const PictureSize size = pictureSizeOf(job.request).value;

    const auto application = startOffscreenPainting();
    const auto chart = std::make_unique<BalanceChart>();
    if (const Outcome computed = computeChartWithPlan(job, session, *chart); !computed)
        return reply.refuse(computed);
    QByteArray bytes;
    if (const Outcome drawn = renderChartPicture(*chart, format, QSize(size.width, size.height), bytes);
        !drawn)
        return reply.fail(drawn.reason());
    const std::string_view picture(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (toStandardOutput) {
        reply.body.assign(picture);
        return;
    }
    // The name as given, byte for byte, whatever its encoding.
    if (const Outcome written = writeFileReplacing(std::string(output), picture); !written)
        reply.fail(unableToWrite(output, written.reason()));
}

} // namespace quorvant::cli

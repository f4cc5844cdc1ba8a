// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/drawing_options.h"

#include "cli/plan_options.h"
#include "formats/picture_files.h"
#include "model/text_values.h"

#include <string>

namespace quorvant::cli {
namespace {

std::optional<PrintedTable> tableNamed(std::string_view name)
{
    if (name == "schedule")
        return PrintedTable::Schedule;
    if (name == "payment")
        return PrintedTable::Payment;
    if (name == "mortgage")
        return PrintedTable::Mortgage;
    if (name == "chart")
        return PrintedTable::Chart;
    if (name == "plan")
        return PrintedTable::Plan;
    if (name == "offers")
        return PrintedTable::Offers;
    return std::nullopt;
}

} // namespace

std::optional<PrintedTable> printedTableOf(const Request& request)
{
    return tableNamed(request.option("--table").value_or("schedule"));
}

std::optional<std::string> checkPrintOptions(const Request& request)
{
    const std::optional<PrintedTable> table = printedTableOf(request);
    if (!table)
        return "unknown table '" + std::string(request.option("--table").value_or("schedule")) +
               "': schedule, payment, mortgage, chart, plan or offers";
    if (hasPlanEventOptions(request) && *table != PrintedTable::Chart && *table != PrintedTable::Plan)
        return std::string("--lump, --extra, --rate-change, --recast and --holiday go with the payment plan: "
                           "give --table chart or --table plan");
    return checkPlanOptions(request);
}

// "WxH" in pixels: two whole numbers and an x between them, nothing else.
OptionValue<PictureSize> pictureSizeOf(const Request& request)
{
    const std::optional<std::string_view> given = request.option("--size");
    if (!given)
        return {{DefaultChartPictureWidth, DefaultChartPictureHeight}, {}};
    const std::size_t x = given->find_first_of("xX");
    if (x != std::string_view::npos) {
        const WholeNumber<long> width = commandLineInteger(given->substr(0, x), 1, MaxChartPictureSide);
        const WholeNumber<long> height = commandLineInteger(given->substr(x + 1), 1, MaxChartPictureSide);
        if (width && height)
            return {{static_cast<int>(width.value), static_cast<int>(height.value)}, {}};
        const auto isNumber = [](const WholeNumber<long>& side) {
            return side || side.problem == NumberProblem::OutOfRange;
        };
        if (isNumber(width) && isNumber(height))
            return {
                {},
                valueRefusal("--size", *given,
                             "is out of range (" + rangeText(1, MaxChartPictureSide) + " pixels a side)")};
    }
    return {{}, valueRefusal("--size", *given, "is not WIDTHxHEIGHT in pixels, e.g. 800x500")};
}

std::optional<std::string> checkChartOptions(const Request& request)
{
    if (std::optional<std::string> refused = checkPlanOptions(request))
        return refused;
    if (const OptionValue<PictureSize> size = pictureSizeOf(request); !size)
        return size.problem;
    if (request.output != StandardOutputName && !pictureFormatFor(std::string(request.output)))
        return "the picture's name must end in .svg or .png (or be - for an SVG on standard output): '" +
               std::string(request.output) + "'";
    return std::nullopt;
}

} // namespace quorvant::cli

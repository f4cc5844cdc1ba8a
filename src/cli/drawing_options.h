// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The options of the commands that draw, read without Qt, so that
// quorvant-cli refuses a wrong one, and writes print's and chart's help,
// before it starts its drawing part: print's --table and chart's --size
// and picture name; both take the payment plan's event options
// (plan_options.h).
#pragma once

#include "cli/cli_commands.h"
#include "cli/option_values.h"

#include <optional>
#include <string_view>

namespace quorvant::cli {

// What print prints.
enum class PrintedTable { Schedule, Payment, Mortgage, Chart, Plan, Offers };

// The table --table names ("schedule" when none is given); none for a name
// that is not one.
std::optional<PrintedTable> printedTableOf(const Request& request);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// --size WxH in pixels, or the window's size when it is not given; or the
// line that refuses it.
OptionValue<PictureSize> pictureSizeOf(const Request& request);

// chart writes SVG to standard output when OUT is "-".
inline constexpr std::string_view StandardOutputName = "-";

} // namespace quorvant::cli

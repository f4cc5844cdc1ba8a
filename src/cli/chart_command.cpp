// chart: the balance chart as an SVG or PNG picture of a given size, drawn as
// the desktop program's window draws it, the format taken from OUT's
// extension. "-" as OUT writes the SVG to standard output: a dash names no
// format, and SVG is the one that is text.
#include "cli/cli_commands.h"

#include <string>

#if QUORVANT_CLI_PRINT
#include "cli/offscreen_painting.h"
#include "layouts/balance_chart.h"
#include "painting/chart_picture.h"
#include "platform/safe_write.h"

#include <QByteArray>

#include <charconv>
#include <memory>
#endif

namespace quorvant::cli {

#if QUORVANT_CLI_PRINT
namespace {

constexpr std::string_view StandardOutputName = "-";

struct PictureSize {
    int width = 0;
    int height = 0;
};

// "WxH" in pixels: two decimal numbers and an x between them, nothing else.
std::optional<PictureSize> sizeNamed(std::string_view text)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return std::nullopt;
    PictureSize size;
    const auto number = [](std::string_view digits, int& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
    };
    if (!number(text.substr(0, x), size.width) || !number(text.substr(x + 1), size.height))
        return std::nullopt;
    return size;
}

QSize pictureSizeOf(const Request& request)
{
    const std::optional<std::string_view> given = request.option("--size");
    if (!given)
        return DefaultChartPictureSize;
    const PictureSize size = *sizeNamed(*given); // checked before any loan was read
    return {size.width, size.height};
}

} // namespace
#endif

std::optional<std::string> checkChartOptions(const Request& request)
{
#if QUORVANT_CLI_PRINT
    if (const std::optional<std::string_view> given = request.option("--size")) {
        const std::optional<PictureSize> size = sizeNamed(*given);
        const auto fits = [](int side) { return side >= 1 && side <= MaxChartPictureSide; };
        if (!size || !fits(size->width) || !fits(size->height))
            return "--size needs WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(MaxChartPictureSide) +
                   ", e.g. 800x500; not '" + std::string(*given) + "'";
    }
    if (request.output != StandardOutputName && !pictureFormatFor(std::string(request.output)))
        return "the picture's name must end in .svg or .png (or be - for an SVG on standard output): '" +
               std::string(request.output) + "'";
#else
    (void)request;
#endif
    return std::nullopt;
}

void runChart(const LoanJob& job, Session& session, Reply& reply)
{
#if QUORVANT_CLI_PRINT
    const std::string_view output = job.request.output;
    const bool toStandardOutput = output == StandardOutputName;
    const PictureFormat format =
        toStandardOutput ? PictureFormat::Svg : *pictureFormatFor(std::string(output));

    const auto application = startOffscreenPainting();
    const auto chart = std::make_unique<BalanceChart>();
    if (const Outcome computed = chart->compute(session.Loan); !computed)
        return reply.refuse(computed);
    QByteArray bytes;
    if (const Outcome drawn = renderChartPicture(*chart, format, pictureSizeOf(job.request), bytes); !drawn)
        return reply.fail(drawn.reason());
    const std::string_view picture(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (toStandardOutput) {
        reply.body.assign(picture);
        return;
    }
    // The name as given, byte for byte, whatever its encoding.
    if (const Outcome written = writeFileReplacing(std::string(output), picture); !written)
        reply.fail(unableToWrite(output, written.reason()));
#else
    (void)job;
    (void)session;
    reply.fail("chart is not available: this quorvant-cli was built without Qt");
#endif
}

} // namespace quorvant::cli

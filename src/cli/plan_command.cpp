// plan: the payment plan's schedule of each loan, the file's plan with the
// events of --lump, --extra and --rate-change added after its own, in the
// order they are given.
#include "cli/cli_commands.h"
#include "cli/loan_output.h"
#include "cli/option_values.h"

#include "model/payment_plan.h"
#include "model/plan_listing.h"
#include "model/schedule_rows.h"

#include <vector>

namespace quorvant::cli {
namespace {

constexpr int ShownDecimals = 2;

// The column headings over the listing as a terminal shows it, with tab
// stops every eight characters: each over the right end of its figures.
constexpr std::string_view ListingHeadings =
    "                      PRINCIPAL           EXTRA        INTEREST         BALANCE";

// The value of one event option, "N:AMOUNT" and the like: its parts between
// the colons, each read whole by the core's readers. A refusal quotes the
// whole value as given and names the part at fault:
//   --lump: "x:5": N "x" is not a number
class EventValue {
public:
    EventValue(std::string_view option, std::string_view value) : m_option(option), m_value(value)
    {
        for (std::size_t start = 0;;) {
            const std::size_t colon = value.find(':', start);
            m_parts.push_back(value.substr(start, colon == std::string_view::npos ? colon : colon - start));
            if (colon == std::string_view::npos)
                break;
            start = colon + 1;
        }
    }

    // Whether the value has `fewest` to `most` parts; else refused as not
    // of the option's shape.
    bool hasParts(std::size_t fewest, std::size_t most, std::string_view shape)
    {
        if (fewest <= m_parts.size() && m_parts.size() <= most)
            return true;
        m_problem = valueRefusal(m_option, m_value, "is not " + std::string(shape));
        return false;
    }
    bool has(std::size_t part) const { return part < m_parts.size(); }

    // A payment number, 1 to the most payments a loan has; whether it is
    // one of this loan's is the plan's check.
    bool payment(std::size_t part, std::string_view name, int& payment)
    {
        const WholeNumber<long> read = wholeIntegerValue(m_parts[part], 1, ScheduleTable::MaxPaymentCount);
        if (!read)
            return refuse(part, name, read.problem, rangeText(1L, ScheduleTable::MaxPaymentCount));
        payment = static_cast<int>(read.value);
        return true;
    }

    // An amount or a rate, within the range the plan takes.
    bool decimal(std::size_t part, std::string_view name, double lowest, double highest, double& value)
    {
        const WholeNumber<double> read = wholeDecimalValue(m_parts[part], lowest, highest);
        if (!read)
            return refuse(part, name, read.problem, rangeText(lowest, highest, ShownDecimals));
        value = read.value;
        return true;
    }

    const std::string& problem() const { return m_problem; }

private:
    bool refuse(std::size_t part, std::string_view name, NumberProblem problem, const std::string& range)
    {
        m_problem = std::string(m_option) + ": " + quotedValue(m_value) + ": " + std::string(name) + ' ' +
                    quotedValue(m_parts[part]) + ' ' + numberProblemText(problem, range);
        return false;
    }

    std::string_view m_option;
    std::string_view m_value;
    std::vector<std::string_view> m_parts;
    std::string m_problem;
};

// --lump N:AMOUNT
std::optional<PlanEvent> lumpSum(EventValue& value)
{
    PlanEvent event = PlanEvent::lumpSum(0, 0.0);
    if (value.hasParts(2, 2, "N:AMOUNT") && value.payment(0, "N", event.from) &&
        value.decimal(1, "AMOUNT", LowestPlanAmount, HighestPlanAmount, event.value))
        return event;
    return std::nullopt;
}

// --extra AMOUNT[:FROM[:TO]]: from payment 1 when FROM is left out, to the
// end when TO is.
std::optional<PlanEvent> extraEveryPayment(EventValue& value)
{
    PlanEvent event = PlanEvent::extraEveryPayment(0.0, 1);
    if (!value.hasParts(1, 3, "AMOUNT[:FROM[:TO]]") ||
        !value.decimal(0, "AMOUNT", LowestPlanAmount, HighestPlanAmount, event.value))
        return std::nullopt;
    if (value.has(1) && !value.payment(1, "FROM", event.from))
        return std::nullopt;
    if (value.has(2) && !value.payment(2, "TO", event.to.emplace()))
        return std::nullopt;
    return event;
}

// --rate-change N:RATE
std::optional<PlanEvent> rateChange(EventValue& value)
{
    PlanEvent event = PlanEvent::rateChange(0, 0.0);
    if (value.hasParts(2, 2, "N:RATE") && value.payment(0, "N", event.from) &&
        value.decimal(1, "RATE", LowestRate, HighestRate, event.value))
        return event;
    return std::nullopt;
}

// Appends the events of the options to `events` in the order given; the
// refusal of the first value that is not an event, if any.
std::optional<std::string> appendOptionEvents(const Request& request, std::vector<PlanEvent>& events)
{
    for (const auto& [name, given] : request.given) {
        EventValue value(name, given);
        const std::optional<PlanEvent> event = name == "--lump"    ? lumpSum(value)
                                               : name == "--extra" ? extraEveryPayment(value)
                                                                   : rateChange(value);
        if (!event)
            return value.problem();
        events.push_back(*event);
    }
    return std::nullopt;
}

void setPeriod(std::string& period, const LoanRecord& loan, const PlanRow& row)
{
    period.clear();
    appendPeriodName(period, loan, row.year, row.periodIndex);
}

void writePlanText(const LoanRecord& loan, const PlanSchedule& schedule, Reply& reply)
{
    reply.body += planSummary(loan, schedule);
    reply.body += "\r\n\r\n";
    reply.body += ListingHeadings;
    reply.body += "\r\n";
    buildPlanListing(loan, schedule, reply.body);
    reply.body += "\r\n";
}

void writePlanCsv(const LoanJob& job, const LoanRecord& loan, const PlanSchedule& schedule, Reply& reply)
{
    beginCsvHeader(job, reply)
        .text("number")
        .text("year")
        .text("period")
        .text("payment")
        .text("principal")
        .text("extra")
        .text("interest")
        .text("balance")
        .text("rate")
        .endRow();
    std::string period;
    for (const PlanRow& row : schedule.rows()) {
        setPeriod(period, loan, row);
        beginCsvRow(job, reply)
            .integer(row.number)
            .integer(row.year)
            .text(period)
            .money(row.payment)
            .money(row.principal)
            .money(row.extra)
            .money(row.interest)
            .money(row.balance)
            .decimal(row.rate)
            .endRow();
    }
}

void writePlanJson(const LoanJob& job, const LoanRecord& loan, const PlanSchedule& schedule, Reply& reply)
{
    const PlanTotals& totals = schedule.totals();
    std::string period;
    JsonWriter json = beginJsonLine(job, reply);
    json.key("payment").money(loan.PaymentAmount);
    json.key("payments").integer(totals.payments);
    json.key("payments_saved").integer(totals.paymentsSaved);
    json.key("total_interest").money(totals.totalInterest);
    json.key("interest_saved").money(totals.interestSaved);
    setPeriod(period, loan, schedule.payoff());
    json.key("payoff")
        .beginObject()
        .key("period")
        .text(period)
        .key("year")
        .integer(schedule.payoff().year)
        .endObject();
    json.key("rows").beginArray();
    for (const PlanRow& row : schedule.rows()) {
        setPeriod(period, loan, row);
        json.beginObject()
            .key("number")
            .integer(row.number)
            .key("year")
            .integer(row.year)
            .key("period")
            .text(period)
            .key("payment")
            .money(row.payment)
            .key("principal")
            .money(row.principal)
            .key("extra")
            .money(row.extra)
            .key("interest")
            .money(row.interest)
            .key("balance")
            .money(row.balance)
            .key("rate")
            .decimal(row.rate)
            .endObject();
    }
    json.endArray();
    endJsonLine(json, reply);
}

} // namespace

std::optional<std::string> checkPlanOptions(const Request& request)
{
    std::vector<PlanEvent> events;
    return appendOptionEvents(request, events);
}

void runPlan(const LoanJob& job, Session& session, Reply& reply)
{
    (void)appendOptionEvents(job.request, session.Plan.events); // checked before any loan was read
    PlanSchedule schedule;
    if (const Outcome computed = prepareAndComputePlan(session.Loan, session.Table, session.Plan, schedule);
        !computed)
        return reply.refuse(computed);
    switch (job.request.format) {
    case Format::Text:
        writePlanText(session.Loan, schedule, reply);
        break;
    case Format::Csv:
        writePlanCsv(job, session.Loan, schedule, reply);
        break;
    case Format::Json:
        writePlanJson(job, session.Loan, schedule, reply);
        break;
    }
}

} // namespace quorvant::cli

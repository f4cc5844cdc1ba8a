// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/parameter_file.h"

#include "base/program_identity.h"
#include "model/blanks.h"
#include "model/fixed_point.h"
#include "model/format.h"
#include "model/loan_fields.h"
#include "model/shown_text.h"
#include "model/text_values.h"
#include "platform/file_bytes.h"
#include "platform/safe_write.h"
#include "platform/settings_location.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace quorvant {
namespace {

constexpr std::string_view SectionName = "Quorvant";
constexpr std::string_view PlanSectionName = "Payment Plan";
// Each event of the plan is the key EventN, N its place in the plan from 1.
constexpr std::string_view EventKeyPrefix = "Event";
constexpr std::string_view ToTheEndText = "end";
constexpr std::string_view OffersSectionName = "Loan Offers";
// Each offer after the first is the key OfferN, N its number.
constexpr std::string_view OfferKeyPrefix = "Offer";
constexpr int CentPlaces = 2;
constexpr int RatePlaces = 3;

// onLine(line) for each line of `bytes`, without its line break (a carriage
// return before the line feed included), until it returns false.
template <class OnLine> void forEachLine(std::string_view bytes, OnLine&& onLine)
{
    std::size_t position = 0;
    while (position < bytes.size()) {
        const void* newline = std::memchr(bytes.data() + position, '\n', bytes.size() - position);
        const std::size_t end =
            newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - bytes.data())
                               : bytes.size();
        std::string_view line = bytes.substr(position, end - position);
        position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!onLine(line))
            return;
    }
}

// The name of the section `line` opens, when it opens one: its first
// character after blanks is '[', and the name runs from there to the first
// ']' (or to the line's end), without the blanks around it.
std::optional<std::string_view> sectionOpenedBy(std::string_view line)
{
    std::size_t first = 0;
    while (first < line.size() && isBlank(line[first]))
        ++first;
    if (first >= line.size() || line[first] != '[')
        return std::nullopt;
    const std::string_view rest = line.substr(first + 1);
    return trimBlanks(rest.substr(0, rest.find(']')));
}

// onKey(key, value) for each line with an equals sign in the first section
// named `section` (in any case), the key without its blanks and the value as
// it stands; one pass over the lines, which stops where that section ends.
template <class OnKey>
void forEachKeyOfSection(std::string_view bytes, std::string_view section, OnKey&& onKey)
{
    bool inSection = false;
    forEachLine(bytes, [&](std::string_view line) {
        if (const std::optional<std::string_view> name = sectionOpenedBy(line)) {
            if (inSection)
                return false;
            inSection = equalsIgnoringCase(*name, section);
            return true;
        }
        if (inSection) {
            const std::size_t equals = line.find('=');
            if (equals != std::string_view::npos)
                onKey(trimBlanks(line.substr(0, equals)), line.substr(equals + 1));
        }
        return true;
    });
}

using FoundValues = std::array<std::optional<std::string_view>, LoanFields.size()>;

// The value of each field's key in the first [Quorvant] section; the first
// occurrence of a key counts.
FoundValues findValues(std::string_view bytes)
{
    FoundValues values;
    forEachKeyOfSection(bytes, SectionName, [&](std::string_view key, std::string_view value) {
        if (const LoanField* field = findLoanField(key)) {
            auto& found = values[static_cast<std::size_t>(field - LoanFields.data())];
            if (!found)
                found = value;
        }
    });
    return values;
}

// The key's field from its value as the file holds it, or its default when
// the file lacks the key. A text holds no control characters, whatever was
// edited into the file: each is one blank, as the writer and the fields
// make them, so that no page, window, export or terminal is sent one.
void readValue(const LoanField& field, const std::optional<std::string_view>& value, LoanRecord& loan)
{
    static const LoanRecord defaults;
    if (field.kind == LoanFieldKind::Integer) {
        loan.*field.integer = value ? profileIntValue(*value) : defaults.*field.integer;
        return;
    }
    const std::string text =
        value ? withoutControlCharacters(cutToLimit(*value, field.limit)) : defaults.*field.text;
    switch (field.kind) {
    case LoanFieldKind::Text:
        loan.*field.text = text;
        break;
    case LoanFieldKind::Amount:
        loan.setAmountText(text);
        break;
    case LoanFieldKind::Rate:
        loan.setIntrateText(text);
        break;
    case LoanFieldKind::Integer:
        break;
    }
}

// The fields of an event's value, each without the blanks around it.
std::vector<std::string_view> eventFields(std::string_view value)
{
    // The result has at least one field, even for an empty value, so callers may look at fields[0]
    // unchecked. Empty fields are kept: "a,,b" gives three, the middle one empty.
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = value.find(',');
        // At the last field `comma` is npos, and substr then takes all that remains.
        fields.push_back(trimBlanks(value.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        value.remove_prefix(comma + 1);
    }
}

// A payment or key number: decimal digits only, within an int.
std::optional<int> wholeNumberField(std::string_view text)
{
    // The digit test comes first because from_chars would accept a leading minus sign. It also
    // refuses an empty field.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int number = 0;
    // Digits alone may still not fit: with a 32-bit int, "2147483648" gives an out-of-range error
    // and so no number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// An amount or a rate: a decimal number read whole, and finite.
std::optional<double> valueField(std::string_view text)
{
    if (!isDecimalNumber(text))
        return std::nullopt;
    const double value = decimalValue(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The N of an EventN key; none for any other key.
std::optional<int> eventKeyNumber(std::string_view key)
{
    // The bare word "Event" is no event key, as it has no number. "event07" gives 7, the same
    // number as "Event7".
    if (key.size() <= EventKeyPrefix.size() ||
        !equalsIgnoringCase(key.substr(0, EventKeyPrefix.size()), EventKeyPrefix))
        return std::nullopt;
    return wholeNumberField(key.substr(EventKeyPrefix.size()));
}

// The N of an OfferN key; none for any other key.
std::optional<int> offerKeyNumber(std::string_view key)
{
    if (key.size() <= OfferKeyPrefix.size() ||
        !equalsIgnoringCase(key.substr(0, OfferKeyPrefix.size()), OfferKeyPrefix))
        return std::nullopt;
    return wholeNumberField(key.substr(OfferKeyPrefix.size()));
}

// An amount in cents or a rate in thousandths of a percent: a decimal
// number read whole with no more places than the units have.
std::optional<long long> unitsField(std::string_view text, int places)
{
    const std::optional<double> value = valueField(text);
    return value ? unitsOf(*value, places) : std::nullopt;
}

// A count of years or months, which the record holds in 16 bits.
std::optional<Int16> countField(std::string_view text)
{
    const std::optional<int> number = wholeNumberField(text);
    if (!number || *number > std::numeric_limits<Int16>::max())
        return std::nullopt;
    return static_cast<Int16>(*number);
}

// The shared fields and offer 1's points and fees, each under its key.
struct OfferKey {
    std::string_view name;
    int places; // of an amount or a rate; 0 for a whole number
    long long (*get)(const LoanOffers&);
    void (*set)(LoanOffers&, long long);
};

constexpr std::array<OfferKey, 8> OfferKeys = {{
    {"HomeValue", CentPlaces, [](const LoanOffers& o) { return o.shared.homeValue; },
     [](LoanOffers& o, long long v) { o.shared.homeValue = v; }},
    {"PropertyTax", CentPlaces, [](const LoanOffers& o) { return o.shared.propertyTax; },
     [](LoanOffers& o, long long v) { o.shared.propertyTax = v; }},
    {"HomeownersInsurance", CentPlaces, [](const LoanOffers& o) { return o.shared.homeownersInsurance; },
     [](LoanOffers& o, long long v) { o.shared.homeownersInsurance = v; }},
    {"Dues", CentPlaces, [](const LoanOffers& o) { return o.shared.dues; },
     [](LoanOffers& o, long long v) { o.shared.dues = v; }},
    {"MortgageInsuranceRate", RatePlaces,
     [](const LoanOffers& o) { return static_cast<long long>(o.shared.mortgageInsuranceRate); },
     [](LoanOffers& o, long long v) { o.shared.mortgageInsuranceRate = static_cast<int>(v); }},
    {"Horizon", 0, [](const LoanOffers& o) { return static_cast<long long>(o.shared.horizon); },
     [](LoanOffers& o, long long v) { o.shared.horizon = static_cast<int>(v); }},
    {"Points", RatePlaces, [](const LoanOffers& o) { return static_cast<long long>(o.points); },
     [](LoanOffers& o, long long v) { o.points = static_cast<int>(v); }},
    {"Fees", CentPlaces, [](const LoanOffers& o) { return o.fees; },
     [](LoanOffers& o, long long v) { o.fees = v; }},
}};

// The value of one of those keys; none when it is not one number of the
// key's places, or too large for the field.
std::optional<long long> offerKeyValue(const OfferKey& key, std::string_view value)
{
    if (key.places == 0) {
        const std::optional<int> number = wholeNumberField(trimBlanks(value));
        return number ? std::optional<long long>(*number) : std::nullopt;
    }
    const std::optional<long long> units = unitsField(trimBlanks(value), key.places);
    if (key.places == RatePlaces && units &&
        (*units < std::numeric_limits<int>::min() || *units > std::numeric_limits<int>::max()))
        return std::nullopt;
    return units;
}

} // namespace

std::optional<PlanEvent> readPlanEvent(std::string_view value)
{
    const std::vector<std::string_view> fields = eventFields(value);
    const auto kindNamed = [&](PlanEventKind kind) {
        return equalsIgnoringCase(fields[0], planEventKindName(kind));
    };
    PlanEvent event;
    std::optional<int> from;
    std::optional<double> amount;
    if (kindNamed(PlanEventKind::ExtraEveryPayment)) {
        if (fields.size() != 4)
            return std::nullopt;
        event.kind = PlanEventKind::ExtraEveryPayment;
        from = wholeNumberField(fields[1]);
        if (!equalsIgnoringCase(fields[2], ToTheEndText)) {
            event.to = wholeNumberField(fields[2]);
            if (!event.to)
                return std::nullopt;
        }
        amount = valueField(fields[3]);
    } else if (kindNamed(PlanEventKind::LumpSum) || kindNamed(PlanEventKind::RateChange)) {
        if (fields.size() != 3)
            return std::nullopt;
        event.kind = kindNamed(PlanEventKind::LumpSum) ? PlanEventKind::LumpSum : PlanEventKind::RateChange;
        from = wholeNumberField(fields[1]);
        amount = valueField(fields[2]);
    } else if (kindNamed(PlanEventKind::Recast)) {
        if (fields.size() != 2)
            return std::nullopt;
        event.kind = PlanEventKind::Recast;
        from = wholeNumberField(fields[1]);
        amount = 0.0;
    } else if (kindNamed(PlanEventKind::PaymentHoliday)) {
        if (fields.size() != 3)
            return std::nullopt;
        event.kind = PlanEventKind::PaymentHoliday;
        from = wholeNumberField(fields[1]);
        event.to = wholeNumberField(fields[2]);
        if (!event.to)
            return std::nullopt;
        amount = 0.0;
    } else {
        return std::nullopt;
    }
    if (!from || !amount)
        return std::nullopt;
    event.from = *from;
    event.value = *amount;
    return event;
}

std::string planEventText(const PlanEvent& event)
{
    std::string text(planEventKindName(event.kind));
    text += ", ";
    appendInteger(text, event.from, 0);
    if (planEventHasLastPayment(event.kind)) {
        text += ", ";
        if (event.to)
            appendInteger(text, *event.to, 0);
        else
            text += ToTheEndText;
    }
    if (planEventHasValue(event.kind)) {
        text += ", ";
        appendDecimal(text, event.value);
    }
    return text;
}

void readPaymentPlan(std::string_view bytes, PaymentPlan& plan)
{
    std::vector<std::pair<int, PlanEvent>> numbered;
    forEachKeyOfSection(bytes, PlanSectionName, [&](std::string_view key, std::string_view value) {
        const std::optional<int> number = eventKeyNumber(key);
        if (!number)
            return;
        const std::optional<PlanEvent> event = readPlanEvent(value);
        if (event)
            numbered.emplace_back(*number, *event);
    });
    // In the order of their numbers; the first line of a number counts.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    numbered.erase(std::unique(numbered.begin(), numbered.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   numbered.end());
    plan.events.clear();
    plan.fileNumbers.clear();
    bool numberedByPlace = true;
    for (const auto& [number, event] : numbered) {
        plan.events.push_back(event);
        plan.fileNumbers.push_back(number);
        numberedByPlace = numberedByPlace && number == static_cast<int>(plan.events.size());
    }
    // Messages name an event by the file's number only where that differs
    // from its place.
    if (numberedByPlace)
        plan.fileNumbers.clear();
}

// Each reader scans the bytes from the start for its own section, so the two sections may come in
// either order.
void readLoanAndPlan(std::string_view bytes, LoanRecord& loan, PaymentPlan& plan)
{
    readParameters(bytes, loan);
    readPaymentPlan(bytes, plan);
}

std::string paymentPlanText(const PaymentPlan& plan)
{
    std::string text;
    // Without events not even the section line is written, and the file is the loan's lines alone.
    if (plan.empty())
        return text;
    text += '[';
    text += PlanSectionName;
    text += "]\r\n";
    for (std::size_t i = 0; i < plan.events.size(); ++i) {
        text += EventKeyPrefix;
        // Keys are numbered from 1 by place, so a written plan has no gaps.
        appendInteger(text, static_cast<long>(i + 1), 0);
        text += '=';
        text += planEventText(plan.events[i]);
        text += "\r\n";
    }
    return text;
}

std::string parameterFileText(const LoanRecord& loan, const PaymentPlan& plan)
{
    // The loan's text ends in a line break, so the plan's header starts a line of its own.
    return parameterFileText(loan) + paymentPlanText(plan);
}

std::optional<OfferTerms> readOfferTerms(std::string_view value)
{
    // The fields are the plan's: separated by commas, blanks around them.
    const std::vector<std::string_view> fields = eventFields(value);
    if (fields.size() < 2 || fields.size() > 5)
        return std::nullopt;
    OfferTerms offer;
    // The rate as the writer writes it: no control character, no blank at
    // either end once cut to its field.
    const std::string rate = withoutControlCharacters(fields[0]);
    offer.setRateText(trimBlanks(cutToLimit(trimBlanks(rate), IntrateTextLimit)));
    if (offer.rateText.empty())
        return std::nullopt;
    const std::optional<Int16> years = countField(fields[1]);
    const std::optional<Int16> months = fields.size() > 2 ? countField(fields[2]) : Int16{0};
    const std::optional<long long> points = fields.size() > 3 ? unitsField(fields[3], RatePlaces) : 0;
    const std::optional<long long> fees = fields.size() > 4 ? unitsField(fields[4], CentPlaces) : 0;
    if (!years || !months || !points || !fees || *points < std::numeric_limits<int>::min() ||
        *points > std::numeric_limits<int>::max())
        return std::nullopt;
    offer.years = *years;
    offer.months = *months;
    offer.points = static_cast<int>(*points);
    offer.fees = *fees;
    return offer;
}

std::string offerTermsText(const OfferTerms& offer)
{
    std::string rate = withoutControlCharacters(offer.rateText);
    std::replace(rate.begin(), rate.end(), ',', ' ');
    std::string text = rate;
    text += ", ";
    appendInteger(text, offer.years, 0);
    text += ", ";
    appendInteger(text, offer.months, 0);
    text += ", ";
    appendUnits(text, offer.points, RatePlaces);
    text += ", ";
    appendUnits(text, offer.fees, CentPlaces);
    return text;
}

void readLoanOffers(std::string_view bytes, LoanOffers& offers)
{
    offers = LoanOffers{};
    std::array<bool, OfferKeys.size()> found{};
    std::vector<std::pair<int, OfferTerms>> numbered;
    forEachKeyOfSection(bytes, OffersSectionName, [&](std::string_view key, std::string_view value) {
        for (std::size_t i = 0; i < OfferKeys.size(); ++i) {
            if (!equalsIgnoringCase(key, OfferKeys[i].name))
                continue;
            // The first line of a key counts, whether or not it reads.
            if (!found[i]) {
                found[i] = true;
                if (const std::optional<long long> read = offerKeyValue(OfferKeys[i], value))
                    OfferKeys[i].set(offers, *read);
            }
            return;
        }
        const std::optional<int> number = offerKeyNumber(key);
        if (!number || *number < 2 || *number > MaxOffers)
            return;
        if (const std::optional<OfferTerms> offer = readOfferTerms(value))
            numbered.emplace_back(*number, *offer);
    });
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    numbered.erase(std::unique(numbered.begin(), numbered.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   numbered.end());
    for (const auto& [number, offer] : numbered)
        offers.further.push_back(offer);
}

std::string loanOffersText(const LoanOffers& offers)
{
    std::string text;
    if (offers.empty())
        return text;
    text += '[';
    text += OffersSectionName;
    text += "]\r\n";
    for (const OfferKey& key : OfferKeys) {
        text += key.name;
        text += '=';
        appendUnits(text, key.get(offers), key.places);
        text += "\r\n";
    }
    for (std::size_t i = 0; i < offers.further.size(); ++i) {
        text += OfferKeyPrefix;
        appendInteger(text, static_cast<long>(i + 2), 0);
        text += '=';
        text += offerTermsText(offers.further[i]);
        text += "\r\n";
    }
    return text;
}

std::string parameterFileText(const LoanRecord& loan, const PaymentPlan& plan, const LoanOffers& offers)
{
    return parameterFileText(loan, plan) + loanOffersText(offers);
}

void readLoanPlanAndOffers(std::string_view bytes, LoanRecord& loan, PaymentPlan& plan, LoanOffers& offers)
{
    readLoanAndPlan(bytes, loan, plan);
    readLoanOffers(bytes, offers);
}

bool holdsLoanSection(std::string_view bytes)
{
    bool found = false;
    forEachLine(bytes, [&found](std::string_view line) {
        const std::optional<std::string_view> name = sectionOpenedBy(line);
        found = name && equalsIgnoringCase(*name, SectionName);
        return !found;
    });
    return found;
}

std::string notALoanFileMessage(std::string_view name)
{
    return shownFormat(QUORVANT_TEXT("ParameterFile", "%s is not a %s loan file"), name, AppName);
}

Outcome readLoanFile(std::string_view bytes, std::string_view name, LoanRecord& loan, PaymentPlan& plan,
                     LoanOffers& offers)
{
    if (!holdsLoanSection(bytes))
        return Outcome::refused(notALoanFileMessage(name));
    readLoanPlanAndOffers(bytes, loan, plan, offers);
    return Outcome::success();
}

void readParameters(std::string_view bytes, LoanRecord& loan)
{
    const FoundValues values = findValues(bytes);
    for (std::size_t i = 0; i < LoanFields.size(); ++i)
        readValue(LoanFields[i], values[i], loan);
}

bool readParameterValue(std::string_view key, std::string_view value, LoanRecord& loan)
{
    const LoanField* field = findLoanField(key);
    if (!field)
        return false;
    readValue(*field, value, loan);
    return true;
}

std::string withoutControlCharacters(std::string_view text)
{
    std::string cleaned(text);
    // Without the cast, the bytes of UTF-8 sequences would be negative where char is signed, would
    // compare below 0x20 and be blanked. A "\r\n" becomes two blanks, so the length stays the
    // same.
    for (char& c : cleaned)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return cleaned;
}

std::string parameterFileText(const LoanRecord& loan)
{
    std::string text;
    text.reserve(512);
    text += '[';
    text += SectionName;
    text += "]\r\n";
    for (const LoanField& field : LoanFields) {
        text += field.key;
        text += '=';
        if (field.kind == LoanFieldKind::Integer)
            appendInteger(text, loan.*field.integer, 0);
        else
            text += withoutControlCharacters(loan.*field.text);
        text += "\r\n";
    }
    return text;
}

std::string parameterFilePath(std::string_view currentFileName)
{
    // An exact comparison: the same name in other letter case, or with a folder before it, is
    // taken as an ordinary file.
    if (currentFileName == SettingsFileName)
        return WindowsDirectoryPath(SettingsFileName);
    return std::string(currentFileName);
}

std::string parameterFilePath(const Session& session)
{
    // The settings name is tested first, so it leads to the settings folder even if the session
    // holds a path. For other names the stored path wins over the bare name.
    if (session.CurrentFileName != SettingsFileName && !session.CurrentFilePath.empty())
        return session.CurrentFilePath;
    return parameterFilePath(session.CurrentFileName);
}

Outcome ReadParameterFile(Session& session)
{
    std::string bytes;
    // A file that is missing or unreadable reads as every default.
    if (!readWholeFile(parameterFilePath(session), bytes)) {
        readLoanPlanAndOffers({}, session.Loan, session.Plan, session.Offers);
        return Outcome::success();
    }
    return readLoanFile(bytes, session.CurrentFileName, session.Loan, session.Plan, session.Offers);
}

std::optional<std::string> frameCaptionForParameterFile(std::string_view currentFileName)
{
    if (currentFileName == SettingsFileName)
        return std::nullopt;
    std::string caption(AppTitle);
    caption += " - ";
    caption += currentFileName;
    return caption;
}

Outcome WriteParameterFile(const Session& session)
{
    if (session.CurrentFileName == SettingsFileName) {
        // A failure here shows up as a failed write below.
        (void)makeDirectories(settingsDirectory(), 0700);
    }
    return writeFileReplacing(parameterFilePath(session),
                              parameterFileText(session.Loan, session.Plan, session.Offers));
}

std::string unableToWriteMessage(std::string_view name, std::string_view reason)
{
    return shownFormat(QUORVANT_TEXT("ParameterFile", "Unable to Write\n %s\n%s"), name, reason);
}

} // namespace quorvant

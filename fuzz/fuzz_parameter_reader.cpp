// Any bytes read as a loan whose texts hold no control character; what the
// writer makes of that loan is exactly 23 lines with no control character
// inside one, and reads back as the same loan: texts whole, integers the
// same (a negative integer, which the reader takes for text without digits,
// reads back as 0).
#include "formats/parameter_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

using quorvant::Int16;
using quorvant::LoanRecord;

constexpr std::string LoanRecord::*TextFields[] = {
    &LoanRecord::AmountText, &LoanRecord::IntrateText, &LoanRecord::Description,
    &LoanRecord::Bname,      &LoanRecord::Badd,        &LoanRecord::Bcity,
    &LoanRecord::Fname,      &LoanRecord::Fadd,        &LoanRecord::Fcity};

Int16 asReadBack(Int16 value)
{
    return value < 0 ? Int16{0} : value;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LoanRecord loan;
    quorvant::readParameters(std::string_view(reinterpret_cast<const char*>(data), size), loan);
    check(loan.AmountText.size() <= quorvant::AmountTextLimit);
    check(loan.IntrateText.size() <= quorvant::IntrateTextLimit);
    check(loan.Description.size() <= quorvant::DescriptionLimit);
    check(loan.Bcity.size() <= quorvant::CityLimit && loan.Fcity.size() <= quorvant::CityLimit);
    for (std::string LoanRecord::*field : TextFields)
        check(quorvant::withoutControlCharacters(loan.*field) == loan.*field);

    const std::string written = quorvant::parameterFileText(loan);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto c = static_cast<unsigned char>(written[i]);
        if (c == '\r') {
            check(i + 1 < written.size() && written[i + 1] == '\n');
            ++lines;
            ++i;
        } else {
            check(c >= 0x20 && c != 0x7F);
        }
    }
    check(lines == 23 && written.ends_with("\r\n"));

    LoanRecord back;
    quorvant::readParameters(written, back);
    for (Int16 LoanRecord::*field :
         {&LoanRecord::Year, &LoanRecord::Balloon, &LoanRecord::NumPay, &LoanRecord::Stmnth,
          &LoanRecord::Enmnth, &LoanRecord::Years, &LoanRecord::Months, &LoanRecord::Increment,
          &LoanRecord::Intsw, &LoanRecord::Bfsw, &LoanRecord::Descsw, &LoanRecord::Tool, &LoanRecord::Stat})
        check(back.*field == asReadBack(loan.*field));
    for (std::string LoanRecord::*field : TextFields)
        check(back.*field == loan.*field);
    check(back.Amount == loan.Amount && back.Intrate == loan.Intrate);

    const std::string rewritten = quorvant::parameterFileText(back);
    LoanRecord third;
    quorvant::readParameters(rewritten, third);
    check(quorvant::parameterFileText(third) == rewritten);
    return 0;
}
